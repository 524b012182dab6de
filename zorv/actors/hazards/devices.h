// Gun emplacements, push columns, disks and wind.
#pragma once

#include <cstdint>

#include "actors/actor.h"

namespace zorv {

void SpawnGunThingy(classtype which, int32_t tilex, int32_t tiley, int32_t dir);
void SpawnFourWayGun(int32_t tilex, int32_t tiley);
// dir 8: no direction; a linked column waits for its plate.
void SpawnPushColumn(int32_t tilex, int32_t tiley, int32_t which, int32_t dir, int32_t linked);
// type 0 an elevator disk, 1.. a path disk; a master disk leads its group of elevator disks.
void SpawnDisk(int32_t tilex, int32_t tiley, int32_t type, boolean master);
extern const statetype s_elevdisk, s_diskmaster;

// The disk standing on the tile, or null.
objtype* DiskAt(int32_t tilex, int32_t tiley);

// Silences the wind of the level.
void StopWind();

// The wind heard from the nearest wind source of the level.
extern int32_t WindDistance, WindCurrentDistance, WindHandle, WindLastTic;
extern int32_t WindPitch, WindPitchRate, WindDestPitch, WindPlaying;

// The devices' thinks.
void T_GunStand(objtype* ob);
void A_GunShoot(objtype* ob);
void T_4WayGunStand(objtype* ob);
void A_4WayGunShoot(objtype* ob);
void T_MoveColumn(objtype* ob);
void T_ElevDisk(objtype* ob);
void T_Wind(objtype* ob);

}  // namespace zorv
