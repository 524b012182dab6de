// The frame buffer: one 8-bit page that every drawing routine writes, shown in the window by the
// page flip. Screens laid out for 320x200 draw into an off-screen surface that the flip scales
// up to the window (stretch mode); the 3-D view draws straight into the screen surface.
#pragma once

#include <cstdint>

#include "base/types.h"
#include "gfx/resolution.h"
#include "gfx/upcalls.h"

namespace zorv {

constexpr int32_t MAXSCREENHEIGHT = 600;
constexpr int32_t MAXSCREENWIDTH = 800;

// Byte offset of each row of the mode: row x width.
extern int32_t ylookup[MAXSCREENHEIGHT];
extern int32_t linewidth;   // bytes a row
extern int32_t screensize;  // bytes a page

// Where drawing goes, the page on show, and the three page starts. There is one page, so all
// point into the same pixels: the screen surface, or the off-screen surface in stretch mode.
extern byte* bufferofs;
extern byte* displayofs;
extern byte* page1start;
extern byte* page2start;
extern byte* page3start;

// The crosshair draws only strictly between the start of row 1 and the start of the last row.
extern byte* bufofsBottomLimit;
extern byte* bufofsTopLimit;
extern int32_t iG_X_center;  // width / 2
extern int32_t iG_Y_center;  // height / 2 + 10
extern byte* iG_buf_center;  // start of the crosshair's centre row

extern boolean StretchScreen;
extern boolean sdl_fullscreen;  // a setting
extern boolean iG_aimCross;     // a setting: show the crosshair

// The 3-D view window, chosen by the renderer's view set-up; the border and the screen shake
// work on it.
extern int32_t viewwidth;
extern int32_t viewheight;
extern int32_t viewsize;  // 0 to 10

// Starts the video, names the window, hides the cursor and sets the mode; failures are fatal.
void GraphicsMode();
// GraphicsMode, then the geometry above, stretch mode on, and the buffer shown once.
void VL_SetVGAPlaneMode();
// Frees the screen and stops the video, before a fatal message or at shut-down.
void SetTextMode();
void EnableScreenStretch();
void DisableScreenStretch();

void VL_ClearVideo(byte color);
void ClearGraphicsScreen();
void VL_ClearBuffer(byte* buffer, byte color);
void VL_CopyPlanarPage(const byte* src, byte* dest);
void VL_CopyPlanarPageToMemory(const byte* src, byte* dest);
// One page and no planes: these have nothing to do.
void VL_CopyBufferToAll(byte* buffer);
void VL_CopyDisplayToHidden();
void VL_DePlaneVGA();
void TurnOffTextCursor();

// Stands for a vertical retrace: sleeps 16 milliseconds.
void WaitVBL();

// The page flip: scales the off-screen surface up in stretch mode, else draws the crosshair;
// then shows the screen. The three names are one operation.
void VH_UpdateScreen();
void XFlipPage();
void VW_UpdateScreen();

// Draws the crosshair into the screen when the setting, the game and the width allow it.
void DrawCrosshair(const CrosshairView& view);

// The part of a rectangle, given from bufferofs, that lies inside the frame buffer. Every
// primitive draws only that part.
struct FrameRect {
    int32_t left = 0, top = 0;      // columns and rows cut from the rectangle's left and top
    int32_t width = 0, height = 0;  // what remains; 0 when nothing does
    byte* origin = nullptr;         // the first remaining pixel
};
FrameRect ClipToFrame(int32_t x, int32_t y, int32_t width, int32_t height);
// The same, for a rectangle given from another address in the frame buffer (displayofs).
FrameRect ClipToFrameAt(const byte* from, int32_t x, int32_t y, int32_t width, int32_t height);
// The pixel at (x, y) from bufferofs, or null outside the frame buffer.
byte* FramePixel(int32_t x, int32_t y);

}  // namespace zorv
