// The robot boss: three actors that move as one.
#pragma once

#include <cstdint>

#include "actors/actor.h"

namespace zorv {

void SpawnMultiSpriteActor(classtype actorclass, int32_t tilex, int32_t tiley, int32_t dir);
// Head and wheels follow the body.
void UpdateNMELinkedActors(objtype* ob);
// A player touching the robot is spun into; true when the spin starts.
boolean NMEspincheck(objtype* ob);
void SelectOrobotChaseDir(objtype* ob);

}  // namespace zorv
