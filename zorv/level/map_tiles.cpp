// The set-up passes that turn plane-0 codes into walls, animated walls, switches and sky windows.
#include "actors/actor.h"
#include "base/errors.h"
#include "base/wad.h"
#include "level/precache.h"
#include "level/setup.h"
#include "render/planes.h"
#include "world/animated_walls.h"
#include "world/areas.h"
#include "world/elevators.h"
#include "world/map.h"
#include "world/tile_codes.h"

namespace zorv {

namespace {

// The level icons of row 0, which no pass treats as tiles.
bool IsIconTile(int x, int y) {
    return y == 0 && x < 4;
}

// Calls visit(x, y) for every tile but the icons, rows in order, x ascending.
template <typename Visit>
void ForEachTile(Visit visit) {
    for (int y = 0; y < MAPSIZE; y++)
        for (int x = 0; x < MAPSIZE; x++)
            if (!IsIconTile(x, y)) visit(x, y);
}

constexpr bool InRange(int32_t value, int32_t low, int32_t high) {
    return value >= low && value <= high;
}

// Folds groups of wall codes into one of their number so that fewer pictures are loaded: 6, 7 and
// 8 all become 5. The other codes pass through unchanged.
int32_t LowMemoryWallCode(int32_t c) {
    if (InRange(c, 2, 4)) return 1;
    if (InRange(c, 6, 8)) return 5;
    if (InRange(c, 14, 16)) return 13;
    if (InRange(c, 18, 20)) return 17;
    if (InRange(c, 22, 24) || InRange(c, 228, 232) || InRange(c, 242, 244)) return 21;
    if (InRange(c, 26, 28)) return 25;
    if (InRange(c, 30, 32)) return 29;
    if (InRange(c, 33, 35) || InRange(c, 90, 93) || InRange(c, 98, 101) || c == 103 || c == 104 ||
        InRange(c, 154, 156))
        return 101;
    if (InRange(c, 50, 52)) return 49;
    if (InRange(c, 66, 68)) return 65;
    if (c == 70 || c == 71) return 69;
    if (c == 81 || c == 82 || c == 84) return 83;
    if (InRange(c, 158, 160) || c == 168 || c == 169 || c == 176 || c == 178) return 177;
    if (InRange(c, 162, 164) || c == 166 || c == 167) return 165;
    if (c == 233) return 44;
    return c;
}

int32_t LowMemoryObjectCode(int32_t c) {
    if (c == 42 || c == 43 || c == 63 || c == 64) return 43;
    // Shifting by a fixed amount keeps the place within the family, and so the stance and
    // direction: 113 becomes 329, still a patrol with direction 1. The codes for the hardest
    // difficulty shift in the same way.
    if (InRange(c, 108, 119) || InRange(c, 126, 137)) return c + 216;
    // These objects are dropped, as 0 places nothing.
    if (c == 120 || c == 138 || c == 139 || c == 377) return 0;
    if (c == 156 || c == 157 || c == 412 || c == 413) return 372;
    if (c == 174 || c == 175 || c == 430) return 390;
    if (InRange(c, 194, 197)) return 89;
    if (InRange(c, 212, 215)) return 211;
    if (InRange(c, 216, 227) || InRange(c, 234, 245)) return c - 36;
    if (InRange(c, 246, 248) || c == 264 || c == 265 || c == 267 || c == 283) return 266;
    // Moving blades become fire jets that keep their direction: 319 is the second blade base, and
    // 374 is the jet with direction 1.
    switch (c) {
        case 301:
            return 373;
        case 302:
            return 391;
        case 319:
            return 374;
        case 320:
            return 392;
        case 337:
            return 375;
        case 338:
            return 393;
        case 355:
            return 376;
        case 356:
            return 394;
        default:
            return c;
    }
}

// Wall entries: codes up to 32 are their own entry, the rest three less.
int32_t WallEntry(int32_t code) {
    // Codes 33 to 35 hold no wall picture, so dropping three closes the gap: 32 stays 32 and 36
    // becomes 33.
    return code <= 32 ? code : code - 3;
}

void PreCacheWallPicture(int32_t lump, int32_t x, int32_t y) {
    if (W_LumpLength(lump) == 0)
        Error("The wall picture %s at x=%d y=%d holds no picture.", W_GetNameForNum(lump), x, y);
    PreCacheLump(lump, PRECACHE_WALLLEVEL, CACHE_WALL);
}

void NoteBossPopUp(int x, int y) {
    misc_stuff& misc = *MISCVARS;
    // Once the list is full, further pop-ups are passed over without an error.
    if (misc.popsleft >= static_cast<int32_t>(misc.EPOP.size())) return;
    misc.EPOP[misc.popsleft] = {x, y};
    misc.nextpop++;
    misc.popsleft++;
}

// Puts the wall's picture in tilemap and, except for switches, a shared walls entry in actorat.
// Switches return early, as SetupSwitches registers them separately.
void PlaceWall(int x, int y, int32_t code) {
    word& info = MapSpot(x, y, PLANE_INFO);
    const int32_t lump = GetLumpForTile(code);
    PreCacheWallPicture(lump, x, y);
    if (code >= TILE_SWITCHOFF_FIRST && code <= TILE_SWITCHON) {
        tilemap[x][y] = static_cast<word>(lump | TILE_ABOVEPIC);
        for (int32_t i = 5; i <= 7; i++)
            PreCacheLump(elevatorstart + i, PRECACHE_WALLLEVEL, CACHE_WALL);
        // An information value already present is kept, because it may name a link.
        if (info == 0) info = INFO_MARKEDWALL;
        return;
    }
    tilemap[x][y] = static_cast<word>(lump);
    // All tiles with the same code share this entry, so a change to it affects each of them.
    wall_t& entry = walls[WallEntry(code)];
    entry.which = WALL;
    entry.tile = static_cast<word>(WallEntry(code));
    actorat[x][y] = &entry;
    if (code == TILE_EXITWALL1 || code == TILE_EXITWALL2) {
        tilemap[x][y] |= TILE_ABOVEPIC;
        if (info == 0) info = INFO_MARKEDWALL;
    } else if (info != 0) {
        tilemap[x][y] |= TILE_ABOVEPIC;
    }
}

// Besides empty tiles, this covers codes that other passes handle, among them the animated walls
// at 44, 45 and from 90 up.
bool HoldsNoWallPicture(int32_t code) {
    return code == 0 || InRange(code, 33, 35) || code == 44 || code == 45 || code >= 90;
}

struct AnimatedWallCode {
    int32_t entry, kind, tile;
};

// The wall entry, kind and entry tile number of an animated wall code, or kind -1.
AnimatedWallCode AnimatedWallOf(int32_t code) {
    // The entry and the tile number are not always equal: 224 gives entry 92, kind 4, tile 94,
    // while 242 gives entry 102, kind 14, tile 102. The kinds run from 0 to 16 without a gap.
    if (code == 44) return {41, 0, 41};
    if (code == 45) return {42, 3, 42};
    if (code == 106) return {90, 1, 90};
    if (code == 107) return {91, 2, 91};
    if (InRange(code, 224, 233)) return {code - 132, code - 220, code - 130};
    if (InRange(code, 242, 244)) return {code - 140, code - 228, code - 140};
    return {0, -1, 0};
}

constexpr byte kAnimatedEntryFlag = 8;  // the last animated screen's entry

// Tries the tile itself, then its neighbours at x + 1, x - 1, y - 1 and y + 1. It looks no further
// than one step before settling for the default.
word NearestFloorCode(int x, int y) {
    const word own = MapSpot(x, y, PLANE_WALLS);
    if (IsFloorCode(own)) return own;
    constexpr int kSteps[4][2] = {{1, 0}, {-1, 0}, {0, -1}, {0, 1}};
    for (const auto& step : kSteps) {
        const int nx = x + step[0];
        const int ny = y + step[1];
        if (OnMap(nx, ny) && IsFloorCode(MapSpot(nx, ny, PLANE_WALLS)))
            return MapSpot(nx, ny, PLANE_WALLS);
    }
    return TILE_WINDOWFLOOR;
}

}  // namespace

// Rewrites the planes in place, so it has to run before the passes that read them.
void LowMemoryMapping() {
    for (int i = 0; i < MAPAREA; i++)
        mapplanes[PLANE_WALLS][i] = static_cast<word>(LowMemoryWallCode(mapplanes[PLANE_WALLS][i]));
    for (int i = 0; i < MAPAREA; i++)
        mapplanes[PLANE_OBJECTS][i] =
            static_cast<word>(LowMemoryObjectCode(mapplanes[PLANE_OBJECTS][i]));
}

void ConvertKeyDoors() {
    for (int i = 0; i < MAPAREA; i++) {
        word& code = mapplanes[PLANE_WALLS][i];
        if (code >= TILE_KEYDOOR_FIRST && code <= TILE_KEYDOOR_LAST) {
            // Must come before the door code is overwritten, since the key is worked out from it.
            // Whatever object stood on the tile is lost.
            mapplanes[PLANE_OBJECTS][i] =
                static_cast<word>(ICON_KEY_FIRST + code - TILE_KEYDOOR_FIRST);
            code = TILE_LOCKEDDOOR;
        } else if (code == 228) {
            code = 230;
        } else if (code == 232) {
            code = 231;
        }
    }
}

void CountAreaTiles() {
    numareatiles.fill(0);
    for (int i = 0; i < MAPAREA; i++) {
        const int32_t code = mapplanes[PLANE_WALLS][i];
        // The upper bound keeps codes beyond the last area from indexing past the table.
        if (code >= AREATILE && code < AREATILE + NUMAREAS) numareatiles[code - AREATILE]++;
    }
}

void SetupWalls() {
    // The animated walls use the same table, so this clearing has to happen before
    // SetupAnimatedWalls fills its entries.
    for (wall_t& entry : walls) entry = {};
    ForEachTile([](int x, int y) {
        // Checked before the wall code, so a pop-up can also sit on a tile without a wall. A
        // loaded game does not note them again.
        if (!loadedgame && MapSpot(x, y, PLANE_INFO) == INFO_BOSSPOPUP) NoteBossPopUp(x, y);
        const int32_t code = MapSpot(x, y, PLANE_WALLS);
        if (!HoldsNoWallPicture(code)) PlaceWall(x, y, code);
    });
}

void SetupAnimatedWalls() {
    InitAnimatedWallList();
    ForEachTile([](int x, int y) {
        const int32_t code = MapSpot(x, y, PLANE_WALLS);
        const AnimatedWallCode wall = AnimatedWallOf(code);
        if (wall.kind < 0) return;
        wall_t& entry = walls[wall.entry];
        entry.which = WALL;
        entry.tile = static_cast<word>(wall.tile);
        if (code == 233) entry.flags |= kAnimatedEntryFlag;
        actorat[x][y] = &entry;
        // The kind is added to the marker, so the tile itself tells which animation it shows.
        tilemap[x][y] = static_cast<word>(TILE_ANIMATED + wall.kind);
        SetupAnimatedWall(wall.kind);
    });
}

void SetupSwitches() {
    ForEachTile([](int x, int y) {
        const int32_t code = MapSpot(x, y, PLANE_WALLS);
        // Stays 0 for an ordinary switch that is off.
        byte flags = 0;
        if (code == TILE_SWITCHON) {
            flags = SW_ON;
        } else if (code == TILE_HISWITCHOFF) {
            flags = SW_MASKED | SW_LINKED;
        } else if (code == TILE_HISWITCHON) {
            flags = SW_MASKED | SW_LINKED | SW_ON;
        } else if (code < TILE_SWITCHOFF_FIRST || code > TILE_SWITCHOFF_LAST) {
            return;
        }
        // Tested before the slot is written, because lastswitch already points at the next free
        // one.
        if (lastswitch >= switches.data() + MAXSWITCHES)
            Error("Too many wall switches on the level (at most %d).", MAXSWITCHES);
        // Set before the spawn call, as nothing else in this loop moves lastswitch on to the next
        // slot.
        lastswitch->flags |= flags;
        SpawnSwitchThingy(x, y);
    });
}

void SetupWindows() {
    const bool sky = SkyExists();
    ForEachTile([sky](int x, int y) {
        word& info = MapSpot(x, y, PLANE_INFO);
        if (info != INFO_SKYWINDOW) return;
        // Takes away the wall entry that SetupWalls put here, so this pass has to follow that one.
        actorat[x][y] = nullptr;
        if (sky) {
            tilemap[x][y] |= TILE_ABOVEPIC;
        } else {
            // Without a sky the tile stops being a window, and no later reader finds the mark.
            info = 0;
        }
        // Written straight into the plane, so a window changed earlier can lend its floor code to
        // the next one beside it.
        MapSpot(x, y, PLANE_WALLS) = NearestFloorCode(x, y);
    });
}

void FixTiles() {
    ForEachTile([](int x, int y) {
        const int32_t icon = MapSpot(x, y, PLANE_OBJECTS);
        const bool marks_wall =
            InRange(icon, 140, 143) || icon == ICON_GASGRATE || InRange(icon, 278, 281);
        // Replaces whatever value the tile held, a link included. It depends on tilemap, so the
        // walls must be placed first.
        if (marks_wall && tilemap[x][y] != 0) MapSpot(x, y, PLANE_INFO) = INFO_MARKEDWALL;
    });
}

// Records the arrows in scan order, row by row, not in the order they point. whichpath ends as the
// number stored; arrows on walls are skipped and those beyond MAXSNAKEPATH are dropped.
void SetupSnakePath() {
    whichpath = 0;
    ForEachTile([](int x, int y) {
        const int32_t icon = MapSpot(x, y, PLANE_OBJECTS);
        if (icon < ICON_ARROW_FIRST || icon > ICON_ARROW_LAST || tilemap[x][y] != 0) return;
        if (whichpath < MAXSNAKEPATH) SNAKEPATH[whichpath++] = {x, y};
    });
}

}  // namespace zorv
