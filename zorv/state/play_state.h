// The state of play that the outer game loop drives and every floor reads: what the loop does
// next, whether a game runs and is paused, and whether the level's memory still exists.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zorv {

enum exit_t : int32_t {
    ex_stillplaying,
    ex_completed,
    ex_died,
    ex_warped,
    ex_resetgame,
    ex_loadedgame,
    ex_victorious,
    ex_abort,
    ex_demodone,
    ex_skiplevel,
    ex_secretlevel,
    ex_secretdone,
    ex_titles,
    ex_demorecord,
    ex_demoplayback,
    ex_bossdied,
    ex_gameover,
    ex_battledone,
};

extern exit_t playstate;

extern boolean ingame;  // a game is in progress (the menus read it)
// Defined with the level's map, which reads them at level set-up.
extern boolean NewGame;     // set by a new game
extern boolean loadedgame;  // a saved game was just restored
extern boolean newlevel;
// The next level start spins in, with command collection held until it ends.
extern boolean fizzlein;
extern boolean pickquick;  // quick load is offered after death
extern boolean GamePaused;
// While paused: keep drawing the view (true) or run the screen saver.
extern boolean RefreshPause;
extern int32_t pausedstartedticcount;
extern boolean godmode;
extern int32_t damagecount;  // the red flash of the border
constexpr uint16_t NOSHAKE = 0xFFFF;
extern uint16_t SHAKETICS;        // screen shake left
extern int32_t demonumber;        // the last attract demo, -1 none
extern int32_t predemo_violence;  // the violence to restore after a demo, -1 none

// The level's objects live from one SetupGameLevel to the next FreeLevelMemory. Nothing may
// touch them while `levelinmemory` is false.
extern boolean levelinmemory;
// Frees the level's zone blocks (tags 49 to 51) and marks the level gone.
void FreeLevelMemory();

}  // namespace zorv
