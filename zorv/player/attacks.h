// What the weapon scripts do: the bullet shot with aim assistance, missile launches, the bat and
// the dog; and the small effects of hits: gun smoke, bullet holes, blood and metal sparks.
#pragma once

#include <cstdint>

#include "actors/actor.h"

namespace zorv {

struct statobj_t;

// The view follows the last missile launched (`missobj`).
extern boolean missilecam;

// Gib kinds of SpawnParticles that the attacks throw.
constexpr int32_t GIBS_RANDOMGUTS = 13;
constexpr int32_t GIBS_BLOODSPRAY = 15;

void GunAttack(objtype* ob);
// Picks the nearest shootable actor in front of the player as its gun target.
void AutoTargetHorizon(objtype* ob);
void PlayerMissileAttack(objtype* ob);
void BatAttack(objtype* ob);
// One missile of the charged bat swing's fan.
void BatBlast(objtype* ob);
void DogAttack(objtype* ob);
void DogBlast(objtype* ob);

// Gun smoke where a bullet strikes; bullethole 1..5 also leaves a hole on that side.
void SpawnGunSmoke(int32_t x, int32_t y, int32_t z, int32_t angle, int32_t bullethole);
void SpawnBulletHole(int32_t x, int32_t y, int32_t z);
void SpawnBlood(objtype* ob, int32_t angle);
// Sparks off an actor or a static that a bullet cannot hurt.
void SpawnMetalSparks(thing_t* ob, int32_t angle);

}  // namespace zorv
