// The precache list: every spawn step of a level set-up registers the pictures and sounds it
// will need, and after set-up they are loaded in one sorted pass behind the loading screen.
// The registration calls that the world makes are declared in world/upcalls.h.
#pragma once

#include <cstdint>

#include "actors/actor.h"
#include "base/types.h"
#include "world/upcalls.h"

namespace zorv {

extern boolean CachingStarted;

void SetupPreCache();
void ShutdownPreCache();
void PreCacheActor(int32_t actor, int32_t which);
void PreCachePlayerSound();
void MiscPreCache();
void PreCache();
void DrawPreCache();
// December 24 or 25 on the local calendar.
boolean IsChristmas();

}  // namespace zorv
