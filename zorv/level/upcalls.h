// Calls that the level set-up makes to the game flow above it; the game floor defines them.
#pragma once

namespace zorv {

// The typed cheat codes start afresh with each level.
void ResetCheatCodes();

}  // namespace zorv
