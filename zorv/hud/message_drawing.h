// The in-game messages on screen: the message area's background, restored before each frame's
// view, and the messages drawn over it after.
#pragma once

#include <cstdint>

namespace zorv {

void RestoreMessageBackground();
// Draws every message in its row, then ages them.
void DrawMessages();
// Where display row `row` is drawn.
int32_t MessageRowY(int32_t row);

}  // namespace zorv
