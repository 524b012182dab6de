// Typed cheat codes and the debug keys.
#pragma once

#include "base/types.h"

namespace zorv {

// The cheat codes are enabled.
extern boolean DebugOk;

// Every frame of single-player play: matches the typed letters against the codes.
void CheckDebug();
// While CapsLock is held with the debug keys enabled.
void DebugKeys();

}  // namespace zorv
