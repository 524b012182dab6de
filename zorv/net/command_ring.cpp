/*
 * Turns input into timed commands and drives the players from them. ProduceCommand writes the
 * command of controlupdatetime into LocalCmds, and PrepareLocalPacket stamps it, passes it on and
 * moves to the next time. AddClientPacket files commands in PlayerCmds by player and time, from
 * where ControlPlayerObj and CheckUnPause carry out those of oldpolltime once they are ready. The
 * rings are indexed by time, so production may run ahead of the world only by less than a ring.
 * InitializeGameCommands has to make the rings before StartupClientControls sets the clocks.
 */
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "audiolib/music.h"
#include "base/errors.h"
#include "battle/battle.h"
#include "input/clock.h"
#include "input/keyboard.h"
#include "input/mouse.h"
#include "net/commands.h"
#include "net/demos.h"
#include "net/game_kind.h"
#include "net/live_voice.h"
#include "net/server.h"
#include "net/transport.h"
#include "net/upcalls.h"
#include "platform/platform.h"
#include "player/controls.h"
#include "player/player_state.h"
#include "sound/sounds.h"
#include "state/game_state.h"
#include "state/play_state.h"
#include "world/spawn_locations.h"

namespace zorv {

// Command times are this many tics apart. It stays 1 unless a modem game takes ticstep from
// zorvcom.
int32_t controldivisor = 1;
int32_t controlupdatestartedtime;
// The time of the next command to produce. The world follows behind it at oldpolltime, and
// nextupdatetime is when the world next takes commands.
int32_t controlupdatetime;
int32_t serverupdatetime;
int32_t oldpolltime;
int32_t nextupdatetime;
int32_t lastsynccheck;
int32_t controlupdatestarted;
boolean InUCC;
boolean controlschanged;
std::array<int32_t, 3> oldcontrolbuf;
int32_t oldbuttonbits;
std::array<int32_t, 3> controlbuf;
int32_t buttonbits;
std::array<int32_t, MAXPLAYERS> LastCommandTime;
std::array<int32_t, MAXPLAYERS> PlayerStatus;
boolean GameCommandsStarted;
boolean respawnactive;

boolean standalone;
boolean IsServer;
boolean rizavedadudidi;
int32_t server;
boolean UpdateServer;
boolean InProcessServer;

CommandType LocalCmds;
std::array<CommandType, MAXPLAYERS> PlayerCmds;
CommandType ServerCmds;
std::array<CommandType, MAXPLAYERS> ClientCmds;
// Index 0 is this machine's own view of each command time; the server adds p + 1 for client p,
// hence the extra entry.
std::array<CommandStatusType*, MAXPLAYERS + 1> CommandState;
std::array<int32_t, MAXPLAYERS> commandturn;

namespace {

constexpr byte NEWSLOTFILL = COM_DELTANULL;
constexpr int32_t SERVERSLOTEXTRA = 284;  // one voice command beyond every player's largest
constexpr int32_t DEMOSTARTTIME = 20;
constexpr int32_t MULTIPLAYERSTARTDELAY = 70;
constexpr int32_t SYNCCHECKDELAY = 140;
constexpr int32_t NETWORKREQUESTTICS = 11;
constexpr int32_t PEERREQUESTTICS = 17;
constexpr int32_t STALECOMMANDS = 3;  // input older than this many command times stops moving
constexpr int32_t TEXTSOUNDPITCH = 1200;
constexpr int32_t TEXTSOUNDVOLUME = 255;
constexpr int32_t CHATMESSAGE = 68;  // received chat text, stacking

// The bytes behind every ring; made once, so that no command allocates.
struct RingStore {
    std::vector<byte> bytes;
    int32_t slotsize = 0;
};
RingStore localstore, serverstore;
std::array<RingStore, MAXPLAYERS> playerstore, clientstore;
std::array<CommandStatusType, MAXPLAYERS + 1> statusstore;

// Cuts one block into MAXCMDS slots and points the ring at them. The block must not be resized
// afterwards, or the pointers would dangle. With `fill` each byte is NEWSLOTFILL, so that an
// unused slot reads as a null move.
void MakeRing(CommandType& ring, RingStore& store, int32_t slotsize, bool fill) {
    store.slotsize = slotsize;
    store.bytes.assign(static_cast<size_t>(slotsize) * MAXCMDS, fill ? NEWSLOTFILL : 0);
    for (int32_t i = 0; i < MAXCMDS; i++) ring[i] = store.bytes.data() + i * slotsize;
}

void FreeRing(CommandType& ring, RingStore& store) {
    store.bytes = {};
    store.slotsize = 0;
    ring.fill(nullptr);
}

// Knows a ring by its address, so it works on the global rings alone; a copy would give 0, and
// Slot an empty span.
int32_t SlotSize(const CommandType& ring) {
    if (&ring == &LocalCmds) return localstore.slotsize;
    if (&ring == &ServerCmds) return serverstore.slotsize;
    for (int32_t p = 0; p < MAXPLAYERS; p++) {
        if (&ring == &PlayerCmds[p]) return playerstore[p].slotsize;
        if (&ring == &ClientCmds[p]) return clientstore[p].slotsize;
    }
    return 0;
}

// Gives the slot for `time` without checking what is in it. Times that share an index share a
// slot, so a reader has to compare the time stamp, as IsPlayerCommandReady does.
std::span<byte> Slot(CommandType& ring, int32_t time) {
    return {ring[CommandIndex(time)], static_cast<size_t>(SlotSize(ring))};
}

byte& StateOf(int32_t which, int32_t time) {
    return (*CommandState[which])[CommandIndex(time)];
}

int32_t PacketSize(byte type) {
    switch (type) {
        case COM_DELTA:
            return sizeof(MoveType);
        case COM_TEXT:
            return sizeof(COM_TextType);
        case COM_REMRIZ:
            return sizeof(COM_RizaveDadudidiType);
        case COM_CHECKSYNC:
            return sizeof(COM_CheckSyncType);
        case COM_SOUNDANDDELTA:
            return LARGEPACKETSIZE;
        default:
            return sizeof(NullMoveType);
    }
}

bool IsRingCommand(byte type) {
    switch (type) {
        case COM_DELTA:
        case COM_TEXT:
        case COM_PAUSE:
        case COM_QUIT:
        case COM_REMRIZ:
        case COM_RESPAWN:
        case COM_UNPAUSE:
        case COM_ENDGAME:
        case COM_CHECKSYNC:
        case COM_EXIT:
        case COM_DELTANULL:
            return true;
        default:
            return false;
    }
}

// Clears a flag for as long as the scope lasts.
struct Guard {
    // Raises the flag at once; the destructor lowers it however the scope is left by a return, so
    // UpdateClientControls doesn't leave InUCC set behind it.
    explicit Guard(boolean& flag) : flag(flag) { flag = 1; }
    ~Guard() { flag = 0; }
    boolean& flag;
};

void ClearButtons(playertype& p) {
    std::fill(std::begin(p.buttonheld), std::end(p.buttonheld), 0);
    std::fill(std::begin(p.buttonstate), std::end(p.buttonstate), 0);
}

// UpdateClientControls ends with this, so a player can still get out while WaitForCurrentCommands
// is stuck on a lost command.
void MultiplayerAbortKeys() {
    if (!modemgame) return;
    if (PanicPressed) Error("Game Aborted. Scroll Lock pressed\n");
    if (Keystate[sc_Insert] && Keystate[sc_Q]) Error("Game Aborted. Insert->Q pressed\n");
}

// Produces the command of controlupdatetime.
void ProduceCommand() {
    bool voice = SD_SoundDataReady();
    if (demoplayback) {
        int32_t next = GetNextDemoTime();
        if (demoplayback && next == controlupdatetime) AddDemoCmd();
    }
    std::span<byte> slot = Slot(LocalCmds, controlupdatetime);
    bool changed = controlbuf != oldcontrolbuf || buttonbits != oldbuttonbits;
    if (changed) {
        oldcontrolbuf = controlbuf;
        oldbuttonbits = buttonbits;
    }
    controlschanged = changed;
    // Voice needs a full move to travel with, even when the controls have not changed.
    if (changed || voice) {
        MoveType move{};
        move.type = COM_DELTA;
        move.time = controlupdatetime;
        // Momentum is halved for its 16-bit field and UpdatePlayerObj doubles it again, so the
        // lowest bit is lost: 1001 is sent as 500 and comes back as 1000. The turn loses its low
        // 11 bits the same way: 5000 becomes 2 and returns as 4096.
        move.momx = static_cast<int16_t>(controlbuf[0] >> 1);
        move.momy = static_cast<int16_t>(controlbuf[1] >> 1);
        move.dangle = static_cast<uint16_t>(controlbuf[2] >> 11);
        move.buttons = static_cast<uint16_t>(buttonbits);
        WriteMove(slot, move);
    } else {
        slot[0] = COM_DELTANULL;
    }
    if (voice) {
        if (!rizavedadudidi) Error("Attempt to record RizaveDadudidi without adequate storage");
        // WriteMove has just put COM_DELTA here. The move stays as it is and the sound follows it:
        // a marker at SOUNDPIECEOFFSET, then the data.
        slot[0] = COM_SOUNDANDDELTA;
        int32_t got = SD_GetSoundData(slot.subspan(SOUNDPIECEOFFSET + 1, COM_SOUND_DATA));
        switch (got) {
            case SD_NOSOUNDDATA:
                slot[0] = COM_DELTA;
                break;
            case SD_FIRSTSOUNDDATA:
                slot[SOUNDPIECEOFFSET] = COM_SOUND_START;
                break;
            case SD_LASTSOUNDDATA:
                slot[SOUNDPIECEOFFSET] = COM_SOUND_END;
                break;
            case SD_MORESOUNDDATA:
                slot[SOUNDPIECEOFFSET] = COM_SOUND_BUFFERSIZE;
                break;
            default:
                Error("Illegal return value for SD_GetSoundData");
        }
    }
    // Has to come before PrepareLocalPacket, which moves controlupdatetime on to the next command.
    if (demorecord) RecordDemoCmd();
    PrepareLocalPacket();
    // controlupdatetime is already the next one here. With the last poll at 100, movement is kept
    // at 103 and dropped from 104 on; the buttons stay as they are.
    if (controlupdatetime > lastpolltime + STALECOMMANDS && !demoplayback) controlbuf = {0, 0, 0};
}

void ShowText(int32_t p, std::span<const byte> slot) {
    COM_TextType text = ReadText(slot);
    int32_t to = text.towho;
    bool forme = to == consoleplayer || to == MSG_DIRECTED_TO_ALL ||
                 (to == MSG_DIRECTED_TO_TEAM && BATTLE_Team[p] == BATTLE_Team[consoleplayer]);
    if (!forme) return;
    char line[80];
    std::snprintf(line, sizeof line, "\\N9%s:\\NF%s", PLAYERSTATE[p].codename, text.string);
    SD_PlayPitchedSound(SD_ENDBONUS1SND, TEXTSOUNDVOLUME, TEXTSOUNDPITCH);
    AddMessage(line, CHATMESSAGE);
}

void PlayerLeaves(int32_t p) {
    if (p == consoleplayer) QuitGame();
    char line[80];
    std::snprintf(line, sizeof line, "Player #%d, %s has left the game.", p + 1,
                  PLAYERSTATE[p].codename);
    AddMessage(line, CHATMESSAGE);
    PlayerStatus[p] = player_quitgame;
}

// A special command takes a command time of its own; the previous move repeats.
void WriteSpecial(byte type) {
    WriteShortCommand(Slot(LocalCmds, controlupdatetime), type, controlupdatetime);
    PrepareLocalPacket();
}

// Waits until this machine has every command of oldpolltime, asking again for a lost one.
// Without production running, or from inside it, there is nothing to wait with: false.
bool WaitForCurrentCommands() {
    const int32_t every = networkgame ? NETWORKREQUESTTICS : PEERREQUESTTICS;
    int32_t nextrequest = GetTicCount() + every;
    while (StateOf(0, oldpolltime) != cs_ready) {
        if (!controlupdatestarted || InUCC) return false;
        UpdateClientControls();
        if (StateOf(0, oldpolltime) == cs_ready) break;
        // The server doesn't ask itself. The others ask at intervals, which leaves an answer time
        // to arrive.
        if (!IsServer && modemgame && GetTicCount() >= nextrequest) {
            RequestPacket(oldpolltime, server, controldivisor);
            nextrequest = GetTicCount() + every;
        }
        platform::Sleep(POLL_MILLISECONDS);
    }
    return true;
}

}  // namespace

int32_t GamePacketSize() {
    return rizavedadudidi || ConsoleIsServer() ? LARGEPACKETSIZE : SMALLPACKETSIZE;
}

bool ConsoleIsServer() {
    return modemgame && networkgame && zorvcom != nullptr && zorvcom->client == 0;
}

void InitializeGameCommands() {
    if (GameCommandsStarted) return;
    GameCommandsStarted = true;
    standalone = IsServer = 0;
    if (modemgame) {
        controldivisor = zorvcom->ticstep;
        consoleplayer = zorvcom->consoleplayer;
        if (networkgame && zorvcom->client == 0) {
            IsServer = 1;
            rizavedadudidi = 1;
            // On the server a consoleplayer of 0 means here that nobody plays on it. This has to
            // be tested before the decrement below, after which player 1 is 0 too.
            if (consoleplayer == 0) standalone = 1;
        }
        if (networkgame && consoleplayer > 0) consoleplayer--;
    }
    int32_t size = GamePacketSize();
    if (!standalone)
        for (int32_t p = 0; p < numplayers; p++)
            MakeRing(PlayerCmds[p], playerstore[p], size, false);
    MakeRing(LocalCmds, localstore, size, true);
    statusstore[0].fill(cs_notarrived);
    CommandState[0] = &statusstore[0];
    if (!modemgame) return;

    PlayerStatus.fill(player_ingame);
    if (!networkgame)
        server = consoleplayer ^ 1;
    else
        server = IsServer ? 0 : 1;
    if (IsServer) {
        MakeRing(ServerCmds, serverstore, numplayers * SMALLPACKETSIZE + SERVERSLOTEXTRA, true);
        for (int32_t p = 0; p < numplayers; p++) {
            CommandState[p + 1] = &statusstore[p + 1];
            MakeRing(ClientCmds[p], clientstore[p], LARGEPACKETSIZE, true);
        }
    }
}

void ShutdownGameCommands() {
    if (!GameCommandsStarted) return;
    GameCommandsStarted = false;
    FreeRing(LocalCmds, localstore);
    FreeRing(ServerCmds, serverstore);
    for (int32_t p = 0; p < MAXPLAYERS; p++) {
        FreeRing(PlayerCmds[p], playerstore[p]);
        FreeRing(ClientCmds[p], clientstore[p]);
    }
    CommandState.fill(nullptr);
}

void StartupClientControls() {
    if (controlupdatestarted) return;
    controlschanged = 1;
    controlupdatestarted = 1;
    // Differs from the zeroed controls below, so that the first command is a full move and not a
    // repeat of nothing.
    oldcontrolbuf = {-1, -1, -1};
    oldbuttonbits = -1;
    int32_t dx, dy;
    INL_GetMouseDelta(&dx, &dy);

    locplayerstate->dmomx = locplayerstate->dmomy = locplayerstate->angle = 0;
    locplayerstate->topspeed = MaxSpeedForCharacter(*locplayerstate);
    CalcTics();
    CalcTics();
    controlbuf = {0, 0, 0};
    buttonbits = 0;
    lastpolltime = -1;
    IN_ClearKeyboardQueue();

    int32_t t;
    if (modemgame) {
        // Counted from controlsynctime and not from this machine's clock, so that the machines
        // start on the same command time.
        t = controlsynctime + MULTIPLAYERSTARTDELAY;
    } else if (demorecord || demoplayback) {
        // A demo starts at a fixed time, so that its recorded times fit again on playback.
        ISR_SetTime(DEMOSTARTTIME);
        ResetFrameClock(DEMOSTARTTIME);
        t = DEMOSTARTTIME;
    } else {
        t = GetTicCount();
    }
    // Command times are multiples of controldivisor: 107 with a divisor of 4 becomes 104.
    t -= t % controldivisor;

    controlupdatetime = oldpolltime = serverupdatetime = nextupdatetime = t;
    controlupdatestartedtime = t;
    lastsynccheck = t + SYNCCHECKDELAY;
    for (playertype& p : PLAYERSTATE) ClearButtons(p);
    commandturn.fill(0);
    CommandState[0]->fill(cs_notarrived);
    // One step before the first command, so that the next one expected is t.
    LastCommandTime[0] = t - controldivisor;
    if (IsServer && networkgame) {
        UpdateServer = 1;
        for (int32_t p = 0; p < numplayers; p++) {
            CommandState[p + 1]->fill(cs_notarrived);
            LastCommandTime[p] = t - controldivisor;
        }
        // Wipes the old time stamps, which IsServerCommandReady could otherwise take for new ones.
        std::fill(serverstore.bytes.begin(), serverstore.bytes.end(), NEWSLOTFILL);
    } else if (modemgame) {
        for (int32_t p = 0; p < std::max(numplayers, 2); p++)
            LastCommandTime[p] = t - controldivisor;
    }

    if (!standalone && !demoplayback) {
        // Waits until 10 tics before the first command and then polls, so that the first command
        // carries fresh input.
        if (modemgame)
            while (GetTicCount() < controlupdatetime - 10) CalcTics();
        PollControls();
    }
    if (standalone) std::printf("Packet Server started\n");
}

void ShutdownClientControls() {
    controlupdatestarted = 0;
    // Players marked player_leftgame count as in the game at the next start; those marked
    // player_quitgame stay out.
    for (int32_t& status : PlayerStatus)
        if (status == player_leftgame) status = player_ingame;
}

void UpdateClientControls() {
    // A call from inside itself returns at once, or it could produce the same command time twice.
    if (!controlupdatestarted || InUCC) return;
    Guard inucc(InUCC);
    if (!standalone) {
        int32_t time = GetTicCount();
        // While a lost packet is being fixed on a link without a server, the time is set one step
        // back, so that the loop below produces nothing.
        if (modemgame && !networkgame && StateOf(0, oldpolltime) == cs_fixing)
            time = controlupdatetime - controldivisor;
        // Never more than half a ring ahead of the world: a machine whose clock runs on while
        // the world waits (a playing server under heavy loss) would overwrite the commands
        // still to be served or sent again.
        while (controlupdatetime <= time && controlupdatetime - oldpolltime < MAXCMDS / 2)
            ProduceCommand();
        if (modemgame) {
            CheckForPacket();
            if (networkgame && IsServer && UpdateServer && !InProcessServer) ProcessServer();
        }
    }
    MultiplayerAbortKeys();
}

void PrepareLocalPacket() {
    std::span<byte> slot = Slot(LocalCmds, controlupdatetime);
    StampCommandTime(slot, controlupdatetime);
    // Without a server the machine's own command goes straight to PlayerCmds. In a network game it
    // is just sent to the server. Only a game without a modem can call the time ready at once, as
    // nobody else's command is awaited.
    if (!networkgame) {
        AddClientPacket(slot, consoleplayer);
        if (!modemgame) StateOf(0, controlupdatetime) = cs_ready;
    }
    if (modemgame) SendPacket(slot.first(static_cast<size_t>(PacketSize(slot[0]))), server);
    // Comes last, since the slot and the state above are found by the old time.
    controlupdatetime += controldivisor;
}

void AddClientPacket(std::span<const byte> pkt, int32_t player) {
    byte type = pkt[0];
    if (type == COM_SOUNDANDDELTA) {
        ProcessSoundAndDeltaPacket(pkt, player);
        return;
    }
    if (!IsRingCommand(type)) Error("AddClientPacket: Unknown packet type = %d\n", type);
    int32_t size = PacketSize(type);
    if (pkt.size() < static_cast<size_t>(size))
        Error("AddClientPacket: Short packet of type %d\n", type);
    // The packet's own time picks the slot, so packets may arrive late or out of order.
    std::span<byte> slot = Slot(PlayerCmds[player], CommandTime(pkt));
    std::copy(pkt.begin(), pkt.begin() + size, slot.begin());
}

bool PlayerInGame(int32_t p) {
    return PlayerStatus[p] == player_ingame;
}

// The stamp tells the wanted command from an older one in the same slot.
bool IsPlayerCommandReady(int32_t num, int32_t time) {
    return CommandTime(Slot(PlayerCmds[num], time)) == time;
}

bool IsServerCommandReady(int32_t time) {
    return CommandTime(Slot(ServerCmds, time)) == time;
}

int32_t MaxSpeedForCharacter(const playertype& pstate) {
    if (BATTLEMODE && gamestate.BattleOptions.Speed == 1) return 0xB000;
    const ZORVCHARS& c = characters[pstate.player];
    return pstate.buttonstate[bt_run] ? c.toprunspeed : c.topspeed;
}

void UpdatePlayerObj(int32_t player) {
    MoveType c = ReadMove(Slot(PlayerCmds[player], oldpolltime));
    playertype& p = PLAYERSTATE[player];
    for (int32_t i = 0; i < NUMTXBUTTONS; i++) p.buttonstate[i] = (c.buttons >> i) & 1;
    p.dmomx = c.momx * 2;
    p.dmomy = c.momy * 2;
    // The turn is unsigned here and signed below: 0xFFFE gives an angle of 134213632 but a
    // commandturn of -4096.
    p.angle = static_cast<int32_t>(c.dangle) << 11;
    // The same turn, signed: which way a netted player wriggles.
    commandturn[player] = static_cast<int16_t>(c.dangle) * 2048;
    // Reads the run button, so buttonstate has to be set first.
    p.topspeed = MaxSpeedForCharacter(p);
}

// COM_DELTANULL falls to the default and changes nothing, so the last move and buttons stay in
// force.
void ProcessPlayerCommand(int32_t player) {
    std::span<byte> slot = Slot(PlayerCmds[player], oldpolltime);
    switch (slot[0]) {
        case COM_DELTA:
            UpdatePlayerObj(player);
            break;
        case COM_TEXT:
            ShowText(player, slot);
            break;
        case COM_PAUSE:
            MUSIC_Pause();
            GamePaused = true;
            pausedstartedticcount = oldpolltime;
            break;
        case COM_QUIT:
            PlayerLeaves(player);
            break;
        case COM_REMRIZ:
            ProcessRizaveDadudidi(slot);
            break;
        case COM_RESPAWN:
            if (player == consoleplayer) respawnactive = false;
            RespawnPlayerobj(PLAYER[player]);
            break;
        case COM_UNPAUSE:
            GamePaused = false;
            MUSIC_Continue();
            if (!RefreshPause) {
                ShutdownScreenSaver();
                SetupScreen(1);
                RefreshPause = true;
            }
            break;
        case COM_ENDGAME:
            playstate = ex_battledone;
            break;
        case COM_CHECKSYNC:
            if (ReadCheckSync(slot).synctime == PlayerSync[0].synctime)
                ProcessSyncCheckPacket(slot, player);
            break;
        case COM_EXIT:
            QuitGame();
        default:
            break;
    }
}

void ControlPlayerObj(objtype* ob) {
    int32_t p = ob->dirchoosetime;
    playertype& pstate = PLAYERSTATE[p];
    // Keeps the buttons from before this call's command, so that a new press can be told from a
    // held one.
    std::copy(std::begin(pstate.buttonstate), std::end(pstate.buttonstate),
              std::begin(pstate.buttonheld));
    if (oldpolltime == nextupdatetime) {
        // Only the last player moves the time on; done sooner, the players after would find it
        // passed and miss their command. This comes before the status test, so it also works when
        // the last player has left.
        if (p == numplayers - 1) nextupdatetime += controldivisor;
        if (PlayerStatus[p] != player_ingame) return;
        WaitForCurrentCommands();
        ProcessPlayerCommand(p);
    }
    // Comes after the command, so that a dying player can still chat, pause or respawn.
    if (ob->flags & FL_DYING) return;
    if (pstate.NETCAPTURED == 1 && !pstate.HASKNIFE) EscapeNet(ob, commandturn[p]);

    int32_t mx = ob->momentumx + pstate.dmomx;
    int32_t my = ob->momentumy + pstate.dmomy;
    if (ob->flags & FL_SHOVED) {
        // A push keeps its speed: the command can only add to it.
        ob->flags &= ~FL_SHOVED;
        // With a momentum of 500, a command of -200 gives 300 and is ignored, while 200 gives 700
        // and is taken.
        if (std::abs(mx) >= std::abs(ob->momentumx)) ob->momentumx = mx;
        if (std::abs(my) >= std::abs(ob->momentumy)) ob->momentumy = my;
    } else {
        ob->momentumx = mx;
        ob->momentumy = my;
    }
}

// Takes the commands of all players in one call without moving anybody, so that an unpause can get
// through.
void CheckUnPause() {
    if (oldpolltime == nextupdatetime) nextupdatetime += controldivisor;
    if (!WaitForCurrentCommands()) return;
    for (int32_t p = 0; p < numplayers; p++)
        if (PlayerStatus[p] == player_ingame) ProcessPlayerCommand(p);
}

// The slot comes round again for a later time, and a leftover cs_ready would let
// WaitForCurrentCommands pass before that command is there.
void ResetCurrentCommand() {
    StateOf(0, oldpolltime) = cs_notarrived;
}

void AddRizaveDadudidiCommand(int32_t player, int32_t towho, int32_t num) {
    COM_RizaveDadudidiType taunt{};
    taunt.type = COM_REMRIZ;
    taunt.time = controlupdatetime;
    taunt.player = static_cast<byte>(player);
    taunt.num = static_cast<byte>(num);
    taunt.towho = static_cast<byte>(towho);
    WriteRizaveDadudidi(Slot(LocalCmds, controlupdatetime), taunt);
    PrepareLocalPacket();
}

void AddTextMessage(std::string_view message, int32_t length, int32_t towho) {
    COM_TextType text{};
    text.type = COM_TEXT;
    text.time = controlupdatetime;
    text.towho = static_cast<byte>(towho);
    // Cut to the shortest of the three; a negative length counts as 0.
    size_t n = std::min({static_cast<size_t>(std::max(length, 0)), message.size(),
                         static_cast<size_t>(TEXTLENGTH)});
    std::memcpy(text.string, message.data(), n);
    WriteText(Slot(LocalCmds, controlupdatetime), text);
    PrepareLocalPacket();
}

void AddPauseStateCommand(int32_t type) {
    WriteSpecial(static_cast<byte>(type));
}

void AddRespawnCommand() {
    if (respawnactive) return;
    respawnactive = true;
    WriteSpecial(COM_RESPAWN);
}

// Takes one player out: the others get a message and play on. COM_EXIT below instead ends the game
// on each machine that carries it out.
void AddQuitCommand() {
    WriteSpecial(COM_QUIT);
}

void AddExitCommand() {
    WriteSpecial(COM_EXIT);
}

void AddEndGameCommand() {
    WriteSpecial(COM_ENDGAME);
}

void AddGameEndCommand() {
    WriteSpecial(COM_GAMEEND);
}

}  // namespace zorv
