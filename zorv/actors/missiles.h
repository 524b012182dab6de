// Missiles and bullets: launching missiles, steering and moving them; bullets traced through
// the map at once.
#pragma once

#include <cstdint>

#include "actors/actor.h"

namespace zorv {

struct statetype;

// Launches a missile of class `nobclass` from `shooter`, `offset` along `nangle`; the new actor
// is `new_`.
void SpawnMissile(objtype* shooter, classtype nobclass, int32_t nspeed, int32_t nangle,
                  const statetype* nstate, int32_t offset);
void T_Projectile(objtype* ob);
void MissileMovement(objtype* ob);

// Fires one bullet from `shooter` along its angle.
void RayShoot(objtype* shooter, int32_t damage, int32_t accuracy);

}  // namespace zorv
