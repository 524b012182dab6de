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
// Whether enemy `ob` notices the player this tic; when it does, FirstSighting has run.
boolean SightPlayer(objtype* ob);
// Switches an enemy into attack mode: with its sighting sound, or silently (hurt or bumped).
void FirstSighting(objtype* ob);
void ActivateEnemy(objtype* ob);

}  // namespace zorv
