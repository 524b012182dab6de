// The transport block: where the program stages the packets it sends and finds the packets
// that arrive. Something outside the game moves them between the machines.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zorv {

constexpr int32_t MAXCOMBUFFERSIZE = 2048;
constexpr int16_t NETWORKGAMETYPE = 1;

struct zorvcom_t {
    int16_t intnum;
    int16_t command;     // 1 send, 2 receive
    int16_t remotenode;  // destination of a send, source of a receive, -1 none
    int16_t datalength;  // bytes in data
    int16_t consoleplayer;
    int16_t numplayers;
    int16_t client;    // 0 on the server
    int16_t gametype;  // NETWORKGAMETYPE: through a server
    int16_t ticstep;   // tics a command governs
    int16_t rizavedadudidi;
    byte data[MAXCOMBUFFERSIZE];
};

// Null until InitZorvNET made it.
extern zorvcom_t* zorvcom;

// Once, while the command line is read with the word net: makes the block from the words
// that follow it.
void InitZorvNET();

}  // namespace zorv
