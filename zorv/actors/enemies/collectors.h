// The eluder and deluder of the battle games that chase them: collectors that wander the map
// and now and then pass through a door.
#pragma once

#include <cstdint>

#include "actors/actor.h"
#include "base/types.h"

namespace zorv {

void SpawnCollector(int32_t tilex, int32_t tiley);
// Places the eluder anew at one of the battle spawn locations.
void RespawnEluder();
// A player in the dog's bite caught this collector now: it is scored and removed.
boolean EluderCaught(objtype* ob);
void T_CollectorWander(objtype* ob);
void T_CollectorFindDoor(objtype* ob);
// Heads for the chosen door's target point, and through the door on arrival.
void SelectDoorDir(objtype* ob);

}  // namespace zorv
