// Moving actors by momentum: the trial move through the collision checks, the displacement
// with its tile, occupancy and area bookkeeping, riding, and friction. Also the checks
// themselves and the free-space tests of the enemies.
#pragma once

#include <cstdint>

#include "actors/actor.h"

namespace zorv {

// Height of an actor in height units: one standing on something at h has z = h - ACTORHEIGHT.
constexpr int32_t ACTORHEIGHT = 58;

enum movement_status : int32_t {
    NO_MOVEMENT = 0,
    Z_MOVEMENT_ONLY = 1,  // the horizontal step is refused, the height may change
    OK_TO_CONTINUE = 2,
};

void ActorMovement(objtype* ob);
// The actor reels from a hit (its think is T_Collide).
bool InCollideState(const objtype* ob);
void MoveActor(objtype* ob);
void ResolveRide(objtype* ob);
bool ActorTryMove(objtype* ob, int32_t tryx, int32_t tryy, int32_t tryz);

movement_status CheckOtherActors(objtype* ob, int32_t tryx, int32_t tryy, int32_t tryz);
movement_status CheckRegularWalls(objtype* ob, int32_t tryx, int32_t tryy, int32_t tryz);
movement_status CheckStaticObjects(objtype* ob, int32_t tryx, int32_t tryy, int32_t tryz);
movement_status CheckMaskedWalls(objtype* ob, int32_t tryx, int32_t tryy, int32_t tryz);
movement_status CheckDoors(objtype* ob, int32_t tryx, int32_t tryy, int32_t tryz);

// No wall, door or other tile code within 0x5700 of the point.
bool WallCheck(int32_t tryx, int32_t tryy);
// Room to roll to (tryx, tryy).
bool QuickSpaceCheck(objtype* ob, int32_t tryx, int32_t tryy);
// Crushes the bodies on a tile that a door or push wall is about to fill.
void ResolveDoorSpace(int32_t tilex, int32_t tiley);
// One tic of a moving push wall against the actors in its way.
void PushWallMove(int32_t num);

}  // namespace zorv
