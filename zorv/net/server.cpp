/*
 * Keeps the machines of a game in step by exchanging player commands stamped with the time they
 * are for. CheckForPacket passes arrivals through ProcessPacket, where Acceptable filters them and
 * Dispatch stores them in rings indexed by time. A gap is marked cs_fixing and asked for by
 * RequestPacket, answered by ResendPacket and filled by FixupPacket. On a server, ProcessServer
 * waits until the players' commands for serverupdatetime are in, then sends them out as one packet
 * and moves on. Sync checks compare player positions and the random index between machines to
 * catch games that have drifted apart.
 */
#include <algorithm>
#include <cstring>
#include <vector>

#include "actors/actor.h"
#include "base/errors.h"
#include "base/random.h"
#include "battle/battle.h"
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

namespace zorv {

// Positions of the players at the latest sync check. The random index and the check time concern
// the whole machine and are kept in element 0 alone.
std::array<COM_CheckSyncType, MAXPLAYERS> PlayerSync;
// Set by Dispatch when a set-up packet reaches a standalone server. It makes ProcessServer return
// and ServerLoop go back to set-up, where it is cleared.
boolean restartgame;

namespace {

constexpr int32_t SERVERTIMEOUT = 11;
// When the clients are asked again for the server packet of `timeoutfor`. A playing server
// leaves ProcessServer while it waits, so the time-out runs on across its calls.
int32_t servertimeout = 0;
// The command time that servertimeout was set for; when serverupdatetime differs, a new time-out
// begins.
int32_t timeoutfor = -1;
// After a battle: served until no request came for three seconds (the others ask again every
// 11 tics), but never longer than thirty.
constexpr int32_t LASTPACKETTICS = 105;
constexpr int32_t LASTPACKETLIMIT = 1050;
// Raised by ResendPacket; ServeLastPackets watches it change to tell whether others still need
// something.
int32_t requestsanswered = 0;
constexpr int32_t SYNCCHECKTIME = 140;
constexpr int32_t SERVERSLOTEXTRA = 284;
// Not zero, because SendFullServerPacket sizes the slots of players who have left too, and
// GetPacketSize ends the program on type 0.
constexpr byte RESETSLOTFILL = 1;
// The largest packet the transport block takes.
constexpr int32_t MAXPACKET = MAXCOMBUFFERSIZE - 2;
// A command further than this many command times from the last one of its sender cannot be
// one that it produced since.
constexpr int32_t COMMANDWINDOW = MAXCMDS / 2;

int32_t ServerSlotSize() {
    // The size follows numplayers, so that must hold still while ServerCmds is in use.
    return numplayers * SMALLPACKETSIZE + SERVERSLOTEXTRA;
}

std::span<byte> RingSlot(CommandType& ring, int32_t size, int32_t time) {
    // Slots are reused as time goes on, and the index does not tell which time a slot holds now.
    // Readers therefore compare the stamped CommandTime with the one they want.
    return {ring[CommandIndex(time)], static_cast<size_t>(size)};
}

std::span<byte> ClientSlot(int32_t player, int32_t time) {
    return RingSlot(ClientCmds[player], LARGEPACKETSIZE, time);
}

std::span<byte> ServerSlot(int32_t time) {
    return RingSlot(ServerCmds, ServerSlotSize(), time);
}

byte& StateOf(int32_t which, int32_t time) {
    // Row 0 tracks what a client or peer receives from the other side; on a server, row p + 1
    // tracks the commands of player p.
    return (*CommandState[which])[CommandIndex(time)];
}

bool PeerGame() {
    // modemgame alone does not tell a two-machine game from a network game, hence the second test.
    return modemgame && !networkgame;
}

bool PlayingServer() {
    return IsServer && !standalone;
}

bool ValidTowho(int32_t towho) {
    return towho < numplayers || towho == MSG_DIRECTED_TO_ALL || towho == MSG_DIRECTED_TO_TEAM;
}

// A command that player `player` may have sent: its fields in range, its text terminated.
bool SoundCommand(std::span<byte> cmd, int32_t player) {
    switch (cmd[0]) {
        case COM_TEXT:
            // Written in place, so that a text sent without an end cannot be read past its field.
            // This is why the checks take a writable span.
            cmd[offsetof(COM_TextType, string) + TEXTLENGTH] = 0;
            return ValidTowho(cmd[offsetof(COM_TextType, towho)]);
        case COM_REMRIZ:
            // The player named in the command must be its sender, or one player could speak as
            // another.
            return cmd[offsetof(COM_RizaveDadudidiType, player)] == player &&
                   cmd[offsetof(COM_RizaveDadudidiType, num)] <= 9 &&
                   ValidTowho(cmd[offsetof(COM_RizaveDadudidiType, towho)]);
        case COM_SOUNDANDDELTA: {
            byte piece = cmd[SOUNDPIECEOFFSET];
            return piece == COM_SOUND_START || piece == COM_SOUND_END ||
                   piece == COM_SOUND_BUFFERSIZE;
        }
        default:
            return true;
    }
}

// Walks the commands held by a fixup or server packet (from byte 9): each must be sound.
bool SoundContents(std::span<byte> pkt, bool serverpackets, int32_t player) {
    // There are no bounds checks in this walk: MeasuredPacketLength must have accepted the packet
    // first, as Acceptable sees to.
    size_t at = FIXUPHEADERSIZE;
    for (int32_t k = 0; k < pkt[8]; k++) {
        std::span<byte> cmd = pkt.subspan(at);
        if (serverpackets) {
            // A server packet holds one command for each player in player order, so the position i
            // below is also the sender.
            if (cmd[0] != COM_SERVER || cmd[8] != numplayers) return false;
            size_t inner = SERVERHEADERSIZE;
            for (int32_t i = 0; i < cmd[8]; i++) {
                if (!SoundCommand(cmd.subspan(inner), i)) return false;
                inner += static_cast<size_t>(GetPacketSize(cmd.subspan(inner)));
            }
            at += inner;
        } else {
            if (cmd[0] == COM_SERVER || !SoundCommand(cmd, player)) return false;
            at += static_cast<size_t>(GetPacketSize(cmd));
        }
    }
    return true;
}

// Whether a command time from `src` may be taken in: near the sender's last, and either new
// or one that this machine is waiting for again.
bool AcceptableTime(int32_t time, int32_t src, int32_t state) {
    // For example, with controldivisor 1, a COMMANDWINDOW of 32 and the last command at 100, times
    // 101 to 132 are taken as new. Times 68 to 100 are taken only while marked cs_fixing, and the
    // rest are refused.
    int32_t last = LastCommandTime[src];
    if (time % controldivisor != 0 || time - last > COMMANDWINDOW * controldivisor ||
        last - time > COMMANDWINDOW * controldivisor)
        return false;
    return time > last || StateOf(state, time) == cs_fixing;
}

// A received packet that this machine can take: well formed, from a player that may send it,
// with its values in range. Anything else is dropped.
// A player of this game that may send to this machine: clients hear only the server.
bool KnownSource(int32_t src) {
    // A peer game counts two players even while numplayers is lower. The range test must come
    // first for callers, since src is used as an index into LastCommandTime afterwards.
    int32_t players = std::max(numplayers, PeerGame() ? 2 : 1);
    if (src < 0 || src >= players) return false;
    return IsServer || src == server;
}

bool Acceptable(std::span<byte> pkt, int32_t src) {
    // Equality refuses malformed packets, whose length is -1, as well as those with bytes left
    // over. The walks below and in Dispatch rely on it.
    if (MeasuredPacketLength(pkt) != static_cast<int32_t>(pkt.size())) return false;
    if (!KnownSource(src)) return false;
    byte type = pkt[0];
    switch (type) {
        case COM_REQUEST:
            return true;
        case COM_FIXUP:
            // A network client gets whole server packets in a fixup; a server or a peer gets the
            // plain commands of one player.
            return SoundContents(pkt, networkgame && !IsServer, IsServer ? src : server);
        case COM_SERVER:
            if (standalone || src != server || pkt[8] != numplayers) return false;
            if (!AcceptableTime(CommandTime(pkt), src, 0)) return false;
            {
                size_t at = SERVERHEADERSIZE;
                for (int32_t i = 0; i < pkt[8]; i++) {
                    if (!SoundCommand(pkt.subspan(at), i)) return false;
                    at += static_cast<size_t>(GetPacketSize(pkt.subspan(at)));
                }
            }
            return true;
        case COM_SYNC:
            // A server keeps its own clock and lets no one else set it.
            return !IsServer;
        case COM_START:
        case COM_SYNCTIME:
        case COM_GAMEPLAY:
            return false;
        case COM_GAMEDESC:
        case COM_GAMEACK:
        case COM_GAMEEND:
            return true;
        case COM_GAMEMASTER:
            return src == 0;
        default:
            break;
    }
    // A command from a player (on a client or peer, one of the other side).
    if (networkgame && !IsServer) return false;
    // The row must be the one that RequestPacket marks for this sender, or repeats that were asked
    // for would be refused as old.
    int32_t state = IsServer ? src + 1 : 0;
    if (!AcceptableTime(CommandTime(pkt), src, state)) return false;
    return SoundCommand(pkt, IsServer ? src : server);
}

void SendServerPacketTo(int32_t player, std::span<const byte> pkt) {
    if (PlayerStatus[player] == player_ingame) WritePacket(pkt, player);
}

void AddSubPacket(std::span<const byte> pkt, int32_t src) {
    if (!networkgame) Error("Modem game should not be here in AddSubPacket\n");
    int32_t time = CommandTime(pkt);
    StateOf(src + 1, time) = cs_ready;
    std::span<byte> slot = ClientSlot(src, time);
    // Only the command's own bytes are replaced. What follows in the slot may be left from an
    // earlier command, so readers go by GetPacketSize.
    std::copy_n(pkt.begin(), GetPacketSize(pkt), slot.begin());
}

void AddServerSubPacket(std::span<const byte> serverpkt) {
    // One state entry covers all players of this time, as their commands arrive together.
    StateOf(0, CommandTime(serverpkt)) = cs_ready;
    size_t at = SERVERHEADERSIZE;
    const int32_t time = CommandTime(serverpkt);
    for (int32_t i = 0; i < serverpkt[8]; i++) {
        std::span<const byte> cmd = serverpkt.subspan(at);
        // A player who has left keeps a cleared slot, whose time is no tic's; stored by that
        // time it would land on a tic that this machine may not have played yet.
        if (CommandTime(cmd) == time) AddClientPacket(cmd, i);
        at += static_cast<size_t>(GetPacketSize(cmd));
    }
}

// Where a command arrives that is not the one expected: a later one asks for the gap, unless
// the gap is already asked for. An old one is only stored again, in its own slot.
void AddPacket(std::span<const byte> pkt, int32_t src) {
    if (IsServer && PlayerStatus[src] != player_ingame) return;
    int32_t time = CommandTime(pkt);
    // The own player's commands come straight from SendPacket and cannot be lost on the way, so no
    // gap is looked for.
    bool own = PlayingServer() && src == consoleplayer;
    if (!own && time >= LastCommandTime[src] + controldivisor) {
        int32_t expected = LastCommandTime[src] + controldivisor;
        LastCommandTime[src] = expected;
        // For example, with controldivisor 1 and the last command at 10, a packet for 13 finds 11
        // expected and asks for 13 - 11 = 2 commands, 11 and 12. The last time then becomes 13, so
        // that the packet for 14 does not report the same gap again.
        if (time > expected) {
            if (networkgame && StateOf(src + 1, expected) == cs_fixing) {
                LastCommandTime[src] = time;
                AddSubPacket(pkt, src);
                return;
            }
            if (!networkgame && StateOf(0, expected) == cs_fixing) {
                LastCommandTime[src] = time;
                StateOf(0, time) = cs_ready;
                AddClientPacket(pkt, server);
                return;
            }
            RequestPacket(expected, src, time - expected);
            LastCommandTime[src] = time;
        }
    }
    if (networkgame) {
        AddSubPacket(pkt, src);
    } else {
        StateOf(0, time) = cs_ready;
        AddClientPacket(pkt, server);
    }
}

void AddServerPacket(std::span<const byte> pkt, int32_t src) {
    if (standalone) Error("standalone should not be here\n");
    if (src != server) Error("Received server packet from non-server src=%d\n", src);
    int32_t time = CommandTime(pkt);
    int32_t expected = LastCommandTime[src] + controldivisor;
    // If the first missing time is already marked, the request is under way and is not repeated.
    if (time > expected && StateOf(0, expected) != cs_fixing)
        RequestPacket(expected, src, time - expected);
    // A repeat of an older time is stored below but must not move the last time back.
    if (time > LastCommandTime[src]) LastCommandTime[src] = time;
    AddServerSubPacket(pkt);
}

// Writes the commands of `ring` from `time` on as fixups no larger than the block takes.
void ResendFrom(CommandType& ring, int32_t slotsize, int32_t time, int32_t dest, int32_t numpackets,
                bool serverpackets) {
    std::vector<byte> buffer(MAXPACKET, 0);
    size_t at = FIXUPHEADERSIZE;
    int32_t count = 0;
    // Each fixup is stamped with the time of its first command. FixupPacket works out the others
    // from their place, so the commands in one fixup must follow each other without a gap; that is
    // also why the loop stops at a missing one instead of skipping it.
    auto start = [&](int32_t t) {
        std::fill(buffer.begin(), buffer.end(), byte{0});
        buffer[0] = COM_FIXUP;
        StampCommandTime(buffer, t);
        at = FIXUPHEADERSIZE;
        count = 0;
    };
    auto flush = [&] {
        buffer[8] = static_cast<byte>(count);
        WritePacket(std::span<const byte>(buffer).first(at), dest);
    };
    start(time);
    for (int32_t k = 0; k < numpackets; k++) {
        int32_t t = time + k * controldivisor;
        std::span<byte> cmd = RingSlot(ring, slotsize, t);
        // A command no longer held (or not yet made) ends the answer; the requester asks again.
        if (CommandTime(cmd) != t) break;
        size_t size =
            static_cast<size_t>(serverpackets ? GetServerPacketSize(cmd) : GetPacketSize(cmd));
        // The command that does not fit opens the next fixup, which is stamped with that command's
        // time.
        if (at + size > buffer.size()) {
            flush();
            start(t);
        }
        std::copy_n(cmd.begin(), size, buffer.begin() + static_cast<std::ptrdiff_t>(at));
        at += size;
        count++;
    }
    // Sends the last, partly filled fixup. If the first command was already missing it carries a
    // count of 0.
    flush();
}

void ResendLocalPackets(int32_t time, int32_t dest, int32_t numpackets) {
    // Nothing from controlupdatetime on can be sent yet. With controldivisor 1, controlupdatetime
    // 50 and a request for 5 commands from 47, the answer stops after 3: 47, 48 and 49.
    if (time >= controlupdatetime) return;
    ResendFrom(LocalCmds, GamePacketSize(), time, dest,
               std::min(numpackets, (controlupdatetime - time) / controldivisor), false);
}

void ResendServerPackets(int32_t time, int32_t dest, int32_t numpackets) {
    // The packet for serverupdatetime itself is still to be built, so the answer ends before it.
    if (time >= serverupdatetime) return;
    ResendFrom(ServerCmds, ServerSlotSize(), time, dest,
               std::min(numpackets, (serverupdatetime - time) / controldivisor), true);
}

void ResendPacket(std::span<const byte> pkt, int32_t dest) {
    if (PeerGame() && PlayerStatus[dest] != player_ingame) return;
    // Counted even if nothing can be sent below: the request alone shows that the other side is
    // still waiting.
    requestsanswered++;
    int32_t time = CommandTime(pkt);
    int32_t count = pkt[8];
    // Anyone but the server repeats its own commands; the server repeats the joined packets it
    // sent out.
    if (!IsServer) {
        ResendLocalPackets(time, dest, count);
        return;
    }
    if (dest == consoleplayer && !standalone)
        Error("Trying to resend packets to client on top of server\n");
    // If the first packet asked for has been overwritten in the ring, no answer goes out at all.
    if (CommandTime(ServerSlot(time)) == time) ResendServerPackets(time, dest, count);
}

void FixupPacket(std::span<const byte> pkt, int32_t src) {
    int32_t time = CommandTime(pkt);
    size_t at = FIXUPHEADERSIZE;
    for (int32_t k = 0; k < pkt[8]; k++) {
        int32_t t = time + k * controldivisor;
        std::span<const byte> cmd = pkt.subspan(at);
        size_t size = static_cast<size_t>(cmd[0] == COM_SERVER ? GetServerPacketSize(cmd)
                                                               : GetPacketSize(cmd));
        // Moved on before the checks below, so that a skipped command does not shift the ones
        // after it.
        at += size;
        // Each held command must be of the time its place gives it.
        if (CommandTime(cmd) != t) continue;
        if (t == LastCommandTime[src] + controldivisor) LastCommandTime[src] = t;
        if (IsServer) {
            // Only times marked cs_fixing are filled. Storing marks them cs_ready, so a second
            // copy of the same fixup changes nothing.
            if (cmd[0] != COM_SERVER && StateOf(src + 1, t) == cs_fixing) AddSubPacket(cmd, src);
        } else if (StateOf(0, t) == cs_fixing) {
            if (networkgame) {
                if (cmd[0] == COM_SERVER) AddServerSubPacket(cmd);
            } else if (cmd[0] != COM_SERVER) {
                StateOf(0, t) = cs_ready;
                AddClientPacket(cmd, server);
            }
        }
    }
}

void ResetClientCommands(int32_t player) {
    // The ring is filled as one block from slot 0, which needs its MAXCMDS slots to lie directly
    // one after another.
    std::span<byte> all(ClientCmds[player][0], static_cast<size_t>(LARGEPACKETSIZE) * MAXCMDS);
    std::fill(all.begin(), all.end(), RESETSLOTFILL);
}

bool AreClientsReady() {
    for (int32_t p = 0; p < numplayers; p++) {
        if (PlayerStatus[p] != player_ingame) continue;
        // The state entry carries no time of its own, so the stamp in the slot must agree as well.
        // Players who are not in the game are not waited for.
        if (StateOf(p + 1, serverupdatetime) != cs_ready) return false;
        if (CommandTime(ClientSlot(p, serverupdatetime)) != serverupdatetime) return false;
    }
    return true;
}

void SendFullServerPacket() {
    // Built right in its ring slot, where ResendServerPackets finds it if a client asks again.
    std::span<byte> slot = ServerSlot(serverupdatetime);
    std::fill(slot.begin(), slot.end(), byte{0});
    slot[0] = COM_SERVER;
    StampCommandTime(slot, serverupdatetime);
    slot[8] = static_cast<byte>(numplayers);
    // Status changes wait until the packet has gone out, because SendServerPacketTo skips players
    // who are no longer in the game and a leaver should still get the packet with the leaving
    // command.
    std::array<int32_t, MAXPLAYERS> noted;
    noted.fill(-1);
    size_t at = SERVERHEADERSIZE;
    for (int32_t p = 0; p < numplayers; p++) {
        std::span<byte> cmd = ClientSlot(p, serverupdatetime);
        // With three players, two small commands are held back while player 0 is placed, and none
        // for player 2, so a large voice packet cannot crowd out those behind it.
        size_t size = static_cast<size_t>(GetPacketSize(cmd));
        // Room for this command with every later player's largest ordinary one after it.
        size_t left = slot.size() - at - static_cast<size_t>(numplayers - 1 - p) * SMALLPACKETSIZE;
        std::copy_n(cmd.begin(), std::min(size, left),
                    slot.begin() + static_cast<std::ptrdiff_t>(at));
        if (size > left) {
            // More voice than the slot holds: the move goes without its piece of voice.
            slot[at] = COM_DELTA;
            size = sizeof(MoveType);
        }
        at += size;
        // Cleared for the next time that falls on this entry, which would otherwise look ready too
        // early.
        StateOf(p + 1, serverupdatetime) = cs_notarrived;
        if (cmd[0] == COM_QUIT) noted[p] = player_quitgame;
        if (cmd[0] == COM_ENDGAME) noted[p] = player_leftgame;
    }
    std::span<const byte> pkt = slot.first(at);
    for (int32_t p = 0; p < numplayers; p++) SendServerPacketTo(p, pkt);
    serverupdatetime += controldivisor;
    for (int32_t p = 0; p < numplayers; p++) {
        if (noted[p] < 0) continue;
        // The server's own player keeps its status and its ring; only UpdateServer is cleared.
        if (PlayingServer() && p == consoleplayer) {
            UpdateServer = 0;
            continue;
        }
        ResetClientCommands(p);
        PlayerStatus[p] = noted[p];
    }
}

// Clears the flag on each of the many ways out of ProcessServer. While it is set, a nested call
// returns at once.
struct ServerGuard {
    ServerGuard() { InProcessServer = 1; }
    ~ServerGuard() { InProcessServer = 0; }
};

void Dispatch(std::span<byte> pkt, int32_t src) {
    switch (pkt[0]) {
        case COM_REQUEST:
            ResendPacket(pkt, src);
            break;
        case COM_FIXUP:
            FixupPacket(pkt, src);
            break;
        case COM_SERVER:
            AddServerPacket(pkt, src);
            break;
        case COM_GAMEDESC:
        case COM_GAMEMASTER:
        case COM_GAMEACK:
        case COM_GAMEEND:
            // To a standalone server, set-up traffic during play means that a new game is wanted;
            // elsewhere it is ignored.
            if (standalone) restartgame = 1;
            break;
        case COM_SYNC:
            ISR_SetTime(ReadShortCommand(pkt).time);
            break;
        case COM_SOUNDANDDELTA:
            // With the type changed, GetPacketSize gives the size of a plain move, so the voice
            // bytes after it are not stored.
            if (!rizavedadudidi) pkt[0] = COM_DELTA;
            AddPacket(pkt, src);
            break;
        default:
            AddPacket(pkt, src);
            break;
    }
}

// A packet of this machine's own player on a playing server: it comes without the transport.
void DispatchOwn(std::span<const byte> pkt, int32_t src) {
    // Dispatch may change the type byte, so it gets a copy and the caller's packet stays as it
    // was. Acceptable is not asked here.
    byte copy[MAXCOMBUFFERSIZE] = {};
    size_t length = std::min(pkt.size(), sizeof copy);
    std::copy_n(pkt.begin(), length, copy);
    Dispatch(std::span<byte>(copy, length), src);
}

}  // namespace

void ProcessPacket(std::span<const byte> received, int32_t src) {
    // Checking ends texts in place and Dispatch may change the type, so both work on a copy.
    byte copy[MAXCOMBUFFERSIZE] = {};
    size_t length = std::min(received.size(), sizeof copy);
    std::copy_n(received.begin(), length, copy);
    std::span<byte> pkt(copy, length);
    if (Acceptable(pkt, src)) Dispatch(pkt, src);
}

void SendPacket(std::span<const byte> pkt, int32_t dest) {
    if (PeerGame() && PlayerStatus[dest] != player_ingame) return;
    if (PlayingServer() && dest == consoleplayer) {
        // GetPacketSize covers only the head of fixups and server packets, so those must not be
        // sent this way.
        DispatchOwn(pkt.first(static_cast<size_t>(GetPacketSize(pkt))), dest);
        return;
    }
    // Clients talk to the server alone; packets for other players are dropped without a word.
    if (!IsServer && dest != server) return;
    WritePacket(pkt.first(static_cast<size_t>(GetPacketSize(pkt))), dest);
}

void CheckForPacket() {
    ResendClockStart();
    while (ReadPacket()) {
        int32_t src = zorvcom->remotenode;
        if (badpacket) {
            // A damaged packet from a node that is no player here asks nothing of anyone.
            if (KnownSource(src) && controlupdatestarted)
                RequestPacket(LastCommandTime[src] + controldivisor, src, controldivisor);
            continue;
        }
        ProcessPacket(std::span<const byte>(ZORVpacket, static_cast<size_t>(ZORVpacketlength)),
                      src);
    }
}

void RequestPacket(int32_t time, int32_t dest, int32_t numtics) {
    // The count travels in one byte, hence the limit of 255. With controldivisor 2, a span of 6
    // tics gives 3 commands.
    int32_t count = std::clamp(numtics / controldivisor, 0, 255);
    if (IsServer) {
        if (dest == consoleplayer && !standalone)
            Error("Requesting packet from client on top of server\n");
        if (PlayerStatus[dest] != player_ingame) return;
        // Marked before the request goes out: AcceptableTime and FixupPacket let old times in only
        // where this mark stands.
        for (int32_t k = 0; k < count; k++)
            StateOf(dest + 1, time + k * controldivisor) = cs_fixing;
    } else {
        if (PeerGame() && PlayerStatus[dest] != player_ingame) return;
        for (int32_t k = 0; k < count; k++) StateOf(0, time + k * controldivisor) = cs_fixing;
    }
    byte pkt[sizeof(COM_RequestType)] = {COM_REQUEST};
    StampCommandTime(pkt, time);
    pkt[8] = static_cast<byte>(count);
    WritePacket(pkt, dest);
}

void BroadcastServerPacket(std::span<const byte> pkt) {
    for (int32_t p = 0; p < numplayers; p++) SendServerPacketTo(p, pkt);
}

void ProcessServer() {
    if (InProcessServer) return;
    ServerGuard guard;
    // Read once, so a call catches up to the time it began and then ends even if the clock runs
    // on. With controldivisor 1, entry at 20 and serverupdatetime 18, it sends 18, 19 and 20 if
    // all commands are in.
    int32_t entry = GetTicCount();
    if (entry < serverupdatetime) return;
    for (;;) {
        if (timeoutfor != serverupdatetime) {
            servertimeout = GetTicCount() + SERVERTIMEOUT;
            timeoutfor = serverupdatetime;
        }
        bool ready;
        for (;;) {
            if (standalone) AbortCheck("GameServer aborted\n");
            // Taken before the poll below, so a command arriving in this round counts from the
            // next check on.
            ready = AreClientsReady();
            // A playing server must not wait for a time that its own player has no commands for
            // yet; it returns so that its game can go on.
            if (!standalone && !ready && serverupdatetime >= controlupdatetime - controldivisor)
                return;
            CheckForPacket();
            if (!standalone && controlupdatestarted && !InUCC) UpdateClientControls();
            if (restartgame) return;
            if (GetTicCount() > servertimeout) {
                for (int32_t p = 0; p < numplayers; p++) {
                    if (PlayerStatus[p] != player_ingame) continue;
                    if (PlayingServer() && p == consoleplayer) continue;
                    // Only players whose command is still missing are asked, and the time-out then
                    // starts again, so a lost request is repeated.
                    if (StateOf(p + 1, serverupdatetime) != cs_ready)
                        RequestPacket(serverupdatetime, p, controldivisor);
                }
                servertimeout = GetTicCount() + SERVERTIMEOUT;
            }
            if (ready) break;
            // A standalone server has nothing else to do and stays in this loop; a playing one
            // comes back with the next call.
            if (!standalone) return;
            platform::Sleep(1);
        }
        // Tested again because polling and UpdateClientControls ran since the first test.
        if (!standalone && serverupdatetime >= controlupdatetime - controldivisor) return;
        if (restartgame) return;
        SendFullServerPacket();
        if (entry < serverupdatetime) return;
    }
}

void ServeLastPackets() {
    // Network clients hold nothing that others ask for, so only a playing server and both sides of
    // a peer game stay.
    if (!modemgame || standalone || (networkgame && !IsServer)) return;
    const int32_t start = GetTicCount();
    int32_t quiet = start;
    while (GetTicCount() - quiet < LASTPACKETTICS && GetTicCount() - start < LASTPACKETLIMIT) {
        const int32_t before = requestsanswered;
        CheckForPacket();
        // An answered request extends the quiet time but not the overall limit, which counts from
        // start.
        if (requestsanswered != before) quiet = GetTicCount();
        platform::Sleep(1);
    }
}

void ServerLoop() {
    for (;;) {
        // Until controls start again, CheckForPacket asks for no repeats of damaged packets.
        controlupdatestarted = 0;
        // Players who only left the last game can join the next one; those marked player_quitgame
        // stay out.
        for (int32_t& status : PlayerStatus)
            if (status == player_leftgame) status = player_ingame;
        restartgame = 0;
        while (SetupCheckForPacket() != SETUP_START) {
            AbortCheck("SetupGameServer aborted\n");
            platform::Sleep(1);
        }
        ComSetTime();
        StartupClientControls();
        while (!restartgame) {
            ProcessServer();
            CalcTics();
        }
    }
}

void SyncToServer() {
    // The server, and player 0 in a peer game, set the pace for the others and do not adjust.
    if (!modemgame || IsServer || (PeerGame() && consoleplayer == 0)) return;
    int32_t now = GetTicCount();
    // With controldivisor 1, a clock at 108 and the last command at 100 give 7, and the clock goes
    // back to 101. If the last command is at 103 and the clock at 100, the result is -4 and the
    // clock moves ahead to 104.
    int32_t behind = (now - controldivisor - LastCommandTime[server]) / controldivisor;
    if (behind != 0) ISR_SetTime(now - behind);
}

void CheckForSyncCheck() {
    if (!modemgame) return;
    // The snapshot must be taken on exactly the tic of the check, so that the machines compare the
    // same moment. A check time already passed cannot be made up and ends the game.
    if (lastsynccheck < oldpolltime) Error("Missed a player sync check time=%d\n", lastsynccheck);
    if (lastsynccheck != oldpolltime) return;
    for (int32_t i = 0; i < numplayers; i++) {
        // Players without an actor keep the values of their previous snapshot.
        if (PLAYER[i] == nullptr) continue;
        PlayerSync[i].x = PLAYER[i]->x;
        PlayerSync[i].y = PLAYER[i]->y;
        PlayerSync[i].z = PLAYER[i]->z;
        PlayerSync[i].angle = static_cast<uint16_t>(PLAYER[i]->angle);
    }
    PlayerSync[0].randomindex = static_cast<uint16_t>(GetRNGindex());
    PlayerSync[0].synctime = lastsynccheck;
    SendSyncCheckPacket();
    lastsynccheck += SYNCCHECKTIME;
}

void SendSyncCheckPacket() {
    COM_CheckSyncType sync{};
    sync.type = COM_CHECKSYNC;
    // time is the command slot this packet fills, while synctime is the tic the positions were
    // taken at.
    sync.time = controlupdatetime;
    sync.synctime = PlayerSync[0].synctime;
    sync.randomindex = PlayerSync[0].randomindex;
    sync.x = PlayerSync[consoleplayer].x;
    sync.y = PlayerSync[consoleplayer].y;
    sync.z = PlayerSync[consoleplayer].z;
    sync.angle = PlayerSync[consoleplayer].angle;
    // The check goes into the ring of local commands like a move, so it can be repeated on request
    // in the same way.
    WriteCheckSync(RingSlot(LocalCmds, GamePacketSize(), controlupdatetime), sync);
    PrepareLocalPacket();
}

void ProcessSyncCheckPacket(std::span<const byte> pkt, int32_t src) {
    COM_CheckSyncType remote = ReadCheckSync(pkt);
    // Must run before the next CheckForSyncCheck replaces the snapshot that the remote values
    // belong to.
    const COM_CheckSyncType& local = PlayerSync[src];
    const char* name = PLAYERSTATE[src].codename;
    // Compared first and against element 0, as the random index is shared by the whole game and
    // not tied to one player.
    if (remote.randomindex != PlayerSync[0].randomindex)
        Error(
            "Player %d is unsynced localindex=%d remoteindex=%d\nUnsynced Player x=%x y=%x "
            "a=%d z=%d name=%s\n",
            src, PlayerSync[0].randomindex, remote.randomindex, local.x, local.y, local.angle,
            local.z, name);
    if (remote.x != local.x)
        Error(
            "Player %d is unsynced local x=%d remote x=%d\nUnsynced Player x=%x y=%x a=%d z=%d "
            "name=%s\n",
            src, local.x, remote.x, local.x, local.y, local.angle, local.z, name);
    if (remote.y != local.y)
        Error(
            "Player %d is unsynced local y=%d remote y=%d\nUnsynced Player x=%x y=%x a=%d z=%d "
            "name=%s\n",
            src, local.y, remote.y, local.x, local.y, local.angle, local.z, name);
    if (remote.z != local.z)
        Error(
            "Player %d is unsynced local z=%d remote z=%d\nUnsynced Player x=%x y=%x a=%d z=%d "
            "name=%s\n",
            src, local.z, remote.z, local.x, local.y, local.angle, local.z, name);
    if (remote.angle != local.angle)
        Error(
            "Player %d is unsynced local angle=%d remote angle=%d\nUnsynced Player x=%x y=%x "
            "a=%d z=%d name=%s\n",
            src, local.angle, remote.angle, local.x, local.y, local.angle, local.z, name);
}

void AddModemSubPacket(std::span<const byte> incoming) {
    // Stores a command from the other side directly, without the gap check that AddPacket makes.
    StateOf(0, CommandTime(incoming)) = cs_ready;
    AddClientPacket(incoming, server);
}

void ProcessSyncTimePacket(std::span<const byte> pkt) {
    ISR_SetTime(ReadShortCommand(pkt).time);
}

}  // namespace zorv
