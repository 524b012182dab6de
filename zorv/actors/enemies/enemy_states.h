// Builders of the walking enemies' state records. Every family follows the low guard's pattern:
// a standing frame in eight views, four walking frames of 12 half tics used for patrol and
// chase, a four-frame shot (aim, aim, fire, recover), two pain frames, a dying run and a dead
// frame that repeats itself, and a two-frame crush.
#pragma once

#include "actors/damage.h"
#include "actors/enemies/enemy_moves.h"
#include "actors/movement.h"
#include "actors/state_builders.h"

namespace zorv::enemy_states {

// A walking frame on which a foot comes down.
constexpr int8_t SF_STRIDE = 0x01;

constexpr int16_t kWalkTics = 12;
constexpr int16_t kShootTics[4] = {6, 20, 5, 8};
constexpr int16_t kFirstDieTics = 15;
constexpr int16_t kDieTics = 8;
constexpr int16_t kCrushTics = 2;

using state_builders::Still;
using state_builders::Turning;
using state_builders::Turning16;

constexpr statetype Standing(int16_t stand, const statetype* self) {
    return Turning(stand, 0, T_Stand, self);
}
// Frame f (0..3) of the walk run, patrolling with T_Path or chasing with T_Chase.
constexpr statetype Walking(int16_t walk, int f, thinkfunc think, const statetype* next) {
    return Turning(static_cast<int16_t>(walk + 8 * f), kWalkTics, think, next,
                   f % 2 == 0 ? SF_STRIDE : 0);
}
// Frame f (0..3) of a shot; `act` runs on the frame and fires on its last tic.
constexpr statetype Shooting(int16_t shoot, int f, thinkfunc act, const statetype* next) {
    return Still(static_cast<int16_t>(shoot + f), kShootTics[f], act, next);
}
constexpr statetype Pain(int16_t pain, int f, const statetype* self) {
    return Still(static_cast<int16_t>(pain + f), 0, T_Collide, self);
}
constexpr statetype Dying(int16_t die, int f, const statetype* next) {
    return Still(static_cast<int16_t>(die + f), f == 0 ? kFirstDieTics : kDieTics, T_Collide, next);
}
// A body frame; it repeats itself when `next` is the state itself.
constexpr statetype Dead(int16_t dead, const statetype* next) {
    return Still(dead, 0, T_Collide, next);
}
// Frame f (0, 1) of a crush: every other dying frame.
constexpr statetype Crushed(int16_t die, int f, const statetype* next) {
    return Still(static_cast<int16_t>(die + 2 * f), kCrushTics, nullptr, next);
}

}  // namespace zorv::enemy_states
