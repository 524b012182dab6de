/*
 * Joins the processes of a test game through socket pairs and spoils the traffic between them on
 * the way. In a child, HubTransport puts a node number before each packet and sends it to the
 * parent. There, Run reads the frames, Carry works out the receiving machine, and Post loses,
 * damages, delays or repeats the packet before it enters `flight`; Run delivers it when it is due.
 * Machine 0 is the server. All machines must be added, and their process ids and player numbers
 * set, before Run starts.
 */
#include "netgames/lossy_network.h"

#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>

#include "net/commands.h"

namespace zorv::test {
namespace {

// Two bytes of node number and a full packet. Receive reads into one byte more, so that a longer
// datagram shows by its length instead of passing as cut off.
constexpr int32_t kMaxFrame = 2 + MAXCOMBUFFERSIZE;

// Microseconds of a clock that is not set back, as due times and the deadline are compared with
// it.
int64_t Now() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The node goes in low byte first: node 3 with a 10-byte packet gives 12 bytes, starting 3, 0.
std::vector<byte> Frame(int32_t node, const byte* pkt, int32_t length) {
    std::vector<byte> frame(2 + static_cast<size_t>(length));
    frame[0] = static_cast<byte>(node & 0xFF);
    frame[1] = static_cast<byte>((node >> 8) & 0xFF);
    std::memcpy(frame.data() + 2, pkt, static_cast<size_t>(length));
    return frame;
}

}  // namespace

HubTransport::HubTransport(int fd, int32_t player, int32_t players, bool playing)
    : fd(fd), player(player), players(players), playing(playing) {}

void HubTransport::Start(zorvcom_t& block) {
    if (block.client) {
        block.consoleplayer = static_cast<int16_t>(player + 1);
        block.numplayers = static_cast<int16_t>(players);
    }
}

// The hook sees the packet without its two CRC bytes, while the frame carries them, so that damage
// on the way can be detected.
void HubTransport::Send(const zorvcom_t& block) {
    if (onsend) onsend(block.data, block.datalength - 2);
    // Node 1 is player 0, who sits at a playing server itself. Such packets wait in `pending` as
    // if from player 0 and meet none of the network's faults.
    if (block.client == 0 && playing && block.remotenode == 1) {
        pending.emplace_back(Frame(0, block.data, block.datalength));
        return;
    }
    std::vector<byte> frame = Frame(block.remotenode, block.data, block.datalength);
    // The parent may be gone at the very end; a lost packet is all that costs.
    (void)send(fd, frame.data(), frame.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
}

bool HubTransport::Receive(zorvcom_t& block) {
    std::vector<byte> frame;
    if (!pending.empty()) {
        frame = std::move(pending.front());
        pending.erase(pending.begin());
    } else {
        byte buf[kMaxFrame + 1];
        ssize_t n = recv(fd, buf, sizeof buf, MSG_DONTWAIT);
        // An empty socket gives -1 and ends here too; the call does not wait.
        if (n < 2 || n > kMaxFrame) return false;
        frame.assign(buf, buf + n);
    }
    std::memcpy(block.data, frame.data() + 2, frame.size() - 2);
    block.datalength = static_cast<int16_t>(frame.size() - 2);
    block.remotenode = static_cast<int16_t>(frame[0] | (frame[1] << 8));
    return true;
}

// The seed fixes the sequence of random numbers, but packets draw from it in the order they
// arrive, so the timing of the processes still decides which packet is hit.
LossyNetwork::LossyNetwork(uint32_t seed, Faults faults)
    : random(seed), faults(faults), playermachine(MAXPLAYERS, -1) {}

LossyNetwork::~LossyNetwork() {
    for (Machine& m : machines) {
        if (m.pid > 0 && !m.ended) {
            kill(m.pid, SIGKILL);
            waitpid(m.pid, nullptr, 0);
        }
        if (m.fd >= 0) close(m.fd);
    }
}

// The upper 24 bits of the state make a value from 0 up to but not including 1. A fault rate of 0
// therefore does not strike, and a rate of 1 strikes each time. From state 0 the first value is
// about 0.236.
double LossyNetwork::Chance() {
    random = random * 1664525u + 1013904223u;
    return (random >> 8) / double(1u << 24);
}

// Returns the child's end of the pair, which the caller owns, or -1 on failure; the parent's end
// is kept in the machine. Datagram sockets keep each frame whole. The index of a machine is its
// place in the order of adding, so the server has to be added first.
int LossyNetwork::AddMachine() {
    int pair[2];
    if (socketpair(AF_UNIX, SOCK_DGRAM, 0, pair) != 0) return -1;
    int size = 1 << 20;
    for (int fd : pair) {
        setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &size, sizeof size);
        setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
    }
    Machine m;
    m.fd = pair[0];
    machines.push_back(m);
    return pair[1];
}

void LossyNetwork::SetPid(int32_t machine, pid_t pid) {
    machines.at(machine).pid = pid;
}

void LossyNetwork::Post(int32_t machine, int32_t source, std::vector<byte> pkt) {
    int64_t due = Now();
    carried++;
    // Counted for each machine and type apart: with losestarts at 2, each machine misses its first
    // two game starts and its first two clock starts, whatever the random numbers say.
    if (!pkt.empty() && (pkt[0] == COM_GAMEPLAY || pkt[0] == COM_START) &&
        starts[{machine, pkt[0]}]++ < faults.losestarts) {
        lost++;
        startslost++;
        return;
    }
    if (Chance() < faults.lose) {
        lost++;
        return;
    }
    if (Chance() < faults.damage && !pkt.empty()) {
        damaged++;
        size_t at = static_cast<size_t>(Chance() * pkt.size()) % pkt.size();
        // One flipped bit, which may fall in the CRC bytes as well as in the data.
        pkt[at] ^= static_cast<byte>(1u << static_cast<int>(Chance() * 8));
    }
    // Each packet has a delay of its own, so a later one can overtake an earlier one.
    due += static_cast<int64_t>(Chance() * faults.maxdelayus);
    if (Chance() < faults.repeat) {
        repeated++;
        // The copy carries the same damage and comes no earlier than the first. With maxdelayus
        // 10000 and draws of 0.5 and 0.25 for the delays, the packet is due after 5000
        // microseconds and the copy after 7500.
        flight.push_back({due + static_cast<int64_t>(Chance() * faults.maxdelayus), machine,
                          Frame(source, pkt.data(), static_cast<int32_t>(pkt.size()))});
    }
    flight.push_back({due, machine, Frame(source, pkt.data(), static_cast<int32_t>(pkt.size()))});
}

// A server's packet to node p + 1 goes to player p, from node 1; a client's goes to the
// server, from the client's player number.
void LossyNetwork::Carry(int32_t from, const byte* frame, int32_t length) {
    // A frame needs its node number and at least one byte of packet.
    if (length < 3) return;
    int32_t node = static_cast<int16_t>(frame[0] | (frame[1] << 8));
    std::vector<byte> pkt(frame + 2, frame + length);
    if (from == 0) {
        int32_t p = node - 1;
        // A packet for a player without a machine goes nowhere and is not counted as carried or
        // lost.
        if (p < 0 || p >= MAXPLAYERS || playermachine[p] < 0) return;
        Post(playermachine[p], 1, std::move(pkt));
        return;
    }
    // The place of the sending machine in playermachine is its player number, which the server
    // sees as the source.
    auto it = std::find(playermachine.begin(), playermachine.end(), from);
    if (it == playermachine.end() || node != 1) return;
    Post(0, static_cast<int32_t>(it - playermachine.begin()), std::move(pkt));
}

void LossyNetwork::Reap() {
    for (Machine& m : machines) {
        if (m.pid <= 0 || m.ended) continue;
        int status = 0;
        // WNOHANG returns 0 for a process still running. One that has ended is marked, because its
        // process id may be used again and must not be signalled later.
        if (waitpid(m.pid, &status, WNOHANG) == m.pid) {
            m.ended = true;
            m.status = status;
        }
    }
}

// Returns when each machine in `waitfor` has ended or the time is up, then kills the rest. An
// empty `waitfor` counts as done at once.
void LossyNetwork::Run(const std::vector<int32_t>& waitfor, int32_t seconds) {
    const int64_t deadline = Now() + int64_t{seconds} * 1000000;
    std::vector<pollfd> fds(machines.size());
    byte buf[kMaxFrame + 1];
    for (;;) {
        Reap();
        bool done = std::all_of(waitfor.begin(), waitfor.end(),
                                [&](int32_t m) { return machines[m].ended; });
        if (done) break;
        int64_t now = Now();
        if (now > deadline) {
            timedout = true;
            break;
        }
        // Deliver what is due, in order of arrival time.
        std::stable_sort(flight.begin(), flight.end(),
                         [](const InFlight& a, const InFlight& b) { return a.due < b.due; });
        // The sort is stable, so packets due at the same moment keep the order in which they were
        // posted. Those for a machine that has ended are dropped.
        size_t sent = 0;
        while (sent < flight.size() && flight[sent].due <= now) {
            const InFlight& f = flight[sent++];
            if (!machines[f.machine].ended)
                (void)send(machines[f.machine].fd, f.frame.data(), f.frame.size(),
                           MSG_DONTWAIT | MSG_NOSIGNAL);
        }
        flight.erase(flight.begin(), flight.begin() + static_cast<std::ptrdiff_t>(sent));
        for (size_t i = 0; i < machines.size(); i++) fds[i] = {machines[i].fd, POLLIN, 0};
        // Whole milliseconds until the next packet is due, at most 5, so that ended processes and
        // the deadline are noticed in good time: 2700 microseconds give 2, and 900 give 0.
        int wait =
            flight.empty()
                ? 5
                : static_cast<int>(std::clamp<int64_t>((flight.front().due - now) / 1000, 0, 5));
        if (poll(fds.data(), fds.size(), wait) <= 0) continue;
        for (size_t i = 0; i < machines.size(); i++) {
            if (!(fds[i].revents & POLLIN)) continue;
            // Empties the socket before going on, since one wake-up can stand for many frames.
            for (;;) {
                ssize_t n = recv(machines[i].fd, buf, sizeof buf, MSG_DONTWAIT);
                if (n < 0) break;
                Carry(static_cast<int32_t>(i), buf, static_cast<int32_t>(n));
            }
        }
    }
    for (Machine& m : machines) {
        if (m.pid > 0 && !m.ended) {
            kill(m.pid, SIGKILL);
            waitpid(m.pid, nullptr, 0);
            m.ended = true;
            // Marks a machine that was stopped here and did not end by itself.
            m.status = -1;
        }
    }
}

}  // namespace zorv::test
