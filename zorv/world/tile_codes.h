// The dictionary of the map planes' codes: which plane-0 codes are walls, doors, masked walls
// and floors, which wall picture a code draws, where an exit leads and which song a level plays.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zorv {

// Plane-0 codes.
enum : int32_t {
    TILE_EXITWALL1 = 47,
    TILE_EXITWALL2 = 48,
    TILE_SWITCHOFF_FIRST = 76,
    TILE_SWITCHOFF_LAST = 78,
    TILE_SWITCHON = 79,
    TILE_KEYDOOR_FIRST = 94,
    TILE_KEYDOOR_LAST = 97,
    TILE_LOCKEDDOOR = 101,
    TILE_HISWITCHOFF = 157,
    TILE_HISWITCHON = 175,
    TILE_WINDOWFLOOR = 153,  // the floor a sky window takes with no floor beside it
};

// Plane-1 codes.
enum : int32_t {
    ICON_KEY_FIRST = 29,  // gold, silver, iron, vazizo
    ICON_KEY_LAST = 32,
    ICON_ARROW_FIRST = 72,  // east .. south-east
    ICON_ARROW_LAST = 79,
    ICON_EXIT1 = 106,
    ICON_EXIT2 = 107,
    ICON_PLAYERSTART = 19,   // .. 22: single-player starts facing east, north, west, south
    ICON_BATTLESTART = 274,  // .. 277, facing the same ways
    ICON_GASGRATE = 192,
};

// Plane-2 values.
enum : int32_t {
    INFO_SKYWINDOW = 13,
    INFO_MARKEDWALL = 21,  // a wall that carries a wall fire, switch, exit or linked object
    INFO_BOSSPOPUP = 0xEEEE,
    INFO_EXITTO = 0xE200,      // high byte: the exit leads to the low byte's map
    INFO_EXITTO_ALT = 0xE400,  // the same
    INFO_LASTLEVEL = 0xE2FF,
    INFO_SONG = 0xBA00,  // high byte in row 0: the level's song is the low byte
};

// A plane-2 platform value: 1 or 4..9.
constexpr bool IsPlatform(int32_t info) {
    return info == 1 || (info >= 4 && info <= 9);
}

// Classify a tile by plane 0 (and by tilemap for doors and masked walls placed at set-up).
boolean IsWall(int32_t tilex, int32_t tiley);
boolean IsDoor(int32_t tilex, int32_t tiley);
boolean IsMaskedWall(int32_t tilex, int32_t tiley);
// The plane-0 code alone.
boolean IsWallCode(int32_t code);

// The map an exit at the tile leads to, -1 for the last level.
int32_t GetNextMap(int32_t tilex, int32_t tiley);
int32_t GetSongForLevel();
// The wall picture lump of a plane-0 code, -1 for codes without one.
int32_t GetLumpForTile(int32_t tile);
// The wall entry of a tilemap picture.
int32_t GetWallIndex(int32_t texture);

}  // namespace zorv
