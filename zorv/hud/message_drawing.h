// The in-game messages on screen: the message area's background, restored before each frame's
// view, and the messages drawn over it after.
#pragma once

namespace zorv {

void RestoreMessageBackground();
void DrawMessages();

}  // namespace zorv
