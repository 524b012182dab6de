// The menu board: two off-screen pages of 288 by 158 pixels that the menus draw into, shown as
// the face of a thin board in front of the menu background, with the page's title above it.
// Starting a new page and showing it turns the board about its vertical axis. Every drawing
// primitive here writes only inside the page.
#pragma once

#include <array>
#include <cstdint>

#include "base/types.h"

namespace zorv {

constexpr int32_t MENUBUFWIDTH = 288;
constexpr int32_t MENUBUFHEIGHT = 158;
constexpr int32_t MENUBUFSIZE = MENUBUFWIDTH * MENUBUFHEIGHT;
constexpr int32_t MENUTITLELENGTH = 40;

// Pixel (x, y) of a page is byte x * MENUBUFHEIGHT + y.
extern byte* menubuf;
extern int32_t alternatemenubuf;
extern int32_t readytoflip;
extern boolean MenuBufStarted;
extern int32_t titleyoffset;
extern char titlestring[MENUTITLELENGTH];

void SetupMenuBuf();
void ShutdownMenuBuf();
void ClearMenuBuf();
void SetAlternateMenuBuf();
void SetMenuTitle(const char* title);
void FlipMenuBuf();
// Renders the board for `time` tics; 0 renders one frame.
void RefreshMenuBuf(int32_t time);
void PositionMenuBuf(int32_t angle, int32_t distance, boolean drawbackground);

// The viewer's distance from the board's centre, in map units.
constexpr int32_t MENUBOARDDISTANCE = 0x40400;

void DrawMenuBufPicture(int32_t x, int32_t y, const byte* pic, int32_t w, int32_t h);
void DrawMenuBufItem(int32_t x, int32_t y, int32_t lump);
void DrawIMenuBufItem(int32_t x, int32_t y, int32_t lump, int32_t color);
void DrawColoredMenuBufItem(int32_t x, int32_t y, int32_t lump, int32_t color);
void DrawMenuBufPic(int32_t x, int32_t y, int32_t lump);
void EraseMenuBufRegion(int32_t x, int32_t y, int32_t w, int32_t h);
void DrawTMenuBufBox(int32_t x, int32_t y, int32_t w, int32_t h);
void DrawTMenuBufHLine(int32_t x, int32_t y, int32_t w, boolean up);
void DrawTMenuBufVLine(int32_t x, int32_t y, int32_t h, boolean up);
// Text in CurrentFont at (x, y); PrintX follows. Glyph pixels outside the page are not drawn.
void DrawMenuBufPropString(int32_t x, int32_t y, const char* s);
// Text in IFont and intensity colour `color`; PrintX and PrintY follow. Clipped likewise.
void DrawMenuBufIString(int32_t x, int32_t y, const char* s, int32_t color);
// Each line centred in the print window from PrintY.
void MenuBufCPrint(const char* s);
void MenuBufCPrintLine(const char* s);
// A bevelled frame, raised when `up`.
void DrawSTMenuBuf(int32_t x, int32_t y, int32_t w, int32_t h, boolean up);

}  // namespace zorv
