// Damage, pain and death of actors: what a hit, a crush or a fall does to an actor.
#pragma once

#include <cstdint>

#include "actors/actor.h"

namespace zorv {

// The pain reaction of an enemy that took a hit.
void BeginEnemyHurt(objtype* ob);
// Takes `damage` hit points from an actor or a static.
void DamageThing(thing_t* thing, int32_t damage);
// Reacts to damage from `attacker` (null: none) and gives the victim the momentum (mx, my).
void Collision(objtype* ob, thing_t* attacker, int32_t hitmomentumx, int32_t hitmomentumy);
void KillActor(objtype* ob);
// The damage a hazard or level device deals.
int32_t EnvironmentDamage(objtype* ob);

// Death effects.
void TurnActorIntoSprite(objtype* ob);
void SpawnParticles(objtype* ob, int32_t which, int32_t numparticles);
void SpawnSlowParticles(int32_t which, int32_t numgibs, int32_t x, int32_t y, int32_t z);
void BloodDrip(objtype* ob, int32_t tilex, int32_t tiley);

}  // namespace zorv
