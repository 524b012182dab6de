// The precache list: every spawn step of a level set-up registers the pictures and sounds it
// will need, and after set-up they are loaded in one sorted pass behind the loading screen.
#pragma once

#include <cstdint>

#include "actors/actor.h"
#include "base/types.h"

namespace zorv {

// Lump kinds of the list, which choose the converter.
enum : int32_t { CACHE_WALL = 1, CACHE_SPRITE = 5, CACHE_MASKED = 6 };
// The precache level of wall and door pictures.
constexpr int32_t PRECACHE_WALLLEVEL = 155;

extern boolean CachingStarted;

void SetupPreCache();
void ShutdownPreCache();
void PreCacheLump(int32_t lump, int32_t level, int32_t type);
void PreCacheGroup(int32_t start, int32_t end, int32_t type);
void PreCacheActor(int32_t actor, int32_t which);
void PreCachePlayers();
void PreCachePlayerSound();
void MiscPreCache();
void PreCache();
void DrawPreCache();

}  // namespace zorv
