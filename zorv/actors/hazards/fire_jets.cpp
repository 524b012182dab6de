/*
 * Defines two looping chains of 23 frames, one for jets that burn upward and one for jets that
 * burn downward, and spawns actors on them. Picture, duration and effect of a frame all follow
 * from its number through Jet, so both chains share one rhythm. SpawnFirejet chooses the chain,
 * sets up optional movement and then moves the actor to a random place in the loop.
 */
#include "actors/enemies/enemy_moves.h"
#include "actors/hazards/hazard_rules.h"
#include "actors/hazards/hazards.h"
#include "actors/spawning.h"
#include "actors/state_builders.h"
#include "base/random.h"
#include "state/sprites.h"

namespace zorv {

using namespace state_builders;

namespace {

// Must equal the number of states in each chain, since SpawnFirejet takes its random range from
// it.
constexpr int32_t JET_FRAMES = 23;
constexpr int32_t JET_SPEED = 3072;

// The jet rests on its first frame, then burns in three bursts.
constexpr int16_t JetTime(int frame) {
    // One loop adds up to 70 + 22 * 3 = 136 units of tictime, more than half of them spent at rest
    // on frame 1.
    return frame == 1 ? 70 : 3;
}
// The damaging frames are 6 to 8, 14 to 16, and 22 to 23. HazardPathThink tests SF_DAMAGE on a
// frame's last tic, so the number of marked frames, not their length, sets how often a jet can
// hurt.
constexpr int8_t JetCondition(int frame) {
    if (frame == 1) return SF_SOUND;
    bool burning = (frame >= 6 && frame <= 8) || (frame >= 14 && frame <= 16) || frame >= 22;
    return burning ? SF_DAMAGE : 0;
}

// Frame f (1..23) of a fire jet, on its picture f - 1.
constexpr statetype Jet(int16_t first, int f, const statetype* next) {
    // Frame 6 of the upward jet, for example, shows SPR_FIREJET_UP + 5 for 3 units and carries
    // SF_DAMAGE.
    return Still(static_cast<int16_t>(first + f - 1), JetTime(f), T_Path, next, JetCondition(f));
}

}  // namespace

// Each state needs only the address of its successor, so it can point to one defined further down.
const statetype s_firejetup1 = Jet(SPR_FIREJET_UP, 1, &s_firejetup2);
const statetype s_firejetup2 = Jet(SPR_FIREJET_UP, 2, &s_firejetup3);
const statetype s_firejetup3 = Jet(SPR_FIREJET_UP, 3, &s_firejetup4);
const statetype s_firejetup4 = Jet(SPR_FIREJET_UP, 4, &s_firejetup5);
const statetype s_firejetup5 = Jet(SPR_FIREJET_UP, 5, &s_firejetup6);
const statetype s_firejetup6 = Jet(SPR_FIREJET_UP, 6, &s_firejetup7);
const statetype s_firejetup7 = Jet(SPR_FIREJET_UP, 7, &s_firejetup8);
const statetype s_firejetup8 = Jet(SPR_FIREJET_UP, 8, &s_firejetup9);
const statetype s_firejetup9 = Jet(SPR_FIREJET_UP, 9, &s_firejetup10);
const statetype s_firejetup10 = Jet(SPR_FIREJET_UP, 10, &s_firejetup11);
const statetype s_firejetup11 = Jet(SPR_FIREJET_UP, 11, &s_firejetup12);
const statetype s_firejetup12 = Jet(SPR_FIREJET_UP, 12, &s_firejetup13);
const statetype s_firejetup13 = Jet(SPR_FIREJET_UP, 13, &s_firejetup14);
const statetype s_firejetup14 = Jet(SPR_FIREJET_UP, 14, &s_firejetup15);
const statetype s_firejetup15 = Jet(SPR_FIREJET_UP, 15, &s_firejetup16);
const statetype s_firejetup16 = Jet(SPR_FIREJET_UP, 16, &s_firejetup17);
const statetype s_firejetup17 = Jet(SPR_FIREJET_UP, 17, &s_firejetup18);
const statetype s_firejetup18 = Jet(SPR_FIREJET_UP, 18, &s_firejetup19);
const statetype s_firejetup19 = Jet(SPR_FIREJET_UP, 19, &s_firejetup20);
const statetype s_firejetup20 = Jet(SPR_FIREJET_UP, 20, &s_firejetup21);
const statetype s_firejetup21 = Jet(SPR_FIREJET_UP, 21, &s_firejetup22);
const statetype s_firejetup22 = Jet(SPR_FIREJET_UP, 22, &s_firejetup23);
// The link back to frame 1 closes the loop; without a null link, SkipStates can advance by any
// count.
const statetype s_firejetup23 = Jet(SPR_FIREJET_UP, 23, &s_firejetup1);

// Frame for frame the same timing and damage as the upward chain, with other pictures.
const statetype s_firejetdown1 = Jet(SPR_FIREJET_DOWN, 1, &s_firejetdown2);
const statetype s_firejetdown2 = Jet(SPR_FIREJET_DOWN, 2, &s_firejetdown3);
const statetype s_firejetdown3 = Jet(SPR_FIREJET_DOWN, 3, &s_firejetdown4);
const statetype s_firejetdown4 = Jet(SPR_FIREJET_DOWN, 4, &s_firejetdown5);
const statetype s_firejetdown5 = Jet(SPR_FIREJET_DOWN, 5, &s_firejetdown6);
const statetype s_firejetdown6 = Jet(SPR_FIREJET_DOWN, 6, &s_firejetdown7);
const statetype s_firejetdown7 = Jet(SPR_FIREJET_DOWN, 7, &s_firejetdown8);
const statetype s_firejetdown8 = Jet(SPR_FIREJET_DOWN, 8, &s_firejetdown9);
const statetype s_firejetdown9 = Jet(SPR_FIREJET_DOWN, 9, &s_firejetdown10);
const statetype s_firejetdown10 = Jet(SPR_FIREJET_DOWN, 10, &s_firejetdown11);
const statetype s_firejetdown11 = Jet(SPR_FIREJET_DOWN, 11, &s_firejetdown12);
const statetype s_firejetdown12 = Jet(SPR_FIREJET_DOWN, 12, &s_firejetdown13);
const statetype s_firejetdown13 = Jet(SPR_FIREJET_DOWN, 13, &s_firejetdown14);
const statetype s_firejetdown14 = Jet(SPR_FIREJET_DOWN, 14, &s_firejetdown15);
const statetype s_firejetdown15 = Jet(SPR_FIREJET_DOWN, 15, &s_firejetdown16);
const statetype s_firejetdown16 = Jet(SPR_FIREJET_DOWN, 16, &s_firejetdown17);
const statetype s_firejetdown17 = Jet(SPR_FIREJET_DOWN, 17, &s_firejetdown18);
const statetype s_firejetdown18 = Jet(SPR_FIREJET_DOWN, 18, &s_firejetdown19);
const statetype s_firejetdown19 = Jet(SPR_FIREJET_DOWN, 19, &s_firejetdown20);
const statetype s_firejetdown20 = Jet(SPR_FIREJET_DOWN, 20, &s_firejetdown21);
const statetype s_firejetdown21 = Jet(SPR_FIREJET_DOWN, 21, &s_firejetdown22);
const statetype s_firejetdown22 = Jet(SPR_FIREJET_DOWN, 22, &s_firejetdown23);
const statetype s_firejetdown23 = Jet(SPR_FIREJET_DOWN, 23, &s_firejetdown1);

void SpawnFirejet(int32_t tilex, int32_t tiley, int32_t dir, int32_t upordown) {
    SpawnNewObj(tilex, tiley, upordown ? &s_firejetup1 : &s_firejetdown1, firejetobj);
    objtype* jet = new_;
    // Height 0 is at the top of the scale, where a downward jet hangs.
    if (!upordown) jet->z = 0;
    // Gun emplacements and the area damage of hazards pass over actors without this flag, so
    // neither picks a jet as a victim.
    jet->flags &= ~FL_SHOOTABLE;
    // The test comes before the doubling: nodir means a fixed jet, while a direction of 3 becomes
    // 6.
    if (dir != nodir) {
        jet->speed = JET_SPEED;
        jet->flags |= FL_NOFRICTION;
        jet->dir = static_cast<dirtype>(2 * dir);
        // The angle is looked up through jet->dir, so the direction has to be stored first.
        ParseMomentum(jet, dirangle8[jet->dir]);
    } else {
        // HazardPathThink skips path steering for this value.
        jet->dir = nodir;
    }
    // The remainder is at most 21, so a jet starts somewhere from frame 1 to frame 22 and
    // neighbours need not burn in unison.
    SkipStates(jet, GameRNG() % (JET_FRAMES - 1));
}

}  // namespace zorv
