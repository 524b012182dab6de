// The saved-game file: a header with the description and thumbnail that the load menu shows,
// then the level's state in tagged sections written and read by the object families, the game
// state, the player records, the automap, the music and a few loose values, and a CRC-16 at the
// end. A load rebuilds the level from its level file and then lays the sections over it.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "base/bytes.h"
#include "base/types.h"
#include "state/setup_files.h"

namespace zorv {

struct playertype;

constexpr int32_t SAVEDGAMEVERSION = 14;
constexpr int32_t SAVEDMESSAGELENGTH = 30;  // with its terminator
constexpr int32_t THUMBNAILWIDTH = 160;
constexpr int32_t THUMBNAILHEIGHT = 100;
constexpr int32_t THUMBNAILSIZE = THUMBNAILWIDTH * THUMBNAILHEIGHT;
constexpr int32_t MAXSAVESLOT = 15;        // the slot numbers are one hexadecimal digit
constexpr int32_t QUICKSAVEBACKUP = 15;    // the copy that undoes a quick save
constexpr size_t GAMESTORAGESIZE = 16064;  // the header as stored
constexpr size_t PLAYERSTATESIZE = 224;    // one player record as stored

struct gamestorage_t {
    char message[SAVEDMESSAGELENGTH];
    byte episode;
    byte area;  // gamestate.mapon
    byte version;
    // The view when the menu opened, THUMBNAILHEIGHT bytes a column, column by column.
    std::array<byte, THUMBNAILSIZE> picture;
    word mapcrc;
    AlternateInformation info;  // the user level file in use
};

// The time at which the game was last saved or loaded.
extern int32_t SaveTime;

// "zorvgam" + the slot as one lower-case hexadecimal digit + ".zor", in VelmarPath; a slot
// outside 0 to 15 is fatal with `what` ("Saved" or "Load") in the message.
void GetSavedGameFileName(int32_t slot, char* name, const char* what);

// Writes the game into the slot's file, which is replaced only when the new one is whole.
// The caller fills message, episode, area, version and picture. False when the file could
// not be written; the old one is then as it was.
boolean SaveTheGame(int32_t slot, gamestorage_t* game);
// Restores the game of the slot. False, with nothing of the game changed, when the player
// refuses a damaged file, or the file is too short, of another version or made on another map.
boolean LoadTheGame(int32_t slot, gamestorage_t* game);
// The slot's description (at most 29 characters and the terminator; empty for a damaged
// header) and its whole header. GetSavedHeader returns false for a file too short to hold one.
void GetSavedMessage(int32_t slot, char* message);
boolean GetSavedHeader(int32_t slot, gamestorage_t* game);

// The area within the episode of `map`.
int32_t GetLevel(int32_t episode, int32_t map);
// A progress mark while a saved game loads.
void DoLoadGameAction();

word CalculateSaveGameCheckSum(const char* filename);
word DoCheckSum(std::span<const byte> bytes, word crc);

// The stored forms of the header and of one player record.
void StoreGameStorage(ByteWriter& out, const gamestorage_t& game);
// False when the bytes run out; the texts of a user level file are read when `avail` is set.
bool LoadGameStorage(ByteReader& in, gamestorage_t& game);
void SavePlayerState(ByteWriter& out, const playertype& state);
// Reads into a copy and replaces `state` only when every value was there and in range.
bool LoadPlayerState(ByteReader& in, playertype& state);

}  // namespace zorv
