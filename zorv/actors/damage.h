// Damage, pain and death of actors: what a hit, a crush or a fall does to an actor.
#pragma once

#include <cstdint>

#include "actors/actor.h"

namespace zorv {

struct statobj_t;

// The pain reaction of an enemy that took a hit, and its return to the fight.
void BeginEnemyHurt(objtype* ob);
void BeginPostPainAction(objtype* ob);
// Thinks of pain and playing dead: a blitz guard begging, lying still, and a struggle's end.
void T_Plead(objtype* ob);
void T_PlayDead(objtype* ob);
void T_ReallyDead(objtype* ob);
// Takes `damage` hit points from an actor or a static.
void DamageThing(thing_t* thing, int32_t damage);
// Every gibbing death throws the largest shower.
extern boolean ludicrousgibs;
// Reacts to damage from `attacker` (null: none) and gives the victim the momentum (mx, my).
void Collision(objtype* ob, thing_t* attacker, int32_t hitmomentumx, int32_t hitmomentumy);
void KillActor(objtype* ob);
// The damage a hazard or level device deals.
int32_t EnvironmentDamage(objtype* ob);

// At the gentle violence levels classes 2..7 switch once to their bloodless frames.
void UseBloodlessFrames(objtype* ob);
// A shot or blast on a static; at no hit points left it is destroyed.
void DamageStaticObject(statobj_t* s, int32_t damage);
// Leaves debris where a static stood.
void ExplodeStatic(statobj_t* s);

// Deaths: the start of a fatality, the special deaths (true when one took the actor), the large
// gib shower, and the end of a dying body.
void BeginEnemyFatality(objtype* ob, thing_t* attacker);
void BeginPlayerFatality(objtype* ob, thing_t* attacker);
boolean Vicious_Annihilation(objtype* ob, thing_t* attacker);
void SpawnSuperFatalityGibs(objtype* ob, thing_t* attacker);
void ActorDeath(objtype* ob);
// A dropped item on the nearest free tile.
void DropItemInEmptyTile(int32_t item, int32_t tilex, int32_t tiley);

// Death effects.
void TurnActorIntoSprite(objtype* ob);
void SpawnParticles(objtype* ob, int32_t which, int32_t numparticles);
void SpawnSlowParticles(int32_t which, int32_t numgibs, int32_t x, int32_t y, int32_t z);
void BloodDrip(objtype* ob, int32_t tilex, int32_t tiley);
void SpawnScreenEye(objtype* ob);
// 1 or 2: organs or ribs.
int32_t RandomGutsType();
void SetGibSpeed(int32_t speed);
void ResetGibSpeed();
// The thinks of particles, bodies, souls and the level's end timer.
void T_Particle(objtype* ob);
void T_BloodFall(objtype* ob);
void T_SpawnSoul(objtype* ob);
void T_Convert(objtype* ob);
void T_Xylophone(objtype* ob);
void T_Guts(objtype* ob);
void T_Blood(objtype* ob);
void T_ParticleGenerate(objtype* ob);
void T_SlideDownScreen(objtype* ob);
void T_End(objtype* ob);

}  // namespace zorv
