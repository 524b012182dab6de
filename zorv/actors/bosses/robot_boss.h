// The robot boss: three actors that move as one.
#pragma once

#include <cstdint>

#include "actors/actor.h"

namespace zorv {

void SpawnMultiSpriteActor(classtype actorclass, int32_t tilex, int32_t tiley, int32_t dir);

}  // namespace zorv
