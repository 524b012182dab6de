// The geometry of the 3-D view window: its eleven sizes at each resolution, the projection that
// maps view columns to angles and depths to heights, and the focal width that a power-up may
// bend. Everything that draws into the view reads these; they change only with the screen
// resolution, the view size or the focal width.
#pragma once

#include <array>
#include <cstdint>

#include "base/types.h"
#include "gfx/video.h"  // viewwidth, viewheight, viewsize

namespace zorv {

constexpr int32_t MAXVIEWWIDTH = MAXSCREENWIDTH;
constexpr int32_t NUMVIEWSIZES = 11;

// Fine-angle offset of each view column from the view direction: positive left of the centre.
extern int16_t pixelangle[MAXVIEWWIDTH];
// Eleven pairs (width, height), rewritten for the screen's resolution by SetViewSize.
extern std::array<int32_t, NUMVIEWSIZES * 2> viewsizes;

extern int32_t centerx;    // viewwidth / 2
extern int32_t centery;    // the horizon row, moved by looking up and down
extern fixed centeryfrac;  // centery << 16
extern int32_t screenofs;  // byte offset of the view's top-left pixel in the frame buffer
extern int32_t focalwidth;
extern int32_t scale;             // horizontal projection: screen columns per unit of slope
extern uint32_t heightnumerator;  // a height is heightnumerator / depth
extern fixed weaponscale;         // of the player's weapon overlay
extern int32_t yzangleconverter;  // 16.16 horizon rows per fine angle of look

// Status-bar layout bits; bit 0 is chosen elsewhere, the rest follow the view size.
extern int32_t StatusBar;
constexpr int32_t STATUS_KILLROW = 0x01;
constexpr int32_t STATUS_STATSINVIEW = 0x02;
constexpr int32_t STATUS_BOTTOMBAR = 0x04;
constexpr int32_t STATUS_TOPBAR = 0x08;

// Lumps of the net and gas-mask overlays.
extern int32_t netlump, gmasklump, G_gmasklump;

// The automatic detail control's last three frame times (16.16 tics) and the next to replace.
extern int32_t preindex;
extern int32_t pretics[3];

// The camera of the frame being drawn, set by the frame's view set-up.
extern fixed viewx, viewy;  // the eye's map position
extern int32_t viewangle;   // fine angle
extern fixed viewsin, viewcos;
// Direction of the ray of view column 0; column x adds x * (viewsin, viewcos).
extern int32_t c_startx, c_starty;
// Eye depth below the level's top, with bobbing and without.
extern int32_t pheight, nonbobpheight;
// Detail step 0..2: at 2, walls and sprites are drawn two columns at a time.
extern int32_t doublestep;

// Reads the trigonometric tables and finds the overlay lumps, once at start-up.
void BuildTables();
// Applies a view size 0..10; any other size is reported and taken as 8.
void SetViewSize(int32_t size);
// SetViewSize(viewsize), the background and the status bar; then a frame when `flip` is set.
void SetupScreen(boolean flip);
void CalcProjection();
void SetViewDelta();
void ResetFocalWidth();
void ChangeFocalWidth(int32_t amount);
// The message shown in the smallest view.
void DrawCPUJape();

}  // namespace zorv
