// The control panel and its main menu.
#pragma once

#include <cstdint>

namespace zorv {

// Sets the game state's episode from a map number.
void GetEpisode(int32_t level);

}  // namespace zorv
