// The menu model and the menu loop.
#pragma once

namespace zorv {

// Waits until no menu key or button is held.
void WaitKeyUp();

}  // namespace zorv
