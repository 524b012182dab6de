/*
 * Brings the machines of a network game together over UDP and then moves the staged packets
 * between them. InitZorvNET reads the command line, makes the shared block and calls Start, which
 * blocks until a server has its players or a client has been welcomed; sending and receiving come
 * after that. A server keeps a table of joined machines by player number, while a client knows one
 * address and one token. Both directions use the same block, so a received packet overwrites
 * whatever was staged in it. A lost data packet is not sent again at this level.
 */
#include <strings.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "actors/actor.h"
#include "base/errors.h"
#include "net/commands.h"
#include "net/transport.h"
#include "platform/platform.h"

namespace zorv {

zorvcom_t* zorvcom;

namespace {

using platform::NetAddress;

Transport* transport;

// Datagrams between the machines start with one of these. A joining machine names itself with
// a random nonce; the server answers with its player number and a random token, and from then
// on every data datagram in either direction carries that token.
enum : byte { DG_JOIN = 'J', DG_WELCOME = 'W', DG_FULL = 'F', DG_DATA = 'D' };
constexpr int32_t JOINSIZE = 5;
// Type, player number + 1, player count, then token and nonce of four bytes each: 1 + 1 + 1 + 4 +
// 4 = 11.
constexpr int32_t WELCOMESIZE = 11;
constexpr int32_t DATAHEAD = 5;
// With JOINWAIT this gives the server about 10 seconds (40 x 250 ms) to answer before the client
// gives up.
constexpr int32_t JOINTRIES = 40;  // a quarter of a second apart
constexpr auto JOINWAIT = std::chrono::milliseconds(250);

// Lowest byte first whatever the machine's own order, so both ends agree: 0x12345678 is stored as
// 78 56 34 12.
void Put32(byte* at, uint32_t v) {
    for (int i = 0; i < 4; i++) at[i] = static_cast<byte>(v >> (8 * i));
}

uint32_t Get32(const byte* at) {
    return at[0] | (at[1] << 8) | (at[2] << 16) | (static_cast<uint32_t>(at[3]) << 24);
}

std::string AddressText(const NetAddress& a) {
    char text[32];
    std::snprintf(text, sizeof text, "%u.%u.%u.%u:%u", a.host >> 24, (a.host >> 16) & 255,
                  (a.host >> 8) & 255, a.host & 255, a.port);
    return text;
}

// The words of the command line that the network reads.
struct NetWords {
    bool server = false;
    bool standalone = false;
    bool voice = false;
    int32_t players = 2;
    const char* connect = nullptr;
    int32_t port = DEFAULTPORT;
    const char* bind = nullptr;
};

// Ignores case and skips one leading character that is not a letter, so port, -port and /PORT all
// match "port", while --port does not, as one dash remains. An empty word is not stepped over,
// since that would pass its terminator.
bool Is(const char* word, const char* name) {
    if (*word != '\0' && !((*word | 32) >= 'a' && (*word | 32) <= 'z')) word++;
    return strcasecmp(word, name) == 0;
}

// The whole text must be the number: an empty text and 12x are both refused. strtol turns a number
// too large for long into the largest long, which the range check then refuses.
int32_t NumberWord(const char* text, const char* what, int32_t low, int32_t high) {
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || v < low || v > high)
        Error("The %s must be a number from %d to %d, not \"%s\"\n", what, low, high, text);
    return static_cast<int32_t>(v);
}

// The value after a word is never itself taken as a word.
NetWords ReadNetWords() {
    NetWords w;
    for (int i = 1; i < _argc; i++) {
        const char* word = _argv[i];
        bool last = i + 1 >= _argc;
        if (Is(word, "server")) {
            w.server = true;
        } else if (Is(word, "standalone")) {
            w.standalone = true;
        } else if (Is(word, "rizavedadudidi")) {
            w.voice = true;
        } else if (Is(word, "players") && !last) {
            w.players = NumberWord(_argv[++i], "number of players", 1, MAXPLAYERS);
        } else if (Is(word, "port") && !last) {
            w.port = NumberWord(_argv[++i], "port", 1, 65535);
        } else if (Is(word, "connect") && !last) {
            // Stepping i over the value keeps a host that is named server from also turning this
            // machine into a server.
            w.connect = _argv[++i];
        } else if (Is(word, "bind") && !last) {
            w.bind = _argv[++i];
        }
    }
    return w;
}

// One socket serves either role, and serving decides how packets are addressed and checked. On a
// server, node n is nodes[n - 1] and player n - 1; a playing server's own player is node 1.
class UdpTransport final : public Transport {
public:
    UdpTransport(const NetWords& words) : words(words) {}
    ~UdpTransport() override { platform::CloseSocket(sock); }

    void Start(zorvcom_t& block) override {
        if (block.client == 0)
            StartServer(block);
        else
            StartClient(block);
    }

    void Send(const zorvcom_t& block) override {
        std::vector<byte> dg(DATAHEAD + static_cast<size_t>(block.datalength));
        dg[0] = DG_DATA;
        std::memcpy(dg.data() + DATAHEAD, block.data, static_cast<size_t>(block.datalength));
        if (!serving) {
            Put32(dg.data() + 1, token);
            platform::SendDatagram(sock, serveraddress, dg.data(), static_cast<int>(dg.size()));
            return;
        }
        int32_t node = block.remotenode;
        if (node == 1 && playing) {
            // A playing server's own player: its packets come straight back to it.
            pending.push_back({0, {dg.begin() + DATAHEAD, dg.end()}});
            return;
        }
        if (node < 1 || node > static_cast<int32_t>(nodes.size()) || !nodes[node - 1].joined)
            return;
        Put32(dg.data() + 1, nodes[node - 1].token);
        platform::SendDatagram(sock, nodes[node - 1].address, dg.data(),
                               static_cast<int>(dg.size()));
    }

    bool Receive(zorvcom_t& block) override {
        if (!pending.empty()) {
            Deliver(block, pending.front().second, pending.front().first);
            pending.pop_front();
            return true;
        }
        // One byte more than the largest valid datagram (5 + 2048), so that an oversized one is
        // seen as such and not cut to a valid length.
        byte buf[DATAHEAD + MAXCOMBUFFERSIZE + 1];
        // A rejected datagram must not end the search: false tells the caller that nothing waits,
        // and good packets may be queued behind a bad one.
        for (;;) {
            NetAddress from;
            int n = platform::ReceiveDatagram(sock, from, buf, sizeof buf);
            if (n < 0) return false;
            if (n > DATAHEAD + MAXCOMBUFFERSIZE) continue;
            if (serving) {
                if (n == JOINSIZE && buf[0] == DG_JOIN) {
                    Admit(from, Get32(buf + 1), block);
                    continue;
                }
                int32_t node = NodeOf(from, n, buf);
                if (node < 0) continue;
                Deliver(block, {buf + DATAHEAD, buf + n}, node - 1);
                return true;
            }
            if (!(from == serveraddress) || n < DATAHEAD || buf[0] != DG_DATA ||
                Get32(buf + 1) != token)
                continue;
            Deliver(block, {buf + DATAHEAD, buf + n}, 1);
            return true;
        }
    }

private:
    struct Node {
        NetAddress address;
        uint32_t nonce = 0;
        uint32_t token = 0;
        bool joined = false;
    };

    // Copies without a length check, so bytes must fit in block.data. Receive and StartServer
    // discard longer datagrams before they get here.
    static void Deliver(zorvcom_t& block, const std::vector<byte>& bytes, int32_t source) {
        std::memcpy(block.data, bytes.data(), bytes.size());
        block.datalength = static_cast<int16_t>(bytes.size());
        block.remotenode = static_cast<int16_t>(source);
    }

    // The node of a data datagram from a machine that joined, with its own token; or -1.
    int32_t NodeOf(const NetAddress& from, int n, const byte* buf) const {
        // The length has to be checked before Get32 reads the four token bytes. The result is the
        // player number + 1, so player 0 gives 1.
        if (n < DATAHEAD || buf[0] != DG_DATA) return -1;
        for (size_t i = 0; i < nodes.size(); i++)
            if (nodes[i].joined && nodes[i].address == from && nodes[i].token == Get32(buf + 1))
                return static_cast<int32_t>(i) + 1;
        return -1;
    }

    void Welcome(const Node& node, int32_t number, const zorvcom_t& block) {
        byte dg[WELCOMESIZE];
        dg[0] = DG_WELCOME;
        dg[1] = static_cast<byte>(number);
        dg[2] = static_cast<byte>(block.numplayers);
        Put32(dg + 3, node.token);
        Put32(dg + 7, node.nonce);
        platform::SendDatagram(sock, node.address, dg, WELCOMESIZE);
    }

    // A join request: a machine already admitted gets its welcome again, a new one the next free
    // player number, and any other once the game is full.
    void Admit(const NetAddress& from, uint32_t nonce, const zorvcom_t& block) {
        // A client repeats its request until a welcome reaches it. Without this search, one lost
        // welcome would make the next request take a second slot.
        for (size_t i = 0; i < nodes.size(); i++) {
            if (nodes[i].joined && nodes[i].address == from && nodes[i].nonce == nonce) {
                Welcome(nodes[i], static_cast<int32_t>(i) + 1, block);
                return;
            }
        }
        // Slot 0 of a playing server belongs to its own player and stays unjoined; Send would loop
        // back packets meant for a machine admitted there.
        for (size_t i = playing ? 1 : 0; i < nodes.size(); i++) {
            if (nodes[i].joined) continue;
            nodes[i] = {from, nonce, static_cast<uint32_t>(random()), true};
            Welcome(nodes[i], static_cast<int32_t>(i) + 1, block);
            std::printf("Player %d joined from %s\n", static_cast<int>(i),
                        AddressText(from).c_str());
            std::fflush(stdout);
            return;
        }
        byte dg[JOINSIZE] = {DG_FULL};
        Put32(dg + 1, nonce);
        platform::SendDatagram(sock, from, dg, JOINSIZE);
    }

    void StartServer(zorvcom_t& block) {
        serving = true;
        playing = block.consoleplayer != 0;
        NetAddress here{0, static_cast<uint16_t>(words.port)};
        if (words.bind != nullptr && !platform::ResolveHost(words.bind, here))
            Error("Unknown address to bind: %s\n", words.bind);
        sock = platform::OpenSocket(here);
        if (sock < 0) Error("Could not open port %d: it is in use or not allowed\n", words.port);
        nodes.assign(static_cast<size_t>(block.numplayers), Node{});
        // Slot 0 of a playing server is not counted as joined: of 4 players it waits for 3, a
        // standalone server for all 4. A playing server with 1 player starts at once.
        int32_t waiting = block.numplayers - (playing ? 1 : 0);
        std::printf("Waiting on port %d for %d player%s\n", words.port, waiting,
                    waiting == 1 ? "" : "s");
        std::fflush(stdout);
        // Runs until the last slot is filled, with no time limit. It sleeps only when the socket
        // gave nothing, so a burst of datagrams is read without pauses.
        for (;;) {
            int32_t joined = 0;
            for (const Node& n : nodes) joined += n.joined;
            if (joined == waiting) break;
            byte buf[DATAHEAD + MAXCOMBUFFERSIZE + 1];
            NetAddress from;
            int n = platform::ReceiveDatagram(sock, from, buf, sizeof buf);
            int32_t node = n < 0 ? -1 : NodeOf(from, n, buf);
            if (n == JOINSIZE && buf[0] == DG_JOIN)
                Admit(from, Get32(buf + 1), block);
            else if (node > 0 && n <= DATAHEAD + MAXCOMBUFFERSIZE)
                // The players who are in may already speak; what they say waits for the game.
                pending.push_back({node - 1, {buf + DATAHEAD, buf + n}});
            else if (n < 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::printf("All %d players are in\n", block.numplayers);
        std::fflush(stdout);
    }

    void StartClient(zorvcom_t& block) {
        if (words.connect == nullptr) Error("No server given: use connect HOST\n");
        if (!platform::ResolveHost(words.connect, serveraddress))
            Error("Unknown host: %s\n", words.connect);
        serveraddress.port = static_cast<uint16_t>(words.port);
        sock = platform::OpenSocket(NetAddress{});
        if (sock < 0) Error("Could not open a network socket\n");
        // One nonce for all tries, so the server recognises the repeats and a late answer to an
        // earlier try still counts.
        uint32_t nonce = static_cast<uint32_t>(random());
        byte join[JOINSIZE] = {DG_JOIN};
        Put32(join + 1, nonce);
        for (int32_t tries = 0; tries < JOINTRIES; tries++) {
            platform::SendDatagram(sock, serveraddress, join, JOINSIZE);
            std::this_thread::sleep_for(JOINWAIT);
            byte buf[DATAHEAD + MAXCOMBUFFERSIZE + 1];
            NetAddress from;
            int n;
            while ((n = platform::ReceiveDatagram(sock, from, buf, sizeof buf)) >= 0) {
                if (!(from == serveraddress)) continue;
                if (n == JOINSIZE && buf[0] == DG_FULL && Get32(buf + 1) == nonce)
                    Error("The game at %s is full\n", words.connect);
                if (n != WELCOMESIZE || buf[0] != DG_WELCOME || Get32(buf + 7) != nonce) continue;
                // Keeps consoleplayer within 1 to numplayers, and numplayers within MAXPLAYERS.
                // Number 3 of 4 becomes consoleplayer 3 and is printed as player 2, since players
                // count from 0.
                if (buf[2] < 1 || buf[2] > MAXPLAYERS || buf[1] < 1 || buf[1] > buf[2]) continue;
                token = Get32(buf + 3);
                block.consoleplayer = buf[1];
                block.numplayers = buf[2];
                std::printf("Joined %s as player %d of %d\n", words.connect, buf[1] - 1, buf[2]);
                std::fflush(stdout);
                return;
            }
        }
        Error("The server at %s port %d does not answer\n", words.connect, words.port);
    }

    long random() { return static_cast<long>(rng()); }

    NetWords words;
    int sock = -1;
    bool serving = false;
    bool playing = false;
    std::vector<Node> nodes;  // by player number
    NetAddress serveraddress;
    uint32_t token = 0;
    // Packets of this machine's own player, and of players who spoke before everybody was in.
    std::deque<std::pair<int32_t, std::vector<byte>>> pending;
    // Declared before rng, which is seeded from it: members are initialised in the order of
    // declaration.
    std::random_device device;
    std::mt19937 rng{device()};
};

std::unique_ptr<zorvcom_t> block;
std::unique_ptr<Transport> udp;

}  // namespace

// Called before InitZorvNET, this keeps the UDP transport from being opened. Ownership stays with
// the caller, and the object must live as long as packets are moved.
void SetTransport(Transport* t) {
    transport = t;
}

void TransportSend(const zorvcom_t& b) {
    if (transport != nullptr) transport->Send(b);
}

bool TransportReceive(zorvcom_t& b) {
    return transport != nullptr && transport->Receive(b);
}

boolean ComStarted;

// The list has to match the words for which ReadNetWords takes a value; a word missing here would
// have its value read as a switch as well.
bool NetWordTakesValue(const char* word) {
    return Is(word, "players") || Is(word, "port") || Is(word, "connect") || Is(word, "bind");
}

void InitZorvNET() {
    if (ComStarted) return;
    // Set first, so a second call neither replaces the block that zorvcom points to nor starts the
    // transport again.
    ComStarted = true;
    NetWords words = ReadNetWords();
    block = std::make_unique<zorvcom_t>();
    *block = zorvcom_t{};
    zorvcom = block.get();
    zorvcom->gametype = NETWORKGAMETYPE;
    zorvcom->ticstep = 1;
    zorvcom->remotenode = -1;
    if (words.server) {
        zorvcom->consoleplayer = words.standalone ? 0 : 1;
        zorvcom->rizavedadudidi = words.voice ? 1 : 0;
        zorvcom->numplayers = static_cast<int16_t>(words.players);
        zorvcom->client = 0;
    } else {
        zorvcom->client = 1;
    }
    if (transport == nullptr) {
        udp = std::make_unique<UdpTransport>(words);
        transport = udp.get();
    }
    transport->Start(*zorvcom);
    rizavedadudidi = zorvcom->rizavedadudidi && zorvcom->ticstep == 1;
    if (!quiet) {
        if (rizavedadudidi) std::printf("ZORVNET: LIVE RizaveDadudidi Enabled\n");
        std::printf("ZORVNET: consoleplayer=%ld\n", static_cast<long>(zorvcom->consoleplayer));
    }
}

}  // namespace zorv
