// What kind of game this machine plays: alone, with a peer or in a network game, how many
// players take part and which of them sits at this console, and whether a demo records or plays.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zorv {

extern boolean modemgame;    // any multiplayer game
extern boolean networkgame;  // through a server
extern int32_t numplayers;
extern int32_t consoleplayer;
extern boolean demorecord;
extern boolean demoplayback;
// The tic at which the synchronised clocks of a multiplayer game started.
extern int32_t controlsynctime;

// A multiplayer game or a demo: the simulation must then depend on commands alone.
inline bool SharedSimulation() {
    return modemgame || demorecord || demoplayback;
}

}  // namespace zorv
