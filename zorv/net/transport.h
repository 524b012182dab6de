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

// What moves the staged packets between the machines. Player p is node p + 1 on a server; a
// client reaches its server as node 1.
class Transport {
public:
    virtual ~Transport() = default;
    // Fills in the block for the game about to be played: a client's consoleplayer (its player
    // number + 1) and the block's numplayers. A server waits here for its players.
    virtual void Start(zorvcom_t& block) = 0;
    // Delivers the block's datalength bytes of data to node remotenode.
    virtual void Send(const zorvcom_t& block) = 0;
    // One received packet with its CRC into data and datalength, its source in remotenode
    // (the sender's player number on a server, 1 on a client); false when none waits. Only
    // datagrams of the machines that joined the game are delivered.
    virtual bool Receive(zorvcom_t& block) = 0;
};

// The transport that InitZorvNET uses; when none is set, it opens the UDP transport that the
// command line asks for.
void SetTransport(Transport* transport);
void TransportSend(const zorvcom_t& block);
bool TransportReceive(zorvcom_t& block);

constexpr int32_t DEFAULTPORT = 27420;

// Once, while the command line is read with the word net: makes the block from the words
// that follow it.
void InitZorvNET();
extern boolean ComStarted;  // InitZorvNET has run
// Whether a word of the command line is one of the network's words that take a value (players,
// port, connect, bind): the word after it is then that value and no switch of its own.
bool NetWordTakesValue(const char* word);

}  // namespace zorv
