// The status bar and the play screen's overlays: the top and bottom bars, the bars drawn into
// a full-screen view, the pause picture and the border's feedback. Each piece takes
// `bufferofsonly`: true draws into the frame being built at bufferofs, false shows at once.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zorv {

// Caches the bar pictures for a new level.
void SetupPlayScreen();
// The whole status bar as the layout bits select.
void DrawPlayScreen(boolean bufferofsonly);
// Proportional text in the current font at (x, y).
void DrawGameString(int32_t x, int32_t y, const char* str, boolean bufferofsonly);
// Once a presented page: the view shaken while SHAKETICS lasts.
void ScreenShake();
// Health and ammunition drawn into a full-screen view.
void DrawStats();
// The roster of all players on the battle loading screen.
void DrawPlayers();
// The pause picture, or the wait picture while play has not begun.
void DrawPause();
// Copies the rectangle back from the level-end background BkPic, darkened when `shade` is set.
void V_ReDrawBkgnd(int32_t x, int32_t y, int32_t width, int32_t height, boolean shade);
// The clock's minutes and seconds at (x, y).
void DrawTimeXY(int32_t x, int32_t y, int32_t sec);
struct pic_t;
// The level-end background, kept by the tally.
extern pic_t* BkPic;
// The pause sign, or the wait sign, with its top-left at (x, y).
void DrawPauseXY(int32_t x, int32_t y);

// The red border flash dies down a step.
void DoBorderShifts();
// The clock of the status bar.
void DrawTime(boolean bufferofsonly);
// The give operations: each changes its piece and redraws it at once.
void UpdateLives(int32_t lives);
void UpdateScore(int32_t score);
void UpdateMorveks(int32_t morveks);
void ClearMorveks();

}  // namespace zorv
