// Builders of state records, by the number of views a frame is drawn from. A family's file
// builds its chains from these, or from its own helpers made of them.
#pragma once

#include "actors/states.h"

namespace zorv::state_builders {

// One view.
constexpr statetype Still(int16_t shape, int16_t tics, thinkfunc think, const statetype* next,
                          int8_t condition = 0) {
    return {0, shape, tics, think, condition, next};
}
// Eight views.
constexpr statetype Turning(int16_t shape, int16_t tics, thinkfunc think, const statetype* next,
                            int8_t condition = 0) {
    return {1, shape, tics, think, condition, next};
}
// Sixteen views.
constexpr statetype Turning16(int16_t shape, int16_t tics, thinkfunc think, const statetype* next,
                              int8_t condition = 0) {
    return {16, shape, tics, think, condition, next};
}
// A picture shown for `tics` with nothing to do.
constexpr statetype Shown(int16_t shape, int16_t tics, const statetype* next) {
    return Still(shape, tics, nullptr, next);
}

}  // namespace zorv::state_builders
