// The level's hazards: springs, wall fires, blades, boulders, fire jets, spears, crushing
// columns and gas grates, switched on and off by plates.
#pragma once

#include <cstdint>

#include "actors/actor.h"

namespace zorv {

struct statetype;

void SpawnSpring(int32_t tilex, int32_t tiley);
void SpawnWallfire(int32_t tilex, int32_t tiley, int32_t dir);
// dir 8: turning in place.
void SpawnBlade(int32_t tilex, int32_t tiley, int32_t dir, int32_t upordown, int32_t moving);
void SpawnBoulder(int32_t tilex, int32_t tiley, int32_t dir);
void SpawnFirejet(int32_t tilex, int32_t tiley, int32_t dir, int32_t upordown);
void SpawnSpear(int32_t tilex, int32_t tiley, int32_t up);
void SpawnCrushingColumn(int32_t tilex, int32_t tiley, int32_t upordown);
// The gas grate's first gas state.
extern const statetype s_gas1;

// One tic of a fire jet or a blade: the path think T_Path hands them to.
void HazardPathThink(objtype* ob);

// The hazards' thinks.
void T_Spears(objtype* ob);
void T_CrushUp(objtype* ob);
void T_CrushDown(objtype* ob);
void T_BoulderSpawn(objtype* ob);
void T_BoulderDrop(objtype* ob);
void T_BoulderMove(objtype* ob);
void T_Count(objtype* ob);
void A_Wallfire(objtype* ob);
void T_Spring(objtype* ob);

// Touchplate actions on a hazard (an objtype*): it starts or stops.
void EnableObject(intptr_t object);
void DisableObject(intptr_t object);

}  // namespace zorv
