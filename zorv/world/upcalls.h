// What the world asks of the floors above it.
#pragma once

#include "base/types.h"

namespace zorv {

// The precache list: set-up registers the pictures and sounds a level will need, and the level
// code loads them in one sorted pass behind the loading screen.
// Lump kinds of the list, which choose the converter.
enum : int32_t { CACHE_WALL = 1, CACHE_SPRITE = 5, CACHE_MASKED = 6 };
// The precache level of wall and door pictures.
constexpr int32_t PRECACHE_WALLLEVEL = 155;
void PreCacheLump(int32_t lump, int32_t level, int32_t type);
void PreCacheGroup(int32_t start, int32_t end, int32_t type);
void PreCachePlayers();

// The level is drawn in fog: bullet holes take their fog look.
boolean LevelFog();

// Shows the picture "imfree" for two seconds, when the archive holds it: a moving wall has
// reached the map's edge and the level ends in a fatal error.
void ShowPushWallEscape();

// The sound of a refused push or use, which is the local player's own.
void PlayNoWaySound();

}  // namespace zorv
