// The calls that the foundation makes upward. The upper floors define them.
#pragma once

#include <cstdint>

namespace zorv {

// The fatal error ----------------------------------------------------------------------------

// Closes the video surface, so that the message is not hidden behind the window (SetTextMode).
void ErrorLeaveGraphics();

// Where the player was, for the error report.
struct ErrorPlace {
    bool hasplayer = false;  // the player object exists
    int32_t x = 0, y = 0, angle = 0;
    int32_t episode = 0;
    int32_t mapon = 0;  // 0-based map of the game state
};
// Must read nothing that may be gone: a freed level leaves hasplayer false.
ErrorPlace ErrorPlayerPlace();

// The program's shut-down on the fatal path (settings written, subsystems stopped), then the
// host quit. Error exits with status 1 after it.
void ErrorShutDown();

// The keyboard, for AbortCheck and dremlgetch -------------------------------------------------

// Pumps the events and updates Keyboard (IN_UpdateKeyboard).
void BaseUpdateKeyboard();
// Keyboard[scancode] for a scan code below 128.
bool BaseKeyDown(int scancode);
// One short wait through the platform, so that a key wait idles.
void BaseIdle();

// The calendar -------------------------------------------------------------------------------

// The calendar time in whole seconds, from the host's clock (seeds the random numbers).
int64_t CalendarSeconds();

// The zones ----------------------------------------------------------------------------------

// What the level zone must hold for the per-tic command rings of the whole run.
struct CommandRingNeeds {
    int32_t packetsize = 0;  // GamePacketSize()
    int32_t numplayers = 0;
    bool server = false;  // this console is the server of a network game
};
CommandRingNeeds LevelZoneCommandRings();

}  // namespace zorv
