// Title, credit and story screens, and the flying texts of the end-game sequence. Every screen
// draws a 320 x 200 layout into the work buffer.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zorv {

void BlurpkinTitle();
void VelmarTitle();
void DoCreditScreen();
void DoMicroStoryScreen();
// One picture with its caption between episodes, `yoffset` rows down, held `delay` tenths of a
// second.
void DoInBetweenCinematic(int32_t yoffset, int32_t lump, int32_t delay, const char* text);

// A saved copy of the work buffer's first 200 rows, in a block of linewidth x 800 bytes.
byte* AllocateBackground();
void FreeBackground(byte* background);
void PrepareBackground(byte* background);
void DrawBackground(const byte* background);

// Moves a text in a straight line over `time` tics above the saved background; a key ends it.
void WarpString(int32_t x, int32_t y, int32_t endx, int32_t endy, int32_t time,
                const byte* background, const char* text);
// The text climbs in from below to rest centred on row `cy` for `pausetime` tenths of a second,
// then climbs out over the top; the whole flight takes `scrolltime` tics.
void ScrollString(int32_t cy, const char* text, const byte* background, int32_t scrolltime,
                  int32_t pausetime);

struct CreditType {
    char text[80];
    byte font;  // 0 the small font, else the tiny one
    byte endy;  // the row it comes to rest on, printed 4 rows lower
};
constexpr int32_t NUMFIRSTCREDITS = 22;
constexpr int32_t NUMSECONDCREDITS = 28;
extern const CreditType FirstCredits[NUMFIRSTCREDITS];
extern const CreditType SecondCredits[NUMSECONDCREDITS];
// How long a credit row flies on a page whose rows take `pagetime` tics from the bottom.
int32_t CreditFlightTime(int32_t endy, int32_t pagetime);

}  // namespace zorv
