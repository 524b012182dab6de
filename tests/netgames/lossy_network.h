// A network between processes of one test: every machine is a child process that speaks to
// the parent through a socket pair, and the parent carries the packets between them. On the
// way it loses, delays (and so reorders), repeats and damages them as a bad network would.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "net/transport.h"

namespace zorv::test {

// What the network does to every packet: of the set-up, the clock synchronisation and play.
struct Faults {
    double lose = 0.2;
    double damage = 0.05;       // of those that arrive: one bit flipped, so the CRC fails
    double repeat = 0.05;       // of those that arrive: a second copy follows
    int32_t maxdelayus = 2000;  // some three tics of the machines' clocks
    // The first copies of the game start and of the clock start that reach each machine are
    // lost, whatever the chance says.
    int32_t losestarts = 0;
};

// The machines' end of the network, inside a child. Frames are a 16-bit node (little endian)
// then the packet with its CRC. A playing server hands the packets for its own player back to
// itself, as the real transport does.
class HubTransport final : public Transport {
public:
    // player: a client's player number; -1 on a server. playing: the server is player 0.
    HubTransport(int fd, int32_t player, int32_t players, bool playing);
    void Start(zorvcom_t& block) override;
    void Send(const zorvcom_t& block) override;
    bool Receive(zorvcom_t& block) override;
    // Called with each packet sent, before it leaves.
    std::function<void(const byte* pkt, int32_t length)> onsend;

private:
    int fd;
    int32_t player, players;
    bool playing;
    std::vector<std::vector<byte>> pending;  // a playing server's own packets
};

class LossyNetwork {
public:
    // server: the machine that serves (index 0). players[p]: the machine of player p.
    explicit LossyNetwork(uint32_t seed, Faults faults);
    ~LossyNetwork();
    // A new machine: returns the child's end of its socket pair (the parent keeps the other).
    int AddMachine();
    void SetPlayerMachine(int32_t player, int32_t machine) { playermachine.at(player) = machine; }
    void SetPid(int32_t machine, pid_t pid);
    // Carries packets until every machine in `waitfor` has ended or `seconds` have passed; then
    // ends the rest. The status of each machine (as waitpid gives it; -1 when it had to be
    // ended) is kept.
    void Run(const std::vector<int32_t>& waitfor, int32_t seconds);
    int Status(int32_t machine) const { return machines.at(machine).status; }
    bool TimedOut() const { return timedout; }
    // Packets that the network carried, lost, damaged and repeated; start packets it lost.
    int64_t lost = 0, damaged = 0, repeated = 0, carried = 0, startslost = 0;

private:
    struct Machine {
        int fd = -1;
        pid_t pid = -1;
        bool ended = false;
        int status = -1;
    };
    struct InFlight {
        int64_t due;  // microseconds
        int32_t machine;
        std::vector<byte> frame;
    };
    void Carry(int32_t from, const byte* frame, int32_t length);
    void Post(int32_t machine, int32_t source, std::vector<byte> pkt);
    void Reap();

    uint32_t random;
    Faults faults;
    std::vector<Machine> machines;
    std::vector<int32_t> playermachine;
    std::vector<InFlight> flight;
    std::map<std::pair<int32_t, byte>, int32_t> starts;  // by machine and type: copies so far
    bool timedout = false;
    double Chance();
};

}  // namespace zorv::test
