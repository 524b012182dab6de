// Calls that the actors make to the floors above them; the upper floors define them.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zorv {

// Low-memory mode outside network games and demos: explosions take the short chain.
boolean DoPanicMapping();
// The level's sky, 0 under a ceiling (set when the renderer builds the sky).
int32_t LevelSky();
// Weapon fire lights the view up by `level` shades at once.
void SetIllumination(int32_t level);
// The final boss's snake form in play: 3 when its segments pass damage to the tail.
extern int32_t SNAKELEVEL;
// Registers the sprites and sounds of an actor class restored from a saved game.
void PreCacheActor(int32_t actor, int32_t which);

}  // namespace zorv
