// The status bar and the play screen's overlays: the top and bottom bars, the bars drawn into
// a full-screen view, the power-up icons, the pause picture and the border's feedback. Each
// piece takes `bufferofsonly`: true draws into the frame being built at bufferofs, false shows
// at once through the page starts.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "base/types.h"
#include "gfx/pictures.h"
#include "player/gifts.h"

namespace zorv {

// The bar pictures, cached for each level by SetupPlayScreen.
extern pic_t* erase;   // a blank bar segment
extern pic_t* eraseb;  // a blank icon slot
extern std::array<pic_t*, 10> timenums, lifeptnums, lifenums, scorenums;
extern std::array<pic_t*, 6> health;  // low, middle, high segment; then the in-view three
extern std::array<pic_t*, 4> keys;
extern std::array<pic_t*, 26> ammo;
extern std::array<pic_t*, 8> men;  // portraits by character
extern int32_t powerpics;          // lump of the first power-up icon

// Redraw state of the pieces.
extern int32_t oldsec;
extern int32_t oldplayerhealth, oldpercenthealth;
extern int32_t playeruniformcolor;
// The icon slots: time shown, rows sunk, and the rows' time step shared by both slots.
extern int32_t poweruptime, powerupheight, protectiontime, protectionheight, poweradjust;
extern boolean borderset;

// Caches the bar pictures for a new level.
void SetupPlayScreen();
// array[i] = the picture of the lump `i` after `startlump`, for the level.
void CacheLumpGroup(const char* startlump, std::span<pic_t*> array);
// The whole status bar as the layout bits select.
void DrawPlayScreen(boolean bufferofsonly);

void DrawTime(boolean bufferofsonly);
void DrawLives(boolean bufferofsonly);
void DrawScore(boolean bufferofsonly);
void DrawMorveks(boolean bufferofsonly);
void DrawKeys(boolean bufferofsonly);
void DrawBarHealth(boolean bufferofsonly);
void DrawBarAmmo(boolean bufferofsonly);
// Health and ammunition drawn into a full-screen view, at screen positions.
void DrawStats();
// The roster of all players on the battle loading screen.
void DrawPlayers();

// One number text right-aligned in `width` digit cells from x; which: 1 score, 2 lives,
// 3 Morveks, 4 to 6 kills in the recoloured score, small and lives digits.
void DrawNumber(int32_t x, int32_t y, int32_t width, int32_t which, boolean bufferofsonly);
// Proportional text in the current font at (x, y).
void DrawGameString(int32_t x, int32_t y, const char* str, boolean bufferofsonly);
// The picture primitives, on planar data `width` x 4 pixels wide; transparent unless noted.
// DrawMPPic draws `height` rows of each plane and skips `heightmod` rows of the source after
// each; the coloured form maps every pixel through the uniform's colour map first.
void DrawMPPic(int32_t x, int32_t y, int32_t width, int32_t height, int32_t heightmod,
               const byte* src, boolean bufferofsonly);
void DrawColoredMPPic(int32_t x, int32_t y, int32_t width, int32_t height, int32_t heightmod,
                      const byte* src, boolean bufferofsonly, int32_t color);
// Each pixel `num` times, 8 pixels apart to the right (`up`) or to the left.
void DrawPPic(int32_t x, int32_t y, int32_t width, int32_t height, const byte* src, int32_t num,
              boolean up, boolean bufferofsonly);
void SingleDrawPPic(int32_t x, int32_t y, int32_t width, int32_t height, const byte* src,
                    int32_t num, boolean up);
void Drawpic(int32_t x, int32_t y, int32_t width, int32_t height, const byte* src);
// Opaque, through the three pages.
void GM_MemToScreen(const byte* src, int32_t width, int32_t height, int32_t x, int32_t y);
void GameMemToScreen(const pic_t* pic, int32_t x, int32_t y, boolean bufferofsonly);
void StatusDrawPic(int32_t x, int32_t y, const pic_t* pic, boolean bufferofsonly);
void StatusDrawColoredPic(int32_t x, int32_t y, const pic_t* pic, boolean bufferofsonly,
                          int32_t color);
// Clock digit `digit`.
void StatusDrawTime(int32_t x, int32_t y, int32_t digit, boolean bufferofsonly);
// The text cut from its end until it is at most `maxwidth` pixels wide in the current font.
void GetShortCodeName(char* dest, const char* source, int32_t maxwidth);

// The power-up or protection icon of a taken item starts, and sinks as its time runs down.
void GM_DrawBonus(int32_t itemnumber);
void GM_UpdateBonus(int32_t time, int32_t powerup);

// The pause picture with the level number, or the wait picture while play has not begun.
void DrawPause();
// Copies the rectangle back from the level-end background BkPic, darkened when `shade` is set.
void V_ReDrawBkgnd(int32_t x, int32_t y, int32_t width, int32_t height, boolean shade);
// The clock's minutes and seconds at (x, y).
void DrawTimeXY(int32_t x, int32_t y, int32_t sec);
struct pic_t;
// The level-end background, kept by the tally.
extern pic_t* BkPic;
void DrawPauseXY(int32_t x, int32_t y);
void DrawEpisodeLevel(int32_t x, int32_t y);

// Once a presented page: the view shaken while SHAKETICS lasts.
void ScreenShake();
// The red border flash dies down a step.
void DoBorderShifts();

}  // namespace zorv
