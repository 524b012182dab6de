// What the bosses share: the end of a boss level, the explosion generator of their deaths, and
// the final blast.
#pragma once

#include "actors/actor.h"
#include "actors/states.h"

namespace zorv {

void T_BossDied(objtype* ob);
void T_BossExplosions(objtype* ob);
// Particles thrown at a given gib speed, which is restored after.
void BurstParticles(objtype* ob, int32_t kind, int32_t count, int32_t gibspeed);
// Distance in tiles on the longer axis.
int32_t TileDistance(const objtype* a, const objtype* b);

// Each boss's thinks.
void T_VuriChase(objtype* ob);
void T_VuriRise(objtype* ob);
void T_VuriWait(objtype* ob);
void T_Use(objtype* ob);
void T_ZodavureChase(objtype* ob);
void T_VozarLeft(objtype* ob);
void T_VozarRight(objtype* ob);
void T_VozarCheckFire(objtype* ob);
void A_ZodavureShoot(objtype* ob);
void T_Zodavure_Defend(objtype* ob);
void T_Zodavure_Out_of_Control(objtype* ob);
void T_OrobotChase(objtype* ob);
void T_NME_WindUp(objtype* ob);
void T_NME_Attack(objtype* ob);
void T_NME_SpinAttack(objtype* ob);
void T_NME_SpinFire(objtype* ob);
void T_NME_Explode(objtype* ob);
void T_NME_HeadShoot(objtype* ob);
void T_Saucer(objtype* ob);
void T_Special(objtype* ob);
void T_DarkmonkChase(objtype* ob);
void T_DarkmonkLandAndFire(objtype* ob);
void T_DarkmonkReact(objtype* ob);
void T_DarkmonkCharge(objtype* ob);
void A_DmonkAttack(objtype* ob);
void T_DarkSnakeSpawn(objtype* ob);
void T_GenericMove(objtype* ob);
void T_SnakePath(objtype* ob);
void T_SnakeFindPath(objtype* ob);
void T_SnakeFinale(objtype* ob);

// The first boss's choice of aim: a touch pillar, a hole, a door to pass, or the player.
void SelectTouchDir(objtype* ob);
boolean FindTouch(objtype* ob);
// A hiding_status: -1 down in a hole, 0 no holes available, 1 holes unreachable, 2 targetted.
int32_t HoleStatus(objtype* ob);
void FindDoor(objtype* ob);
// The second boss runs over, steers like a tank and lays mines.
void CheckRunover(objtype* ob);
void SelectVozarChaseDir(objtype* ob);
void SelectMineDir(objtype* ob);
// The snake's head on arrows and towards its path.
void SelectSnakeDir(objtype* ob);
void FindClosestPath(objtype* ob);

// Level-start reset of the bosses' own counters.
void ResetBossCounters();

}  // namespace zorv
