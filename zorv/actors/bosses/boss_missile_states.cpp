// The bosses' missiles in flight and their bursts: the missile and the mines, the dark monk's
// spells, the snake's spit, the robot's mini fireballs and the big star. A flight loops under
// the missile think until it strikes; a burst plays once and vanishes.
#include "actors/missiles.h"
#include "actors/state_builders.h"
#include "actors/states.h"
#include "state/sprites.h"

namespace zorv {

using namespace state_builders;

namespace {

constexpr int16_t kFlightTics = 3;
constexpr int16_t kBurstTics = 2;

constexpr statetype Flight(int16_t shape, const statetype* next, byte rotate = 0) {
    return {rotate, shape, kFlightTics, T_Projectile, 0, next};
}
constexpr statetype Burst(int16_t shape, const statetype* next) {
    return Shown(shape, kBurstTics, next);
}

}  // namespace

// The missile is seen from eight sides.
const statetype s_missile1 = Flight(SPR_ZODA_MISSILE, &s_missile1, 1);
const statetype s_missilehit1 = Burst(SPR_ZODA_MISSILEHIT, &s_missilehit2);
const statetype s_missilehit2 = Burst(SPR_ZODA_MISSILEHIT + 1, &s_missilehit3);
const statetype s_missilehit3 = Burst(SPR_ZODA_MISSILEHIT + 2, nullptr);

// A mine beeps at the end of its first frame and blows up when its count runs out.
const statetype s_mine1 = Flight(SPR_MINE1, &s_mine2);
const statetype s_mine2 = Flight(SPR_MINE1 + 1, &s_mine3);
const statetype s_mine3 = Flight(SPR_MINE1 + 2, &s_mine4);
const statetype s_mine4 = Flight(SPR_MINE1 + 3, &s_mine1);

const statetype s_energysphere1 = Flight(SPR_ENERGYSPHERE, &s_energysphere2);
const statetype s_energysphere2 = Flight(SPR_ENERGYSPHERE + 1, &s_energysphere3);
const statetype s_energysphere3 = Flight(SPR_ENERGYSPHERE + 2, &s_energysphere4);
const statetype s_energysphere4 = Flight(SPR_ENERGYSPHERE + 3, &s_energysphere1);
const statetype s_lightning = Flight(SPR_LIGHTNING, &s_lightning);
const statetype s_handball1 = Flight(SPR_HANDBALL, &s_handball2);
const statetype s_handball2 = Flight(SPR_HANDBALL + 1, &s_handball1);
const statetype s_faceball1 = Flight(SPR_FACEBALL, &s_faceball2);
const statetype s_faceball2 = Flight(SPR_FACEBALL + 1, &s_faceball1);
const statetype s_floorspark1 = Flight(SPR_FLOORSPARK, &s_floorspark2);
const statetype s_floorspark2 = Flight(SPR_FLOORSPARK + 1, &s_floorspark3);
const statetype s_floorspark3 = Flight(SPR_FLOORSPARK + 2, &s_floorspark4);
const statetype s_floorspark4 = Flight(SPR_FLOORSPARK + 3, &s_floorspark1);

const statetype s_spit1 = Flight(SPR_SPIT, &s_spit2);
const statetype s_spit2 = Flight(SPR_SPIT + 1, &s_spit3);
const statetype s_spit3 = Flight(SPR_SPIT + 2, &s_spit4);
const statetype s_spit4 = Flight(SPR_SPIT + 3, &s_spit1);
const statetype s_spithit1 = Burst(SPR_SPITHIT, &s_spithit2);
const statetype s_spithit2 = Burst(SPR_SPITHIT + 1, &s_spithit3);
const statetype s_spithit3 = Burst(SPR_SPITHIT + 2, &s_spithit4);
const statetype s_spithit4 = Burst(SPR_SPITHIT + 3, nullptr);

const statetype s_NMEminiball1 = Flight(SPR_NME_MINIBALL, &s_NMEminiball2);
const statetype s_NMEminiball2 = Flight(SPR_NME_MINIBALL + 1, &s_NMEminiball3);
const statetype s_NMEminiball3 = Flight(SPR_NME_MINIBALL + 2, &s_NMEminiball4);
const statetype s_NMEminiball4 = Flight(SPR_NME_MINIBALL + 3, &s_NMEminiball1);

// The big star spins in flight and breaks on what it strikes.
const statetype s_oshuriken1 = Flight(SPR_BSTAR, &s_oshuriken2);
const statetype s_oshuriken2 = Flight(SPR_BSTAR + 1, &s_oshuriken3);
const statetype s_oshuriken3 = Flight(SPR_BSTAR + 2, &s_oshuriken4);
const statetype s_oshuriken4 = Flight(SPR_BSTAR + 3, &s_oshuriken1);
const statetype s_oshurikenhit1 = Burst(SPR_SHURIKEN_HIT, &s_oshurikenhit2);
const statetype s_oshurikenhit2 = Burst(SPR_SHURIKEN_HIT + 1, &s_oshurikenhit3);
const statetype s_oshurikenhit3 = Burst(SPR_SHURIKEN_HIT + 2, nullptr);

}  // namespace zorv
