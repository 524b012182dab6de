// The set-up passes that read the object and information planes together and create the
// level's enemies, random enemies, items, hazards and lights, and tie them to touchplates,
// wall switches and clocks.
#pragma once

#include <array>
#include <cstdint>

#include "base/types.h"
#include "world/plates.h"

namespace zorv {

struct objtype;

void SetupActors();
void SetupRandomActors();
void SetupStatics();
void SetupInanimateActors();
void LinkActor(objtype* ob, int32_t tilex, int32_t tiley, touchaction_t action,
               touchaction_t swapaction);
void LinkElevatorDiskGroups();
void SetupLights();
void Illuminate();

struct wall_t;
// The wall switch standing on the tile, or null.
wall_t* SwitchAt(int32_t x, int32_t y);

}  // namespace zorv
