// Lines of sight and fire between actors, and how enemies notice the player.
#pragma once

#include <cstdint>

#include "actors/actor.h"

namespace zorv {

// The kinds of line CheckLine tests.
enum : int32_t {
    SHOOT = 0,
    SIGHT = 1,
    MISSILE = 4,
};

// True when the line from `from` to `to` (an actor or a static) is open for that kind.
boolean CheckLine(objtype* from, thing_t* to, int32_t condition);
// Whether enemy `ob` can see `atwhat` now.
boolean CheckSight(objtype* ob, thing_t* atwhat);

}  // namespace zorv
