// The player's movement each tic: the step by momentum, turning, the view pitch, what the player
// stands on (touchplates, items, pits, exits), and the vertical motion and eye-height changes
// coded in the actor's temp2.
#pragma once

#include <cstdint>

#include "actors/actor.h"
#include "player/player_state.h"

namespace zorv {

// Height codes of a player's temp2.
enum : int32_t {
    HEIGHT_NORMAL = 0,
    HEIGHT_RETURNING = 1,  // eye height returning after a fall or a transformation
    HEIGHT_PITFALL = 2,
    HEIGHT_PITCLIMB = 3,
    HEIGHT_RISING = 4,
    HEIGHT_BECOMINGGOD = 5,
    HEIGHT_GODENDING = 6,
    HEIGHT_BECOMINGDOG = 7,
    HEIGHT_DOGENDING = 8,
    HEIGHT_LOWERING = 9,  // toward oldheightoffset
    HEIGHT_RAISING = 10,  // toward oldheightoffset
};

extern int32_t donttilt;       // tics during which the view pitch stays
extern int32_t iG_playerTilt;  // the local view pitch handed to the renderer

void Thrust(objtype* ob);
void PlayerMove(objtype* ob);
void PlayerSlideMove(objtype* ob);
void Move_Player_From_Exit_To_Start(objtype* ob);
void CheckTemp2Codes(objtype* ob, playertype* pstate);
void PlayerTiltHead(objtype* ob);
// How far the view may pitch downward, in fine angles: set per resolution, and by
// FinddTopYZANGLELIMITvalue from the walls in front of the player before each use.
extern int32_t dTopYZANGLELIMIT;
int32_t FinddTopYZANGLELIMITvalue(objtype* ob);
void CheckFlying(objtype* ob, playertype* pstate);
// The emblem reappears at the base of the team that did not carry it.
void ReturnEmblem(int32_t team);

}  // namespace zorv
