// Player start tiles and battle spawn tiles: placing the players of a new level, alone, at
// random, by team or around the two emblem bases, choosing who is "it" in a tag game, and
// choosing where a dead battle player comes back.
#pragma once

#include <array>
#include <cstdint>

#include "base/types.h"

namespace zorv {

struct objtype;

struct _2dvec {
    int32_t x, y, dir;
};

constexpr int MAXSPAWNLOCATIONS = 50;
extern std::array<_2dvec, MAXSPAWNLOCATIONS> SPAWNLOC;
extern _2dvec FIRST;  // the single-player start

void SetupPlayers();
void SetupTeams();
void RespawnPlayerobj(objtype* ob);

}  // namespace zorv
