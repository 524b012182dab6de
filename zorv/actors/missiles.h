// Missiles and bullets: launching missiles, steering and moving them, what they strike and what
// the strike does; bullets traced through the map at once.
#pragma once

#include <cstdint>

#include "actors/actor.h"

namespace zorv {

struct statetype;
struct statobj_t;

// Launches a missile of class `nobclass` from `shooter`, `offset` along `nangle`; the new actor
// is `new_`.
void SpawnMissile(objtype* shooter, classtype nobclass, int32_t nspeed, int32_t nangle,
                  const statetype* nstate, int32_t offset);
void T_Projectile(objtype* ob);
void MissileMovement(objtype* ob);
// True when the missile may step to (tryx, tryy, tryz); otherwise it has struck something.
bool MissileTryMove(objtype* ob, int32_t tryx, int32_t tryy, int32_t tryz);
void HeatSeek(objtype* ob);
// Turns `angle` at most `maxadjust` fine angles toward `targetangle` along the shorter arc.
int32_t AdjustAngle(int32_t maxadjust, int32_t angle, int32_t targetangle);
// Makes `candidate` the seeker's target when it is the nearest in reach so far.
void ResolveMinimumDistance(objtype* seeker, thing_t* candidate, int32_t* mindist);
void Stagger(objtype* ob);
void SpawnMissileSmoke(objtype* ob);
void SplitMissile(objtype* ob);
// Ends a missile without a blast: it vanishes at the end of the tic.
void RemoveMissile(objtype* ob);

// The missile strikes `hitwhat`: an actor, a static, a wall entry, a door, or null for the
// floor, the ceiling and platforms.
void MissileHit(objtype* ob, thing_t* hitwhat);
// Damage and reaction of an actor struck by `missile`; (hitmomx, hitmomy) is the missile's
// momentum before the strike.
void MissileHitActor(thing_t* owner, objtype* missile, objtype* target, int32_t damage,
                     int32_t hitmomx, int32_t hitmomy);

// Fires one bullet from `shooter` along its angle.
void RayShoot(objtype* shooter, int32_t damage, int32_t accuracy);
// A bullet reaching an actor or a static.
void ShootActor(objtype* shooter, objtype* target, int32_t damage, int32_t accuracy, int32_t angle);
void ShootSprite(objtype* shooter, statobj_t* target, int32_t damage, int32_t accuracy,
                 int32_t angle);
// The damage of a bullet after its fall-off over the distance between (dx, dy).
int32_t BulletDamage(int32_t dx, int32_t dy, int32_t damage, int32_t accuracy);

// Where an actor or a static stands.
struct ThingSpot {
    int32_t x, y, z;
};
ThingSpot SpotOf(const thing_t* thing);
// The actor or static is still on its active list.
bool StillActive(const thing_t* thing);

}  // namespace zorv
