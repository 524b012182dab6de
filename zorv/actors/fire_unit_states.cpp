// The flames of a fire wall: fifteen frames of 2 tics, looping.
#include "actors/explosions.h"
#include "actors/state_builders.h"
#include "actors/states.h"
#include "state/sprites.h"

namespace zorv {

using namespace state_builders;

namespace {

// T_Firethink sits on each frame, so a flame moves and spreads no matter which frame it starts on.
constexpr statetype Flame(int frame, const statetype* next) {
    return Still(static_cast<int16_t>(SPR_FIREUNIT + frame), 2, T_Firethink, next);
}

}  // namespace

// SpawnFirewall starts here and follows next a random number of times, so this must remain a
// member of the ring.
const statetype s_fireunit1 = Flame(0, &s_fireunit2);
const statetype s_fireunit2 = Flame(1, &s_fireunit3);
const statetype s_fireunit3 = Flame(2, &s_fireunit4);
const statetype s_fireunit4 = Flame(3, &s_fireunit5);
const statetype s_fireunit5 = Flame(4, &s_fireunit6);
const statetype s_fireunit6 = Flame(5, &s_fireunit7);
const statetype s_fireunit7 = Flame(6, &s_fireunit8);
const statetype s_fireunit8 = Flame(7, &s_fireunit9);
const statetype s_fireunit9 = Flame(8, &s_fireunit10);
const statetype s_fireunit10 = Flame(9, &s_fireunit11);
const statetype s_fireunit11 = Flame(10, &s_fireunit12);
const statetype s_fireunit12 = Flame(11, &s_fireunit13);
const statetype s_fireunit13 = Flame(12, &s_fireunit14);
const statetype s_fireunit14 = Flame(13, &s_fireunit15);
// Closes the ring. With a null next here, the walk in SpawnFirewall could run off the end, as it
// takes up to 15 steps.
const statetype s_fireunit15 = Flame(14, &s_fireunit1);

}  // namespace zorv
