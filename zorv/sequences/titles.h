// Title, credit and story screens.
#pragma once

#include <cstdint>

namespace zorv {

void BlurpkinTitle();
void VelmarTitle();
void DoCreditScreen();
void DoMicroStoryScreen();
// One picture with its caption between episodes, `yoffset` rows down, held `delay` tenths of a
// second.
void DoInBetweenCinematic(int32_t yoffset, int32_t lump, int32_t delay, const char* text);

}  // namespace zorv
