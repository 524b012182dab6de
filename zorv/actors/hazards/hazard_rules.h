// What the level's hazards, devices and bosses share: frame timing, the operate sound, boxes
// around an actor, and hurting a victim with the battle report that follows.
#pragma once

#include <cstdint>

#include "actors/actor.h"
#include "actors/states.h"

namespace zorv {

struct playertype;

// The first tic of the actor's frame.
inline bool FrameStarts(const objtype* ob) {
    return ob->ticcount == (ob->state->tictime >> 1);
}
// The last tic of the actor's frame.
inline bool FrameEnds(const objtype* ob) {
    return ob->ticcount == 0;
}
inline bool FrameHas(const objtype* ob, int8_t condition) {
    return (ob->state->condition & condition) != 0;
}
inline bool IsPlayer(const objtype* ob) {
    return ob->obclass == playerobj;
}
inline int32_t Abs(int32_t v) {
    return v < 0 ? -v : v;
}

// |dx| and |dy| at most `dxy`, |dz| at most `dz`.
bool WithinBox(const objtype* a, const objtype* b, int32_t dxy, int32_t dz);
// |dx| and |dy| below `dxy`, |dz| below `dz`.
bool NearerThan(const objtype* a, const objtype* b, int32_t dxy, int32_t dz);
// A player can reach the actor's area.
bool AreaHasPlayer(const objtype* ob);
// Plays the class's operate sound on the first tic of a sounding frame in a reachable area.
void OperateSound(objtype* ob);
// Tells the battle rules when a player victim has just died.
void ReportKill(objtype* victim);
// Deals the hazard's damage, reacts with the given momentum and reports a kill.
void HurtByHazard(objtype* victim, objtype* hazard, int32_t momx, int32_t momy);
// Deals `damage`, reacts and reports a kill.
void HurtBy(objtype* victim, objtype* attacker, int32_t damage, int32_t momx, int32_t momy);
playertype& PlayerStateOf(const objtype* player);
// The plane-1 value at a tile; arrows are 72..79.
int32_t ObjectCode(int32_t tilex, int32_t tiley);
// The arrow's direction at a tile, or -1.
int32_t ArrowAt(int32_t tilex, int32_t tiley);
// The area of a floor tile, or -1.
int32_t AreaAt(int32_t tilex, int32_t tiley);
// Fine angle from one point to another.
int32_t BearingTo(fixed fromx, fixed fromy, fixed tox, fixed toy);
int32_t BearingTo(const objtype* from, const objtype* to);
// Tile centre in fixed point.
constexpr fixed TileCentre(int32_t tile) {
    return (tile << 16) + 0x8000;
}
// Advances an actor's chain by `count` states without running thinks.
void SkipStates(objtype* ob, int32_t count);

}  // namespace zorv
