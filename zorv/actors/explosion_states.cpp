// The explosion chains: the full, ground and static explosions and the short one that
// low-memory mode plays instead. The blast is dealt on the third frame (the second of the short
// chain); the last frame's successor is null, so the explosion removes itself.
#include "actors/bosses/boss_rules.h"
#include "actors/explosions.h"
#include "actors/state_builders.h"
#include "actors/states.h"
#include "state/sprites.h"

namespace zorv {

using namespace state_builders;

namespace {

// The full chain has 20 frames of 2 tics, 40 in all; the short one has 10 frames of 3, so it ends
// sooner, at 30, though each picture stays longer.
constexpr int16_t EXPLOSIONTICS = 2;
constexpr int16_t ALTEXPLOSIONTICS = 3;

// Builds a frame that only shows a picture, with no function to run. The index counts from zero
// while the record names count from one, so Ex(3, ...) belongs to s_explosion4. Frames that must
// act are written out with Still instead.
constexpr statetype Ex(int frame, const statetype* next) {
    return Still(SPR_EXPLOSION + frame, EXPLOSIONTICS, nullptr, next);
}
constexpr statetype GrEx(int frame, const statetype* next) {
    return Still(SPR_GROUNDEXPLOSION + frame, EXPLOSIONTICS, nullptr, next);
}
constexpr statetype StEx(int frame, const statetype* next) {
    return Still(SPR_STATICEXPLOSION + frame, EXPLOSIONTICS, nullptr, next);
}
// The short chain shows every other frame of the full explosion.
constexpr statetype AltEx(int frame, const statetype* next) {
    // Doubling the index picks the even sprites: frame 4 shows offset 8 and the last, frame 9,
    // offset 18. The chain thus needs no sprites of its own.
    return Still(SPR_EXPLOSION + 2 * frame, ALTEXPLOSIONTICS, nullptr, next);
}

}  // namespace

// No chain here names this record as a successor, so it is reached only when other code sets it.
const statetype s_megaremove = Shown(-1, 0, nullptr);

const statetype s_explosion1 = Ex(0, &s_explosion2);
const statetype s_explosion2 = Ex(1, &s_explosion3);
// Comes after two frames of 2 tics, so the blast falls 4 tics in. T_Explosion belongs to this one
// frame of the chain; putting it on a second would run it again for the same explosion.
const statetype s_explosion3 = Still(SPR_EXPLOSION + 2, EXPLOSIONTICS, T_Explosion, &s_explosion4);
const statetype s_explosion4 = Ex(3, &s_explosion5);
const statetype s_explosion5 = Ex(4, &s_explosion6);
const statetype s_explosion6 = Ex(5, &s_explosion7);
const statetype s_explosion7 = Ex(6, &s_explosion8);
const statetype s_explosion8 = Ex(7, &s_explosion9);
const statetype s_explosion9 = Ex(8, &s_explosion10);
const statetype s_explosion10 = Ex(9, &s_explosion11);
const statetype s_explosion11 = Ex(10, &s_explosion12);
const statetype s_explosion12 = Ex(11, &s_explosion13);
const statetype s_explosion13 = Ex(12, &s_explosion14);
const statetype s_explosion14 = Ex(13, &s_explosion15);
const statetype s_explosion15 = Ex(14, &s_explosion16);
const statetype s_explosion16 = Ex(15, &s_explosion17);
const statetype s_explosion17 = Ex(16, &s_explosion18);
const statetype s_explosion18 = Ex(17, &s_explosion19);
const statetype s_explosion19 = Ex(18, &s_explosion20);
// Frame 19 is the twentieth and last. Adding a frame means moving the null successor to the new
// end, otherwise the new record is never reached.
const statetype s_explosion20 = Ex(19, nullptr);

const statetype s_grexplosion1 = GrEx(0, &s_grexplosion2);
const statetype s_grexplosion2 = GrEx(1, &s_grexplosion3);
// The ground chain keeps the timing of the full one, with the blast on its third frame, but draws
// from a separate sprite base.
const statetype s_grexplosion3 =
    Still(SPR_GROUNDEXPLOSION + 2, EXPLOSIONTICS, T_Explosion, &s_grexplosion4);
const statetype s_grexplosion4 = GrEx(3, &s_grexplosion5);
const statetype s_grexplosion5 = GrEx(4, &s_grexplosion6);
const statetype s_grexplosion6 = GrEx(5, &s_grexplosion7);
const statetype s_grexplosion7 = GrEx(6, &s_grexplosion8);
const statetype s_grexplosion8 = GrEx(7, &s_grexplosion9);
const statetype s_grexplosion9 = GrEx(8, &s_grexplosion10);
const statetype s_grexplosion10 = GrEx(9, &s_grexplosion11);
const statetype s_grexplosion11 = GrEx(10, &s_grexplosion12);
const statetype s_grexplosion12 = GrEx(11, &s_grexplosion13);
const statetype s_grexplosion13 = GrEx(12, &s_grexplosion14);
const statetype s_grexplosion14 = GrEx(13, &s_grexplosion15);
const statetype s_grexplosion15 = GrEx(14, &s_grexplosion16);
const statetype s_grexplosion16 = GrEx(15, &s_grexplosion17);
const statetype s_grexplosion17 = GrEx(16, &s_grexplosion18);
const statetype s_grexplosion18 = GrEx(17, &s_grexplosion19);
// The last record built by GrEx; its successor carries T_Special, and the builder can only give a
// null function. This chain therefore acts twice, at its third frame and at its twentieth.
const statetype s_grexplosion19 = GrEx(18, &s_grexplosion20);
// The robot boss's head explosion ends in this chain; its last frame hands over to the boss.
const statetype s_grexplosion20 =
    Still(SPR_GROUNDEXPLOSION + 19, EXPLOSIONTICS, T_Special, nullptr);

const statetype s_staticexplosion1 = StEx(0, &s_staticexplosion2);
const statetype s_staticexplosion2 = StEx(1, &s_staticexplosion3);
// Third frame again, so a static explosion deals its blast after the same 4 tics as the other two
// long chains.
const statetype s_staticexplosion3 =
    Still(SPR_STATICEXPLOSION + 2, EXPLOSIONTICS, T_Explosion, &s_staticexplosion4);
const statetype s_staticexplosion4 = StEx(3, &s_staticexplosion5);
const statetype s_staticexplosion5 = StEx(4, &s_staticexplosion6);
const statetype s_staticexplosion6 = StEx(5, &s_staticexplosion7);
const statetype s_staticexplosion7 = StEx(6, &s_staticexplosion8);
const statetype s_staticexplosion8 = StEx(7, &s_staticexplosion9);
const statetype s_staticexplosion9 = StEx(8, &s_staticexplosion10);
const statetype s_staticexplosion10 = StEx(9, &s_staticexplosion11);
const statetype s_staticexplosion11 = StEx(10, &s_staticexplosion12);
const statetype s_staticexplosion12 = StEx(11, &s_staticexplosion13);
const statetype s_staticexplosion13 = StEx(12, &s_staticexplosion14);
const statetype s_staticexplosion14 = StEx(13, &s_staticexplosion15);
const statetype s_staticexplosion15 = StEx(14, &s_staticexplosion16);
const statetype s_staticexplosion16 = StEx(15, &s_staticexplosion17);
const statetype s_staticexplosion17 = StEx(16, &s_staticexplosion18);
const statetype s_staticexplosion18 = StEx(17, &s_staticexplosion19);
const statetype s_staticexplosion19 = StEx(18, &s_staticexplosion20);
const statetype s_staticexplosion20 = StEx(19, &s_staticexplosion21);
const statetype s_staticexplosion21 = StEx(20, &s_staticexplosion22);
const statetype s_staticexplosion22 = StEx(21, &s_staticexplosion23);
const statetype s_staticexplosion23 = StEx(22, &s_staticexplosion24);
const statetype s_staticexplosion24 = StEx(23, &s_staticexplosion25);
// With 25 frames this chain lasts 50 tics, 10 longer than the full and ground explosions, while
// the moment of the blast is unchanged.
const statetype s_staticexplosion25 = StEx(24, nullptr);

const statetype s_altexplosion1 = AltEx(0, &s_altexplosion2);
// Offset 2 is what AltEx(1, ...) would show, written out so the frame can run T_Explosion. It is
// the same picture on which the full chain deals its blast, reached after 3 tics instead of 4.
const statetype s_altexplosion2 =
    Still(SPR_EXPLOSION + 2, ALTEXPLOSIONTICS, T_Explosion, &s_altexplosion3);
// Picks up at index 2, sprite offset 4, because the blast frame above stands in for index 1.
const statetype s_altexplosion3 = AltEx(2, &s_altexplosion4);
const statetype s_altexplosion4 = AltEx(3, &s_altexplosion5);
const statetype s_altexplosion5 = AltEx(4, &s_altexplosion6);
const statetype s_altexplosion6 = AltEx(5, &s_altexplosion7);
const statetype s_altexplosion7 = AltEx(6, &s_altexplosion8);
const statetype s_altexplosion8 = AltEx(7, &s_altexplosion9);
const statetype s_altexplosion9 = AltEx(8, &s_altexplosion10);
// Ends on sprite offset 18; the full explosion's final picture, offset 19, is not part of the
// short chain.
const statetype s_altexplosion10 = AltEx(9, nullptr);

}  // namespace zorv
