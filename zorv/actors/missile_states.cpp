// The flight chains of the player's missiles and of the wall fire's shot, and the shot's
// burn-out on a wall.
#include "actors/missiles.h"
#include "actors/state_builders.h"
#include "actors/states.h"
#include "state/sprites.h"

namespace zorv {

using namespace state_builders;

namespace {

constexpr int16_t FLIGHTTICS = 3;

constexpr statetype Flight(byte rotate, int16_t shape, const statetype* next) {
    return {rotate, shape, FLIGHTTICS, T_Projectile, 0, next};
}
constexpr statetype Spin(int16_t shape, const statetype* next) {
    return Flight(0, shape, next);
}

}  // namespace

// The rocket turns with its flight in sixteen views; it loops on one state, so the smoke trail
// follows its own clock.
const statetype s_p_bazooka1 = Flight(16, SPR_MISSILE, &s_p_bazooka1);
// The fire-wall shot drops toward the floor at the end of each frame.
const statetype s_p_grenade = Spin(SPR_GRENADE, &s_p_grenade);

const statetype s_godfire1 = Spin(SPR_GODFIRE, &s_godfire2);
const statetype s_godfire2 = Spin(SPR_GODFIRE + 1, &s_godfire3);
const statetype s_godfire3 = Spin(SPR_GODFIRE + 2, &s_godfire4);
const statetype s_godfire4 = Spin(SPR_GODFIRE + 3, &s_godfire1);

const statetype s_kessphere1 = Spin(SPR_KESSPHERE, &s_kessphere2);
const statetype s_kessphere2 = Spin(SPR_KESSPHERE + 1, &s_kessphere3);
const statetype s_kessphere3 = Spin(SPR_KESSPHERE + 2, &s_kessphere4);
const statetype s_kessphere4 = Spin(SPR_KESSPHERE + 3, &s_kessphere5);
const statetype s_kessphere5 = Spin(SPR_KESSPHERE + 4, &s_kessphere6);
const statetype s_kessphere6 = Spin(SPR_KESSPHERE + 5, &s_kessphere7);
const statetype s_kessphere7 = Spin(SPR_KESSPHERE + 6, &s_kessphere8);
const statetype s_kessphere8 = Spin(SPR_KESSPHERE + 7, &s_kessphere1);

const statetype s_batblast1 = Spin(SPR_BATBLAST, &s_batblast2);
const statetype s_batblast2 = Spin(SPR_BATBLAST + 1, &s_batblast3);
const statetype s_batblast3 = Spin(SPR_BATBLAST + 2, &s_batblast4);
const statetype s_batblast4 = Spin(SPR_BATBLAST + 3, &s_batblast1);

const statetype s_crossfire1 = Spin(SPR_CROSSFIRE, &s_crossfire2);
const statetype s_crossfire2 = Spin(SPR_CROSSFIRE + 1, &s_crossfire1);

const statetype s_crossdone1 = Shown(SPR_CROSSDONE, 2, &s_crossdone2);
const statetype s_crossdone2 = Shown(SPR_CROSSDONE + 1, 2, &s_crossdone3);
const statetype s_crossdone3 = Shown(SPR_CROSSDONE + 2, 2, &s_crossdone4);
const statetype s_crossdone4 = Shown(SPR_CROSSDONE + 3, 2, &s_crossdone5);
const statetype s_crossdone5 = Shown(SPR_CROSSDONE + 4, 2, nullptr);

}  // namespace zorv
