/*
 * Brings the machines of a multiplayer game to one agreed game and one common clock. Players
 * repeat their description until the game's description arrives, then repeat an acknowledgement
 * until the start comes; the describing machine sends the start once everyone has acknowledged.
 * ComSetTime belongs after that exchange: the master corrects each slave's clock in turn, then
 * sends a clock start from which all count the same hold. Packets may be lost, so flags record who
 * is still owed a start and the later loops resend from them. A standalone server relays the
 * descriptions but leads the clock exchange itself.
 */
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <vector>

#include "actors/actor.h"
#include "actors/damage.h"
#include "base/bytes.h"
#include "base/errors.h"
#include "base/random.h"
#include "battle/battle.h"
#include "battle/teams.h"
#include "input/clock.h"
#include "net/commands.h"
#include "net/game_kind.h"
#include "net/game_setup.h"
#include "net/packets.h"
#include "net/server.h"
#include "net/transport.h"
#include "net/upcalls.h"
#include "platform/platform.h"
#include "player/player_state.h"
#include "state/game_state.h"
#include "state/settings.h"
#include "world/level_files.h"

namespace zorv {

namespace {

constexpr int32_t SETUPRESEND = 15;
// Longer than SETUPRESEND, so a packet that the other side repeats once more still falls inside
// the flush.
constexpr int32_t SETUPFLUSH = 17;
constexpr int32_t SYNCRESEND = 14;
constexpr int32_t STARTRESEND = 7;
// Tics between the clock start and the end of ComSetTime. It leaves room for the second sending of
// the start, which goes out after STARTRESEND tics.
constexpr int32_t STARTHOLD = 34;
// Lies outside the exchange's phases 0 to 4; the slave turns it into phase 0 before answering.
constexpr int32_t PHASEREQUEST = 6;
constexpr int32_t PHASEWAIT = 99;
// Size of the name field in the packet, terminator included.
constexpr int32_t BATTLEFILENAMELENGTH = 20;
constexpr int32_t MAXVIOLENCE = 3;
constexpr int32_t SYNCEDMESSAGE = 2;

std::array<boolean, MAXPLAYERS> GotPlayersDesc;
std::array<boolean, MAXPLAYERS> PlayersReady;
// Half of the last measured round trip to each player, in tics.
std::array<int32_t, MAXPLAYERS> transittimes;

// Serves both the clock exchange and the clock start. In a COM_START packet the receiver uses
// clocktime alone.
struct syncpackettype {
    byte type = COM_SYNCTIME;
    int32_t phase = 0;
    int32_t clocktime = 0;
    int32_t delta = 0;
};

// One side's state of an exchange. The same pkt is changed in place from phase to phase, so each
// side answers by editing what it last received.
struct synctype {
    int32_t sendtime = 0;
    int32_t deltatime = 0;
    syncpackettype pkt;
};

// A start packet that a slave took while it still waited on its synchronisation.
bool startseen;
// Means something only while startseen is true.
int32_t startclock;

// The starts go again every STARTRESEND tics to each machine (by destination) that has not
// yet shown that it has them: the game start until the machine answers the clock
// synchronisation, the clock start until a command of the machine arrives.
std::array<byte, GAMESTARTSIZE> gamestart;
std::array<boolean, MAXPLAYERS> gamestartowed;
int32_t gamestartsent;
syncpackettype clockstart;
std::array<boolean, MAXPLAYERS> clockstartowed;
int32_t clockstartsent;

// The three numbers start at byte 4, and bytes 1 to 3 stay zero. ReadSync skips the same three
// bytes, so the two must change together.
void WriteSync(const syncpackettype& s, int32_t dest) {
    byte pkt[SYNCPACKETSIZE] = {};
    pkt[0] = s.type;
    std::vector<byte> fields;
    ByteWriter w(fields);
    w.Int32(s.phase);
    w.Int32(s.clocktime);
    w.Int32(s.delta);
    std::copy(fields.begin(), fields.end(), pkt + 4);
    WritePacket(pkt, dest);
}

syncpackettype ReadSync(std::span<const byte> pkt) {
    ByteReader in(pkt);
    syncpackettype s;
    s.type = in.UInt8();
    in.Skip(3);
    s.phase = in.Int32();
    s.clocktime = in.Int32();
    s.delta = in.Int32();
    return s;
}

bool PeerGame() {
    return modemgame && !networkgame;
}

// In a peer game player 0 leads the clock exchange; in a network game it is the server, whoever
// described the game.
bool Master() {
    return networkgame ? IsServer : consoleplayer == 0;
}

// Each in-game player that a server writes to.
template <typename F>
void EachInGame(F f) {
    for (int32_t p = 0; p < numplayers; p++)
        if (PlayerStatus[p] == player_ingame) f(p);
}

// A received packet of the set-up: its bytes, or empty when nothing usable arrived. A machine
// that speaks in the clock synchronisation has the game start.
std::span<const byte> NextPacket(int32_t& src) {
    if (!ReadPacket()) return {};
    src = zorvcom->remotenode;
    if (badpacket || ZORVpacketlength < 1) return {};
    std::span<const byte> pkt(ZORVpacket, static_cast<size_t>(ZORVpacketlength));
    // The handlers read fields at fixed offsets, so a packet whose length does not fit its type is
    // dropped before any of them sees it.
    if (MeasuredPacketLength(pkt) != ZORVpacketlength) return {};
    if (pkt[0] == COM_SYNCTIME && src >= 0 && src < MAXPLAYERS) gamestartowed[src] = 0;
    return pkt;
}

// Keeps a copy of the packet, since ResendGameStart runs long after the caller's buffer is gone.
void WriteGameStart(std::span<const byte> pkt, int32_t dest) {
    std::copy_n(pkt.begin(), GAMESTARTSIZE, gamestart.begin());
    // A playing server's own player has it at once.
    gamestartowed[dest] = !(IsServer && !standalone && dest == consoleplayer);
    gamestartsent = GetTicCount();
    WritePacket(pkt, dest);
}

void ResendGameStart() {
    // One timestamp serves all destinations, so every machine still owed the start gets it in the
    // same round.
    if (GetTicCount() - gamestartsent < STARTRESEND) return;
    gamestartsent = GetTicCount();
    for (int32_t dest = 0; dest < MAXPLAYERS; dest++)
        if (gamestartowed[dest]) WritePacket(gamestart, dest);
}

// Refuses separators, drive colons and the two dot names, so a name that came over the net cannot
// point into another directory. An empty name passes.
bool BareFileName(const char* name) {
    if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) return false;
    for (const char* c = name; *c != '\0'; c++)
        if (*c == '/' || *c == '\\' || *c == ':') return false;
    return true;
}

// The 11-byte description at `at`; false when out of range.
bool ReadDescription(std::span<const byte> at, playertype& into) {
    // Both bytes are checked before anything is stored, so a refused description leaves the target
    // as it was.
    if (at[0] >= NUMCHARACTERS || at[1] >= NUMPLAYERCOLORS) return false;
    into.player = at[0];
    into.uniformcolor = at[1];
    std::memcpy(into.codename, at.data() + 2, sizeof into.codename - 1);
    into.codename[sizeof into.codename - 1] = '\0';
    return true;
}

// Writes one byte of character, one of colour and nine of name, the 11 bytes that ReadDescription
// takes apart.
void WriteDescription(std::span<byte> at, const playertype& from) {
    at[0] = from.player;
    at[1] = static_cast<byte>(from.uniformcolor);
    std::memcpy(at.data() + 2, from.codename, 9);
}

// Advances the exchange on a reply; true when the slave's clock is set.
bool MasterPhaseHandler(synctype& sync) {
    // On entry pkt holds the slave's reply and deltatime the round trip; on return pkt is the next
    // packet to send. Half the round trip stands for the one-way delay.
    int32_t now = GetTicCount();
    bool done = false;
    syncpackettype& s = sync.pkt;
    switch (s.phase) {
        // The slave will read this about half a round trip from now, so it gets the time the
        // master's clock should show then: at tic 200 with a round trip of 6 it is sent 203.
        case 0:
            s.phase = 1;
            s.clocktime = now + sync.deltatime / 2;
            break;
        // Asks for a reading of the slave's clock, now that it has been set roughly.
        case 1:
            s.phase = 2;
            break;
        // The slave's reading is advanced by the trip back and compared with the master's clock. A
        // reading of 108, a round trip of 6 and a master clock of 110 give 108 + 3 - 110 = 1: the
        // slave runs one tic ahead and will subtract 1.
        case 2:
            s.phase = 3;
            s.delta = s.clocktime + sync.deltatime / 2 - now;
            break;
        // Measures again after the first correction, so delta now holds what error remains. Phase
        // 4 is the last packet and gets no reply.
        case 3:
            s.phase = 4;
            s.delta = s.clocktime + sync.deltatime / 2 - now;
            sync.sendtime = s.clocktime = now + 15;
            done = true;
            break;
        default:
            break;
    }
    return done;
}

void SendSyncPacket(synctype& sync, int32_t dest) {
    sync.pkt.type = COM_SYNCTIME;
    // Stamped on each sending, resends included, because the round trip is counted from here.
    sync.sendtime = GetTicCount();
    WriteSync(sync.pkt, dest);
}

// The master's half: asks the slave to start, then answers each of its replies with the next
// phase until the slave's clock has been set twice from the measured offset.
void InitialMasterSync(synctype& sync, int32_t client) {
    if (networkgame) {
        // Players are synchronised in rising order, so those above this client still have to wait.
        // Their slave loop drops PHASEWAIT without answering.
        for (int32_t p = client + 1; p < numplayers; p++) {
            if (PlayerStatus[p] != player_ingame || (IsServer && !standalone && p == consoleplayer))
                continue;
            syncpackettype wait;
            wait.phase = PHASEWAIT;
            wait.clocktime = client;
            WriteSync(wait, p);
        }
    }
    sync.pkt.phase = PHASEREQUEST;
    // Dated far enough back that the first pass of the loop sends the request at once: the
    // difference is 15, and more than 14 is needed.
    sync.sendtime = GetTicCount() - SYNCRESEND - 1;
    for (;;) {
        AbortCheck("Initial sync aborted as master");
        // The slave may not have left the set-up yet because its game start was lost; without this
        // resend it would never answer the request.
        ResendGameStart();
        if (GetTicCount() - sync.sendtime > SYNCRESEND) SendSyncPacket(sync, client);
        int32_t src = -1;
        std::span<const byte> pkt = NextPacket(src);
        if (pkt.empty() || src != client || pkt[0] != COM_SYNCTIME) {
            if (pkt.empty()) platform::Sleep(1);
            continue;
        }
        syncpackettype reply = ReadSync(pkt);
        // A reply echoes the phase it answers; the request to start is answered by phase 0.
        int32_t answered = sync.pkt.phase == PHASEREQUEST ? 0 : sync.pkt.phase;
        // Drops late or doubled replies to a phase already passed, which would otherwise advance
        // the exchange twice.
        if (reply.phase != answered) continue;
        sync.deltatime = GetTicCount() - sync.sendtime;
        SetTransitTime(client, sync.deltatime / 2);
        sync.pkt.phase = reply.phase;
        // MasterPhaseHandler computes the offset from the slave's clock reading, so the reply's
        // value must be in place before it runs.
        sync.pkt.clocktime = reply.clocktime;
        bool done = MasterPhaseHandler(sync);
        SendSyncPacket(sync, client);
        if (done) return;
    }
}

// The slave's half: answers each phase the master sends; phase 4 (or the start packet, when the
// last phase was lost) ends it.
bool SlavePhaseHandler(synctype& sync) {
    syncpackettype& s = sync.pkt;
    switch (s.phase) {
        // Sets the clock outright; the later phases only shift it by the measured offset.
        case 1:
            ISR_SetTime(s.clocktime);
            return false;
        case 2:
            s.clocktime = GetTicCount();
            return false;
        case 3:
            // The clock is read again after the shift, so the master's next measurement sees the
            // corrected time. With a delta of 1 a clock at 111 becomes 110 and 110 is reported.
            ISR_SetTime(GetTicCount() - s.delta);
            s.clocktime = GetTicCount();
            return false;
        case 4:
            ISR_SetTime(GetTicCount() - s.delta);
            sync.sendtime = s.clocktime;
            return true;
        default:
            return false;
    }
}

void InitialSlaveSync(synctype& sync) {
    int32_t lastphase = -1;
    for (;;) {
        AbortCheck("Initial sync aborted as slave");
        // A slave can owe a game start too: a player that described the game through a server sent
        // the start there, and repeats it until the server speaks in the exchange.
        ResendGameStart();
        int32_t src = -1;
        std::span<const byte> pkt = NextPacket(src);
        if (pkt.empty()) {
            platform::Sleep(1);
            continue;
        }
        if (src != server) continue;
        // From phase 3 on the clock has had its first offset correction, so a start can stand in
        // for a lost phase 4; only the second, finer correction is then missed. An earlier start
        // is ignored. ComSetTime picks up the stored clock, since this packet is consumed here.
        if (pkt[0] == COM_START && lastphase >= 3) {
            startseen = true;
            startclock = ReadSync(pkt).clocktime;
            return;
        }
        if (pkt[0] != COM_SYNCTIME) continue;
        syncpackettype s = ReadSync(pkt);
        if (s.phase == PHASEWAIT) continue;
        // The request becomes phase 0, which changes no clock and is simply echoed, giving the
        // master its first round trip.
        if (s.phase == PHASEREQUEST) s.phase = 0;
        // A late copy of a phase already passed is dropped.
        if (s.phase < 0 || s.phase > 4 || s.phase < lastphase) continue;
        // A repeated phase is answered again without being applied twice; the answers to 2 and
        // 3 carry the clock as it is now.
        bool again = s.phase == lastphase;
        sync.pkt = s;
        bool done = again ? s.phase == 4 : SlavePhaseHandler(sync);
        lastphase = s.phase;
        if (done) return;
        if (again && (s.phase == 2 || s.phase == 3)) sync.pkt.clocktime = GetTicCount();
        WriteSync(sync.pkt, server);
    }
}

// The client matters to the master alone; a slave always talks to `server`.
void SyncTime(int32_t client) {
    synctype sync;
    if (Master())
        InitialMasterSync(sync, client);
    else
        InitialSlaveSync(sync);
}

}  // namespace

void ResendClockStart() {
    // Nothing goes out before the command clock has started, because the test for a player's
    // commands below compares against its start time.
    if (!controlupdatestarted || GetTicCount() - clockstartsent < STARTRESEND) return;
    clockstartsent = GetTicCount();
    for (int32_t p = 0; p < MAXPLAYERS; p++) {
        if (!clockstartowed[p]) continue;
        // A player who has left, or whose latest command is no older than the start of play, needs
        // the packet no more.
        if (PlayerStatus[p] != player_ingame || LastCommandTime[p] >= controlupdatestartedtime)
            clockstartowed[p] = 0;
        else
            WriteSync(clockstart, p);
    }
}

void SetTransitTime(int32_t client, int32_t time) {
    // The client indexes the table directly and must lie in 0 to MAXPLAYERS - 1.
    transittimes[client] = time;
}

int32_t GetTransitTime(int32_t client) {
    return transittimes[client];
}

// Fixed layout: player, violence, product, four bytes of version, then the description from byte
// 8. SetPlayerDescription reads the same offsets.
void SendPlayerDescription() {
    byte pkt[GAMEPLAYERSIZE] = {COM_GAMEDESC};
    pkt[1] = static_cast<byte>(consoleplayer);
    pkt[2] = static_cast<byte>(gamestate.violence);
    pkt[3] = GAMEPRODUCT;
    std::vector<byte> v;
    ByteWriter w(v);
    w.UInt32(gamestate.Version);
    std::copy(v.begin(), v.end(), pkt + 4);
    WriteDescription(std::span<byte>(pkt + 8, PLAYERDESCSIZE), *locplayerstate);
    WritePacket(pkt, server);
}

// The order and widths of the fields must match SetGameDescription exactly, padding included. Each
// call builds the packet afresh, so a repeat carries the current settings and seed.
void SendGameDescription() {
    std::vector<byte> v;
    ByteWriter w(v);
    w.UInt8(COM_GAMEMASTER);
    w.UInt8(static_cast<uint8_t>(gamestate.mapon));
    w.UInt16(GetMapCRC(gamestate.mapon));
    w.UInt8(static_cast<uint8_t>(gamestate.violence));
    w.UInt8(GAMEPRODUCT);
    w.UInt8(static_cast<uint8_t>(gamestate.battlemode));
    w.Zeros(1);
    w.UInt32(gamestate.Version);
    w.UInt8(gamestate.teamplay ? 1 : 0);
    w.Zeros(3);
    SaveSpecials(w, gamestate.SpecialsTimes);
    battle_type options{};
    BATTLE_GetOptions(&options);
    SaveBattleOptions(w, options);
    char name[BATTLEFILENAMELENGTH] = {};
    GetMapFileName(name, sizeof name);
    name[BATTLEFILENAMELENGTH - 1] = '\0';
    w.Bytes(std::span<const byte>(reinterpret_cast<const byte*>(name), sizeof name));
    // The receivers set their random index to this value, so all machines draw the same random
    // sequence from here on.
    gamestate.randomseed = GetRNGindex();
    w.Int32(gamestate.randomseed);
    ludicrousgibs = battlegibs;
    w.UInt8(battlegibs ? 1 : 0);
    // Unused slots are written as well, to keep the packet's size fixed; the receiver range-checks
    // them like the others.
    for (int32_t p = 0; p < MAXPLAYERS; p++) {
        byte desc[PLAYERDESCSIZE] = {};
        WriteDescription(desc, PLAYERSTATE[p]);
        w.Bytes(desc);
    }
    // Pads to the fixed size. The fields above must not outgrow GAMEMASTERSIZE, or this unsigned
    // difference would wrap round.
    w.Zeros(GAMEMASTERSIZE - v.size());
    // In a peer game the packet goes to the other machine alone, so the teams are assigned here;
    // the receiver does it in SetGameDescription.
    if (PeerGame()) AssignTeams();
    if (IsServer)
        EachInGame([&](int32_t p) { WritePacket(v, p); });
    else
        WritePacket(v, server);
}

// Reads the whole packet into locals and checks it before the first assignment to gamestate, so a
// refused packet changes nothing. In this mode the reader notes a bad value, and Failed is asked
// once at the end.
bool SetGameDescription(std::span<const byte> pkt) {
    ByteReader in(pkt, ByteFaults::Flag, "game description");
    in.Skip(1);
    int32_t level = in.UInt8(0, NUMMAPS - 1);
    word mapcrc = in.UInt16();
    int32_t violence = in.UInt8(0, MAXVIOLENCE);
    uint32_t product = in.UInt8();
    int32_t mode = in.UInt8(0, battle_NumBattleModes - 1);
    in.Skip(1);
    uint32_t version = in.UInt32();
    boolean teamplay = in.UInt8(0, 1);
    in.Skip(3);
    specials times{};
    battle_type options{};
    if (!LoadSpecials(in, times) || !LoadBattleOptions(in, options)) return false;
    // One byte longer than the field, so the name is terminated even when the packet fills all 20
    // bytes.
    char name[BATTLEFILENAMELENGTH + 1] = {};
    std::span<const byte> namebytes = in.Bytes(BATTLEFILENAMELENGTH);
    if (namebytes.size() == BATTLEFILENAMELENGTH)
        std::memcpy(name, namebytes.data(), BATTLEFILENAMELENGTH);
    // The seed is an index into the random table, hence the upper bound.
    int32_t seed = in.Int32(0, RANDOMTABLESIZE - 1);
    boolean gibs = in.UInt8(0, 1);
    std::array<playertype, MAXPLAYERS> descs{};
    for (playertype& d : descs) {
        std::span<const byte> at = in.Bytes(PLAYERDESCSIZE);
        if (at.size() != PLAYERDESCSIZE || !ReadDescription(at, d)) return false;
    }
    if (in.Failed() || !BareFileName(name)) return false;

    gamestate.mapon = level;
    gamestate.battlemode = mode;
    gamestate.violence = violence;
    gamestate.Version = version;
    gamestate.Product = product;
    gamestate.teamplay = teamplay;
    gamestate.SpecialsTimes = times;
    BATTLE_SetOptions(&options);
    gamestate.randomseed = seed;
    SetRNGindex(seed);
    SetBattleMapFileName(name);
    ludicrousgibs = gibs;
    // Comes after the map file name is set, so the checksum is asked for with the described file
    // in place. A mismatch ends in Error, since the machines would play on different levels.
    if (mapcrc != GetMapCRC(level)) Error("You have different maps on your system\n");
    for (int32_t p = 0; p < MAXPLAYERS; p++) {
        PLAYERSTATE[p].player = descs[p].player;
        PLAYERSTATE[p].uniformcolor = descs[p].uniformcolor;
        std::memcpy(PLAYERSTATE[p].codename, descs[p].codename, sizeof descs[p].codename);
    }
    AssignTeams();
    return true;
}

// Needs a full COM_GAMEDESC packet; SetupCheckForPacket has compared its length by then.
bool SetPlayerDescription(std::span<const byte> pkt) {
    int32_t player = pkt[1];
    playertype desc{};
    if (player >= numplayers || pkt[2] > MAXVIOLENCE ||
        !ReadDescription(pkt.subspan(8, PLAYERDESCSIZE), desc))
        return false;
    playertype& p = PLAYERSTATE[player];
    p.player = desc.player;
    p.uniformcolor = desc.uniformcolor;
    std::memcpy(p.codename, desc.codename, sizeof p.codename);
    // Lowest byte first: 0E 01 00 00 gives 270. The top byte is widened to unsigned before the
    // shift so that it cannot run into a sign bit.
    uint32_t version =
        pkt[4] | (pkt[5] << 8) | (pkt[6] << 16) | (static_cast<uint32_t>(pkt[7]) << 24);
    if (version != gamestate.Version)
        Error("Player %s is using a different version of ZORV\n", p.codename);
    // The game takes the mildest level anyone asks for: a game at 3 with players at 2 and 1 ends
    // at 1. It is settled before the game is described, because that waits for every player's
    // description.
    if (pkt[2] < gamestate.violence) gamestate.violence = pkt[2];
    return true;
}

void SendGameAck() {
    byte pkt[GAMEACKSIZE] = {COM_GAMEACK, static_cast<byte>(consoleplayer)};
    WritePacket(pkt, server);
}

void SendGameStart() {
    byte pkt[GAMESTARTSIZE] = {COM_GAMEPLAY};
    // Goes through WriteGameStart rather than WritePacket, so that each destination is also marked
    // as owed the start.
    if (IsServer)
        EachInGame([&](int32_t p) { WriteGameStart(pkt, p); });
    else
        WriteGameStart(pkt, server);
}

// Handles at most one packet. SETUP_NOTHING means that none was waiting and the caller may sleep;
// SETUP_OTHER covers dropped packets as well as those fully dealt with here.
int32_t SetupCheckForPacket() {
    int32_t src = -1;
    if (!ReadPacket()) return SETUP_NOTHING;
    src = zorvcom->remotenode;
    if (badpacket || ZORVpacketlength < 1) return SETUP_OTHER;
    std::span<const byte> pkt(ZORVpacket, static_cast<size_t>(ZORVpacketlength));
    if (MeasuredPacketLength(pkt) != ZORVpacketlength) return SETUP_OTHER;
    // Who sent a packet is known from the transport: on a server a player can speak only for
    // itself, and only player 0 describes and starts the game.
    bool fromsource = !IsServer || src == pkt[1];
    // A standalone server takes no part in the game: it passes the players' packets to player 0
    // and player 0's packets to everyone, and keeps none of their contents.
    if (standalone) {
        switch (pkt[0]) {
            case COM_GAMEDESC:
                if (!fromsource || pkt[1] >= numplayers) return SETUP_OTHER;
                std::printf("Received GameDescription from player#%ld\n", static_cast<long>(src));
                WritePacket(pkt, 0);
                return SETUP_OTHER;
            case COM_GAMEACK:
                if (!fromsource || pkt[1] >= numplayers) return SETUP_OTHER;
                std::printf("Received GameAcknowledgement from player#%ld\n",
                            static_cast<long>(src));
                WritePacket(pkt, 0);
                return SETUP_OTHER;
            case COM_GAMEMASTER:
                if (src != 0) return SETUP_OTHER;
                std::printf("Received GameMasterPacket from player#%ld\n", static_cast<long>(src));
                EachInGame([&](int32_t p) { WritePacket(pkt, p); });
                return SETUP_OTHER;
            case COM_GAMEPLAY:
                if (src != 0) return SETUP_OTHER;
                std::printf("Received StartGamePacket from player#%ld\n", static_cast<long>(src));
                std::fflush(stdout);
                // The relaying server takes over the duty to resend the start to each player, and
                // itself leaves the set-up on SETUP_START.
                EachInGame([&](int32_t p) { WriteGameStart(pkt, p); });
                return SETUP_START;
            case COM_REQUEST:
                // A player that still misses the last packets of the game just ended.
                ProcessPacket(pkt, src);
                return SETUP_OTHER;
            default:
                return SETUP_OTHER;
        }
    }
    switch (pkt[0]) {
        case COM_GAMEDESC:
            // A flag is set only for a description that was accepted, so a refused one is awaited
            // again.
            if (fromsource && pkt[1] < numplayers && SetPlayerDescription(pkt))
                GotPlayersDesc[pkt[1]] = 1;
            return SETUP_OTHER;
        case COM_GAMEMASTER:
            if (IsServer && src != consoleplayer) return SETUP_OTHER;
            return SetGameDescription(pkt) ? SETUP_GAMEDESC : SETUP_OTHER;
        case COM_GAMEACK:
            if (fromsource && pkt[1] < numplayers) PlayersReady[pkt[1]] = 1;
            return SETUP_OTHER;
        case COM_GAMEPLAY:
            if (IsServer && src != consoleplayer) return SETUP_OTHER;
            return SETUP_START;
        default:
            return SETUP_OTHER;
    }
}

// Slots whose player is not in the game do not hold up the others.
bool AllPlayersReady() {
    for (int32_t p = 0; p < numplayers; p++)
        if (PlayerStatus[p] == player_ingame && !PlayersReady[p]) return false;
    return true;
}

bool GotAllPlayerDescriptions() {
    for (int32_t p = 0; p < numplayers; p++)
        if (PlayerStatus[p] == player_ingame && !GotPlayersDesc[p]) return false;
    return true;
}

// Works in two stages: the description is repeated until the game's description arrives, then the
// acknowledgement until the start does. No reply is needed for the repeats, so a lost packet costs
// one interval of SETUPRESEND.
void SetupGamePlayer() {
    bool described = false;
    int32_t next = GetTicCount();
    for (;;) {
        AbortCheck("SetupGamePlayer aborted\n");
        if (GetTicCount() >= next) {
            if (described)
                SendGameAck();
            else
                SendPlayerDescription();
            next = GetTicCount() + SETUPRESEND;
        }
        int32_t got = SetupCheckForPacket();
        if (got == SETUP_GAMEDESC) described = true;
        // A start that arrives before the game is described is ignored, as this machine would not
        // know what to play; the sender repeats it.
        if (got == SETUP_START && described) break;
        if (got == SETUP_NOTHING) platform::Sleep(1);
    }
    // Takes leftover repeats off the line before the clock exchange begins.
    int32_t until = GetTicCount() + SETUPFLUSH;
    while (GetTicCount() < until)
        if (SetupCheckForPacket() == SETUP_NOTHING) platform::Sleep(1);
}

void SetupGameMaster() {
    GotPlayersDesc.fill(0);
    PlayersReady.fill(0);
    // This machine sends itself neither a description nor an acknowledgement, so its own flags are
    // set beforehand.
    GotPlayersDesc[consoleplayer] = 1;
    PlayersReady[consoleplayer] = 1;
    // Must precede SendGameDescription, which puts the random index into the packet.
    InitializeRNG();
    int32_t next = GetTicCount();
    for (;;) {
        AbortCheck("SetupGameMaster aborted\n");
        if (GetTicCount() >= next) {
            // Held back until every description is in, since the packet carries all names, colours
            // and the final violence level. It is repeated until all have acknowledged.
            if (GotAllPlayerDescriptions()) SendGameDescription();
            next = GetTicCount() + SETUPRESEND;
        }
        if (AllPlayersReady()) break;
        if (SetupCheckForPacket() == SETUP_NOTHING) platform::Sleep(1);
    }
    // Sent twice against loss; a machine that misses both gets it from ResendGameStart during the
    // clock exchange.
    SendGameStart();
    SendGameStart();
    SetupCheckForPacket();
    int32_t until = GetTicCount() + SETUPFLUSH;
    while (GetTicCount() < until)
        if (SetupCheckForPacket() == SETUP_NOTHING) platform::Sleep(1);
}

void ComSetTime() {
    // Cleared before the exchange, because InitialSlaveSync may set it.
    startseen = false;
    clockstartowed.fill(0);
    bool master = Master();
    if (PeerGame()) {
        SyncTime(server);
    } else if (!IsServer) {
        SyncTime(0);
    } else {
        EachInGame([&](int32_t p) {
            // A playing server is the clock the others follow, so it skips its own player; a
            // standalone server synchronises all of them.
            if (standalone || p != consoleplayer) SyncTime(p);
        });
    }
    // Every machine synchronised has shown that it has the game start.
    gamestartowed.fill(0);
    if (master) {
        syncpackettype& start = clockstart;
        start = syncpackettype{};
        start.type = COM_START;
        int32_t sent = GetTicCount();
        start.clocktime = sent;
        controlsynctime = sent;
        // The flags outlive this function: ResendClockStart goes on from them during play until
        // each machine's commands arrive.
        if (PeerGame())
            clockstartowed[server] = 1;
        else
            EachInGame([&](int32_t p) { clockstartowed[p] = standalone || p != consoleplayer; });
        clockstartsent = sent;
        auto sendall = [&] {
            for (int32_t p = 0; p < MAXPLAYERS; p++)
                if (clockstartowed[p]) WriteSync(start, p);
        };
        sendall();
        bool again = false;
        if (standalone) {
            std::printf("ComSetTime: Start packets sent\n");
            std::fflush(stdout);
        } else {
            AddMessage("All players synched.", SYNCEDMESSAGE);
            RefreshView();
        }
        // With a start at tic 1000 the second sending goes out at 1008 and the hold ends at 1035.
        // Packets read meanwhile are dropped.
        while (GetTicCount() <= controlsynctime + STARTHOLD) {
            if (!again && GetTicCount() > sent + STARTRESEND) {
                sendall();
                again = true;
            }
            if (!ReadPacket()) platform::Sleep(1);
        }
        // Covers a hold that ended before the loop came to its second sending.
        if (!again) sendall();
        return;
    }
    if (startseen) {
        // The start was already taken off the line during the exchange, so waiting for another
        // could last until a resend.
        controlsynctime = startclock;
    } else {
        for (;;) {
            AbortCheck("ComSetTime aborted as client");
            int32_t src = -1;
            std::span<const byte> pkt = NextPacket(src);
            if (pkt.empty()) {
                platform::Sleep(1);
                continue;
            }
            if (src == server && pkt[0] == COM_START) {
                controlsynctime = ReadSync(pkt).clocktime;
                break;
            }
        }
    }
    // The start time is the master's, and the clocks now agree, so the slaves leave the hold at
    // about the same moment as the master.
    while (GetTicCount() <= controlsynctime + STARTHOLD)
        if (!ReadPacket()) platform::Sleep(1);
}

}  // namespace zorv
