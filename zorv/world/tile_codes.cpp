/*
 * Turns the codes stored in the map planes into answers about a tile: its class, its wall picture,
 * the map its exit leads to and the level's song. The tile tests combine plane values with
 * tilemap, so doors and masked walls already placed there are recognised too. Pictures go through
 * two steps: a plane-0 code becomes a lump number, and a tilemap picture, either such a lump or an
 * animated kind, becomes a compact wall entry.
 */
#include "world/tile_codes.h"

#include "base/errors.h"
#include "base/wad.h"
#include "state/game_state.h"
#include "world/elevators.h"
#include "world/map.h"

namespace zorv {

// Stays 0 until the first GetLumpForTile call, which refreshes it whatever the tile.
int32_t elevatorstart = 0;

namespace {

constexpr bool InRange(int32_t value, int32_t low, int32_t high) {
    return value >= low && value <= high;
}

constexpr bool IsDoorCode(int32_t code) {
    return InRange(code, 33, 35) || InRange(code, 90, 104) || InRange(code, 154, 156);
}

constexpr bool IsMaskedWallCode(int32_t code) {
    return InRange(code, 157, 160) || InRange(code, 162, 179);
}

// An exit tile's information value names the next map in its low byte.
constexpr bool IsExitValue(word info) {
    return (info & 0xFF00) == INFO_EXITTO || (info & 0xFF00) == INFO_EXITTO_ALT;
}

// Does no bounds check, so callers must pass a tile on the map.
bool IsExitAt(int32_t x, int32_t y) {
    const word icon = MapSpot(x, y, PLANE_OBJECTS);
    return (icon == ICON_EXIT1 || icon == ICON_EXIT2) && IsExitValue(MapSpot(x, y, PLANE_INFO));
}

// The whole value is compared first: 0xE2FF gives -1, while 0xE205 gives map 5.
int32_t NextMapOf(word info) {
    return info == INFO_LASTLEVEL ? -1 : info & 0xFF;
}

// Animated-wall kind to wall entry.
constexpr int32_t kAnimatedWallEntries[] = {41, 90, 91, 42,  92,  93,  94,  95, 96,
                                            97, 98, 99, 100, 101, 102, 103, 104};
// Ties the table's length to the 0 to 16 range check in GetWallIndex.
static_assert(std::size(kAnimatedWallEntries) == 17);
constexpr int32_t kNoWallEntry = 0x8000;

}  // namespace

// Codes 33 to 35 pass both this test and IsDoorCode, so a wall answer does not rule out a door.
boolean IsWallCode(int32_t code) {
    return InRange(code, 1, 89) || code == 106 || code == 107 || InRange(code, 224, 233) ||
           InRange(code, 242, 244);
}

// Beyond the map's edge counts as wall: nothing opens onto it.
boolean IsWall(int32_t tilex, int32_t tiley) {
    if (!OnMap(tilex, tiley)) return true;
    return IsWallCode(MapSpot(tilex, tiley, PLANE_WALLS));
}

boolean IsDoor(int32_t tilex, int32_t tiley) {
    if (!OnMap(tilex, tiley)) return false;
    return IsDoorCode(MapSpot(tilex, tiley, PLANE_WALLS)) || IsDoorTile(tilemap[tilex][tiley]);
}

boolean IsMaskedWall(int32_t tilex, int32_t tiley) {
    if (!OnMap(tilex, tiley)) return false;
    return IsPlatform(MapSpot(tilex, tiley, PLANE_INFO)) ||
           IsMaskedWallCode(MapSpot(tilex, tiley, PLANE_WALLS)) ||
           IsMaskedWallTile(tilemap[tilex][tiley]);
}

// The given tile wins if it is an exit; otherwise the first exit found row by row from the top
// decides.
int32_t GetNextMap(int32_t tilex, int32_t tiley) {
    if (OnMap(tilex, tiley) && IsExitAt(tilex, tiley))
        return NextMapOf(MapSpot(tilex, tiley, PLANE_INFO));
    for (int y = 0; y < MAPSIZE; y++) {
        for (int x = 0; x < MAPSIZE; x++) {
            if (IsExitAt(x, y)) return NextMapOf(MapSpot(x, y, PLANE_INFO));
        }
    }
    Error("GetNextMap : No exit tile on map %d.", static_cast<int>(gamestate.mapon));
}

// The lowest x wins if several tiles in row 0 carry a song; with none the result is 0.
int32_t GetSongForLevel() {
    for (int x = 0; x < MAPSIZE; x++) {
        const word info = MapSpot(x, 0, PLANE_INFO);
        if ((info & 0xFF00) == INFO_SONG) return info & 0xFF;
    }
    return 0;
}

// Each range is shifted to close the gaps between codes: 36 to 43 become wall lumps 33 to 40, and
// 49 to 71 become 41 to 63.
int32_t GetLumpForTile(int32_t tile) {
    const int32_t wallstart = W_GetNumForName("WALLSTRT");
    const int32_t exitstart = W_GetNumForName("EXITSTRT");
    elevatorstart = W_GetNumForName("ELEVSTRT");
    if (InRange(tile, 1, 32)) return wallstart + tile;
    if (InRange(tile, 36, 43)) return wallstart + tile - 3;
    if (tile == 46) return wallstart + 74;
    if (InRange(tile, 47, 48)) return exitstart + tile - 46;
    if (InRange(tile, 49, 71)) return wallstart + tile - 8;
    if (InRange(tile, 72, 79)) return elevatorstart + tile - 71;
    if (InRange(tile, 80, 89)) return wallstart + tile - 16;
    return -1;
}

int32_t GetWallIndex(int32_t texture) {
    if (texture & TILE_ANIMATED) {
        const int32_t kind = texture & ~TILE_ANIMATED;
        return InRange(kind, 0, 16) ? kAnimatedWallEntries[kind] : kNoWallEntry;
    }
    const int32_t wallstart = W_GetNumForName("WALLSTRT");
    const int32_t exitstart = W_GetNumForName("EXITSTRT");
    const int32_t elevstart = W_GetNumForName("ELEVSTRT");
    // Testing from the highest marker down relies on the archive order WALLSTRT, EXITSTRT,
    // ELEVSTRT. Code 72 is lump elevstart + 1, hence entry 69, just after entry 68 for code 71.
    if (texture > elevstart) return texture - elevstart + 68;
    if (texture > exitstart) return texture - exitstart + 43;
    if (texture > wallstart + 63) return texture - wallstart + 13;
    if (texture > wallstart + 40) return texture - wallstart + 5;
    return texture - wallstart;
}

}  // namespace zorv
