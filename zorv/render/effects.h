// Screen rotation and zoom effects: a still copy of the screen (the rotate buffer) spun and
// scaled for the level start, death, the pause screen saver and the rotation toy; the zoom-in
// after a saved game is loaded; and the scaled column copiers of the menu board and the automap.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zorv {

// The rotate buffer: a copy of the screen inside a larger block, 0 (or 255 in masked mode, which
// draws 255 as transparent) around it.
extern byte* RotatedImage;
extern boolean RotateBufferStarted;
extern int32_t iG_masked;

struct screensaver_t {
    int32_t x, y;  // the screen point rotated about
    int32_t angle, scale;
    int32_t dx, dy, dangle, dscale;  // per tic
    int32_t phase;
    int32_t time;  // tics left in the phase, -1 forever
    int32_t pausetime, pausex, pausey;
};
extern screensaver_t* ScreenSaver;
extern boolean ScreenSaverStarted;

// Picture rows per screen row of the scaled posts (16.16), and the first row's fraction.
extern int32_t hp_srcstep;
extern int32_t hp_startfrac;

void DoLoadGameSequence();
void DrawScaledScreen(int32_t x, int32_t y, int32_t step, const byte* src);
// Fills the buffer from the frame; nothing when it exists already.
void StartupRotateBuffer(int32_t masked);
void ShutdownRotateBuffer();
// The whole screen from the buffer, the point (cx, cy) of the screen at its centre; scale 2048
// is 1:1.
void DrawRotatedScreen(int32_t cx, int32_t cy, byte* dest, int32_t angle, int32_t scale,
                       int32_t masked);
// A spin from the first angle and scale to the second over `time` tics.
void ScaleAndRotateBuffer(int32_t startangle, int32_t endangle, int32_t startscale,
                          int32_t endscale, int32_t time);
// The same from a copy made and freed around it.
void RotateBuffer(int32_t startangle, int32_t endangle, int32_t startscale, int32_t endscale,
                  int32_t time);
void StartupScreenSaver();
void UpdateScreenSaver();
void ShutdownScreenSaver();
void SetupScreenSaverPhase();
// Spins the screen with the mouse until Escape.
void RotationFun();
// `height` rows one line apart from `src` at the step hp_srcstep.
void DrawMenuPost(int32_t height, const byte* src, byte* dest);
void DrawMapPost(int32_t height, const byte* src, byte* dest);

}  // namespace zorv
