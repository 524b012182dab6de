// How enemies move: chasing, dodging and choosing directions.
#pragma once

#include "actors/actor.h"

namespace zorv {

// A strike guard rolls aside from a player's missile coming at it.
void AvoidPlayerMissile(objtype* ob);

}  // namespace zorv
