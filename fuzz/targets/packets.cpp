// Packets from outside, as one machine of a network game receives them. The first byte
// chooses the machine: the playing server or a client, and how many players the game has;
// then each packet is a source node, a length and its bytes. Each arrives with a good
// checksum, so that the fuzzer's changes reach the packet's handling, and is handled at once.
#include <cstdint>
#include <string>
#include <vector>

#include "input/clock.h"
#include "net/commands.h"
#include "net/game_kind.h"
#include "net/memory_transport.h"
#include "net/packets.h"
#include "net/server.h"
#include "net/transport.h"
#include "support/harness.h"

namespace zorv {
namespace {

constexpr int32_t kStart = 30;  // the first command time
constexpr uint8_t kOnServer = 1;
constexpr int32_t kPlayersShift = 1;
constexpr int32_t kFewestPlayers = 2;
// The largest packet that the transport's block holds with its checksum.
constexpr size_t kLargest = MAXCOMBUFFERSIZE - 2;

zorvcom_t block{};
test::MemoryTransport net;

void StartMachine(uint8_t choice) {
    const bool onserver = (choice & kOnServer) != 0;
    const int32_t players = kFewestPlayers + (choice >> kPlayersShift) % (MAXPLAYERS - 1);
    SetTransport(&net);
    net = {};
    net.clientplayer = players - 1;
    net.clientplayers = players;
    block = {};
    block.client = onserver ? 0 : 1;
    block.consoleplayer = static_cast<int16_t>(onserver ? 1 : players);
    block.numplayers = static_cast<int16_t>(players);
    block.gametype = NETWORKGAMETYPE;
    block.ticstep = 1;
    zorvcom = &block;
    modemgame = networkgame = true;
    numplayers = players;
    ShutdownGameCommands();
    InitializeGameCommands();
    controlupdatestartedtime = kStart;
    controlupdatetime = oldpolltime = serverupdatetime = kStart;
    for (auto* state : CommandState)
        if (state) state->fill(cs_notarrived);
    LastCommandTime.fill(kStart - 1);
    UpdateServer = 1;
    controlupdatestarted = 1;
}

void StopMachine() {
    controlupdatestarted = 0;
    ShutdownGameCommands();
    SetTransport(nullptr);
    zorvcom = nullptr;
    modemgame = networkgame = false;
    numplayers = 1;
    consoleplayer = 0;
    IsServer = standalone = 0;
}

std::vector<byte> Short(byte type, int32_t time) {
    std::vector<byte> pkt(8, 0);
    WriteShortCommand(pkt, type, time);
    return pkt;
}

void Append(std::vector<uint8_t>& input, int32_t node, const std::vector<byte>& pkt) {
    input.push_back(static_cast<uint8_t>(node));
    input.push_back(static_cast<uint8_t>(pkt.size() & 0xFF));
    input.push_back(static_cast<uint8_t>(pkt.size() >> 8));
    input.insert(input.end(), pkt.begin(), pkt.end());
}

// A server's three players' commands for a few tics, with a gap; a client's commands to the
// server.
void WriteSeeds(const std::string& folder) {
    std::vector<uint8_t> client = {1 << kPlayersShift};
    for (int32_t time : {30, 31, 33}) {
        std::vector<byte> pkt(9, 0);
        pkt[0] = COM_SERVER;
        StampCommandTime(pkt, time);
        pkt[8] = 3;
        for (int32_t p = 0; p < 3; p++) {
            const std::vector<byte> cmd = Short(COM_DELTANULL, time);
            pkt.insert(pkt.end(), cmd.begin(), cmd.end());
        }
        Append(client, 1, pkt);
    }
    fuzz::WriteFile(folder + "/client", client);
    std::vector<uint8_t> server = {kOnServer | 1 << kPlayersShift};
    for (int32_t time : {30, 32, 34}) Append(server, 1 + time % 2, Short(COM_DELTANULL, time));
    fuzz::WriteFile(folder + "/server", server);
}

}  // namespace
}  // namespace zorv

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace zorv;
    fuzz::Start(fuzz::World::Bare, WriteSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zorv;
    if (size == 0) return 0;
    StartMachine(data[0]);
    size_t at = 1;
    fuzz::Guarded([&] {
        while (at + 3 <= size) {
            const int32_t node = data[at];
            const size_t length = std::min<size_t>(data[at + 1] | data[at + 2] << 8, kLargest);
            at += 3;
            const size_t end = std::min(size, at + length);
            net.Deliver(node, std::vector<byte>(data + at, data + end));
            at = end;
            CheckForPacket();
            net.Take();
        }
    });
    StopMachine();
    return 0;
}
