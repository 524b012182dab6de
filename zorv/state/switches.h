// What the command line switched on, read by every floor above. The command line itself is
// read at start-up (game/command_line.h); QUIET is `quiet` of base/errors.h.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zorv {

extern int32_t NoWait;   // no publisher title, no attract sequence
extern int32_t NoSound;  // neither music nor effects
extern boolean turbo;    // start a game at once, skip the story screens
extern boolean blurpkin;
extern boolean MONOPRESENT;
extern boolean MAPSTATS;
extern boolean TILESTATS;
extern boolean infopause;  // wait for a key after the start-up lines
extern boolean IS8250;     // no music, with a warning
extern boolean vrenabled;
extern boolean noecho;    // the reverb is never set
extern boolean demoexit;  // quit when a demo is interrupted, or instead of the main menu

// Time-limit mode: `timelimit` is the tic at which time runs out; `maxtimelimit` caps the time
// left (0: no cap).
extern boolean timelimitenabled;
extern int32_t timelimit;
extern int32_t maxtimelimit;

// The map, from 0, on which new single-player games start.
extern int32_t startlevel;

}  // namespace zorv
