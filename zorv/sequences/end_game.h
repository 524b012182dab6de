// The end-game sequences.
#pragma once

namespace zorv {

// The sequence after the last map; it may set another play state.
void DoEndCinematic();

}  // namespace zorv
