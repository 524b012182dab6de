// What the world asks of the floors above it.
#pragma once

#include "base/types.h"

namespace zorv {

// The level is drawn in fog: bullet holes take their fog look.
boolean LevelFog();

// Shows the picture "imfree" for two seconds, when the archive holds it: a moving wall has
// reached the map's edge and the level ends in a fatal error.
void ShowPushWallEscape();

}  // namespace zorv
