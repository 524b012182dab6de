// The control panel and its main menu.
#pragma once

#include <cstdint>
#include "base/types.h"

namespace zorv {

// Sets the game state's episode from a map number.
void GetEpisode(int32_t level);

// Set while the control panel runs.
extern boolean inmenu;
// Runs the control panel opened by the key `scancode`; leaves the next state in playstate.
void ControlPanel(int32_t scancode);
void CP_MainMenu();
// True when `scancode` opens the control panel during play.
boolean CP_CheckQuick(int32_t scancode);
void AdjustMenuStruct();
void MenuFixup();
void AllocateSavedScreenPtr();
void FreeSavedScreenPtr();

}  // namespace zorv
