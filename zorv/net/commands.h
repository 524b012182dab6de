// The command ring: every player action reaches the world as one command per player and
// command time, stored in rings of 256 slots and executed when the world reaches that time.
// The same path serves a single-player game, a multiplayer game and demo playback.
//
// A slot is a byte buffer holding one command in its packet layout (little-endian, byte 0 the
// type, bytes 4 to 7 the time). The records below give each layout; their offsets are the
// bytes that travel, and Read/Write move them field by field.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "actors/actor.h"
#include "base/types.h"

namespace zorv {

struct playertype;

constexpr int32_t MAXCMDS = 256;  // slots of a ring

// Packet and command types.
enum : byte {
    COM_DELTA = 1,  // a move
    COM_REQUEST = 2,
    COM_FIXUP = 3,
    COM_TEXT = 4,
    COM_PAUSE = 5,
    COM_QUIT = 6,
    COM_SYNCTIME = 7,
    COM_REMRIZ = 8,
    COM_RESPAWN = 10,
    COM_UNPAUSE = 11,
    COM_SERVER = 12,
    COM_START = 13,
    COM_GAMEDESC = 15,
    COM_GAMEPLAY = 16,
    COM_GAMEMASTER = 17,
    COM_GAMEACK = 18,
    COM_ENDGAME = 19,
    COM_SYNC = 20,  // set the clock
    COM_CHECKSYNC = 21,
    COM_SOUNDANDDELTA = 22,
    COM_EXIT = 23,
    COM_GAMEEND = 24,
    COM_DELTANULL = 25,
};

// Bytes of a command slot: with live voice or on a network server, else the largest ordinary
// command.
constexpr int32_t LARGEPACKETSIZE = 273;
constexpr int32_t SMALLPACKETSIZE = 44;

// Type 1 (or 22, with a COM_SoundType after it).
struct MoveType {
    byte type;
    byte pad[3];
    int32_t time;
    int16_t momx;      // controlbuf[0] >> 1
    int16_t momy;      // controlbuf[1] >> 1
    uint16_t dangle;   // controlbuf[2] >> 11
    uint16_t buttons;  // buttons 0 to 15
};
static_assert(sizeof(MoveType) == 16 && offsetof(MoveType, time) == 4);
static_assert(offsetof(MoveType, momx) == 8 && offsetof(MoveType, momy) == 10);
static_assert(offsetof(MoveType, dangle) == 12 && offsetof(MoveType, buttons) == 14);

// Type 25: no change, the previous move repeats. Types 5, 6, 10, 11, 19, 23 and 24 have the
// same 8-byte layout.
struct NullMoveType {
    byte type;
    byte pad[3];
    int32_t time;
};
static_assert(sizeof(NullMoveType) == 8 && offsetof(NullMoveType, time) == 4);
using COM_PauseType = NullMoveType;
using COM_QuitType = NullMoveType;
using COM_RespawnType = NullMoveType;
using COM_EndGameType = NullMoveType;
using COM_ExitType = NullMoveType;
using COM_GameEndType = NullMoveType;

// The live-voice piece after a type-22 move.
enum : byte { COM_SOUND_START = 255, COM_SOUND_END = 254, COM_SOUND_BUFFERSIZE = 253 };
constexpr int32_t COM_SOUND_DATA = 256;  // bytes of 8-bit sound at 7000 samples a second
struct COM_SoundType {
    byte type;
    byte data[COM_SOUND_DATA];
};
static_assert(sizeof(COM_SoundType) == 257);
constexpr int32_t SOUNDPIECEOFFSET = 16;
static_assert(SOUNDPIECEOFFSET + sizeof(COM_SoundType) == LARGEPACKETSIZE);

constexpr int32_t TEXTLENGTH = 32;
enum : byte { MSG_DIRECTED_TO_ALL = 255, MSG_DIRECTED_TO_TEAM = 254 };
struct COM_TextType {
    byte type;
    byte pad[3];
    int32_t time;
    byte towho;  // a player, everybody or the sender's team
    char string[TEXTLENGTH + 1];
    byte pad2[2];
};
static_assert(sizeof(COM_TextType) == SMALLPACKETSIZE && offsetof(COM_TextType, towho) == 8 &&
              offsetof(COM_TextType, string) == 9);

struct COM_RizaveDadudidiType {
    byte type;
    byte pad[3];
    int32_t time;
    byte player;
    byte num;  // taunt 0..9
    byte towho;
    byte pad2;
};
static_assert(sizeof(COM_RizaveDadudidiType) == 12 && offsetof(COM_RizaveDadudidiType, num) == 9 &&
              offsetof(COM_RizaveDadudidiType, towho) == 10);

struct COM_CheckSyncType {
    byte type;
    byte pad[3];
    int32_t time;
    int32_t synctime;
    int32_t x, y, z;
    uint16_t angle;
    uint16_t randomindex;
};
static_assert(sizeof(COM_CheckSyncType) == 28 && offsetof(COM_CheckSyncType, synctime) == 8 &&
              offsetof(COM_CheckSyncType, x) == 12 && offsetof(COM_CheckSyncType, angle) == 24 &&
              offsetof(COM_CheckSyncType, randomindex) == 26);

struct COM_RequestType {
    byte type;
    byte pad[3];
    int32_t time;  // the first command wanted
    byte numpackets;
    byte pad2[3];
};
static_assert(sizeof(COM_RequestType) == 12 && offsetof(COM_RequestType, numpackets) == 8);

// A fixup (type 3) and a server packet (type 12) have a 9-byte head: type, time at byte 4,
// the count at byte 8; then whole commands back to back (a server packet: one per player).
constexpr int32_t FIXUPHEADERSIZE = 9;
constexpr int32_t SERVERHEADERSIZE = 9;

struct COM_SyncType {
    byte type;
    byte pad[3];
    int32_t synctime;  // the tic count to set
};
static_assert(sizeof(COM_SyncType) == 8 && offsetof(COM_SyncType, synctime) == 4);

// Per command time: whether this machine has all of that time's commands.
enum : byte { cs_ready = 0, cs_notarrived = 1, cs_fixing = 2 };
using CommandStatusType = std::array<byte, MAXCMDS>;
// 256 command slots of one ring.
using CommandType = std::array<byte*, MAXCMDS>;

enum : int32_t { player_ingame = 0, player_quitgame = 1, player_leftgame = 2 };

// Encoding: a command's bytes into a record and back. A slot shorter than its record, or a
// type other than the record's, is a fault of the caller.
MoveType ReadMove(std::span<const byte> slot);
void WriteMove(std::span<byte> slot, const MoveType& move);
COM_TextType ReadText(std::span<const byte> slot);
void WriteText(std::span<byte> slot, const COM_TextType& text);
COM_RizaveDadudidiType ReadRizaveDadudidi(std::span<const byte> slot);
void WriteRizaveDadudidi(std::span<byte> slot, const COM_RizaveDadudidiType& taunt);
COM_CheckSyncType ReadCheckSync(std::span<const byte> slot);
void WriteCheckSync(std::span<byte> slot, const COM_CheckSyncType& sync);
// The 8-byte commands.
NullMoveType ReadShortCommand(std::span<const byte> slot);
void WriteShortCommand(std::span<byte> slot, byte type, int32_t time);
// Bytes 4 to 7.
int32_t CommandTime(std::span<const byte> slot);
void StampCommandTime(std::span<byte> slot, int32_t time);

// Module state -------------------------------------------------------------------------------

extern int32_t controldivisor;  // tics each command governs
extern int32_t controlupdatestartedtime;
extern int32_t controlupdatetime;  // the next command this machine produces
extern int32_t serverupdatetime;
extern int32_t oldpolltime;  // the tic the world simulates
extern int32_t nextupdatetime;
extern int32_t lastsynccheck;
extern int32_t controlupdatestarted;
extern boolean InUCC;
extern boolean controlschanged;
extern std::array<int32_t, 3> oldcontrolbuf;
extern int32_t oldbuttonbits;
extern std::array<int32_t, 3> controlbuf;  // the local move: x momentum, y momentum, turn
extern int32_t buttonbits;
extern std::array<int32_t, MAXPLAYERS> LastCommandTime;
extern std::array<int32_t, MAXPLAYERS> PlayerStatus;
extern boolean GameCommandsStarted;
extern boolean respawnactive;

extern boolean standalone;  // a relay server
extern boolean IsServer;
extern boolean rizavedadudidi;  // live voice allowed
extern int32_t server;          // where commands are sent
extern boolean UpdateServer;
extern boolean InProcessServer;

extern CommandType LocalCmds;
extern std::array<CommandType, MAXPLAYERS> PlayerCmds;
extern CommandType ServerCmds;
extern std::array<CommandType, MAXPLAYERS> ClientCmds;
// [0] this machine; [p + 1] client p's arrivals on a network server.
extern std::array<CommandStatusType*, MAXPLAYERS + 1> CommandState;
// The turn of each player's last move as a signed value (dangle taken as int16, << 11): which
// way a netted player wriggles.
extern std::array<int32_t, MAXPLAYERS> commandturn;

// Interfaces ---------------------------------------------------------------------------------

int32_t GamePacketSize();
bool ConsoleIsServer();
// The ring index of a command time.
inline int32_t CommandIndex(int32_t time) {
    return (time - controlupdatestartedtime) & (MAXCMDS - 1);
}

void InitializeGameCommands();
void ShutdownGameCommands();
void StartupClientControls();
void ShutdownClientControls();
void UpdateClientControls();
void PrepareLocalPacket();
void AddClientPacket(std::span<const byte> pkt, int32_t player);
void ControlPlayerObj(objtype* ob);
void ProcessPlayerCommand(int32_t player);
void UpdatePlayerObj(int32_t player);
int32_t MaxSpeedForCharacter(const playertype& pstate);
void CheckUnPause();
void ResetCurrentCommand();

void AddRizaveDadudidiCommand(int32_t player, int32_t towho, int32_t num);
void AddTextMessage(std::string_view message, int32_t length, int32_t towho);
void AddPauseStateCommand(int32_t type);
void AddRespawnCommand();
void AddQuitCommand();
void AddExitCommand();
void AddEndGameCommand();
void AddGameEndCommand();

bool PlayerInGame(int32_t p);
bool IsPlayerCommandReady(int32_t num, int32_t time);
bool IsServerCommandReady(int32_t time);

}  // namespace zorv
