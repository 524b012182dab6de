// The level's map: the three planes read from the level file, the tile map of walls, doors and
// masked walls that movement and drawing share, the wall records, the seen and visible tiles,
// and the level's height. Plane codes are named in world/tile_codes.h.
#pragma once

#include <array>
#include <cstdint>

#include "base/types.h"
#include "state/play_state.h"  // loadedgame, NewGame
#include "world/animated_walls.h"
#include "world/things.h"

namespace zorv {

constexpr int MAPPLANES = 3;
constexpr int MAPAREA = MAPSIZE * MAPSIZE;  // words in one plane
constexpr int PLANE_WALLS = 0;
constexpr int PLANE_OBJECTS = 1;
constexpr int PLANE_INFO = 2;

// Each plane is 128 x 128 words, tile (x, y) at word x + 128 * y; zone blocks with the level
// tag whose owner slots are these pointers.
extern std::array<word*, MAPPLANES> mapplanes;
extern int32_t mapwidth, mapheight;
extern uint32_t MapSpecials;  // bit 0: battle games set every push wall moving at once
constexpr uint32_t MAPSPECIAL_PUSHWALLSGO = 1;
extern char LevelName[80];

inline word& MapSpot(int x, int y, int plane) {
    return mapplanes[plane][x + MAPSIZE * y];
}
// A tile inside the map.
constexpr bool OnMap(int x, int y) {
    return x >= 0 && x < MAPSIZE && y >= 0 && y < MAPSIZE;
}

// tilemap[x][y]: 0 open, a wall picture's lump number, DOORTILE + door number, MWALLTILE +
// masked-wall number, with the flags below.
extern word tilemap[MAPSIZE][MAPSIZE];
constexpr word DOORTILE = 0x8000;
constexpr word MWALLTILE = 0xC000;
constexpr word TILE_DOORSIDE = 0x4000;  // a wall drawn as the frame of a door or masked wall
constexpr word TILE_ABOVEPIC = 0x2000;  // drawn with its information value; or a sky window
constexpr word TILE_ANIMATED = 0x1000;  // an animated wall; the low bits are its kind
constexpr word TILE_PUSHWALL = 0x0800;  // a push wall at rest
constexpr word TILE_PICMASK = 0x03FF;

// A door placed at set-up: bit 15 set, bit 14 clear.
constexpr bool IsDoorTile(word t) {
    return (t & 0xC000) == DOORTILE;
}
constexpr bool IsMaskedWallTile(word t) {
    return (t & 0xC000) == MWALLTILE;
}

// One record per wall entry; actorat of a wall tile points at its entry.
constexpr int MAXWALLTILES = 105;
extern std::array<wall_t, MAXWALLTILES> walls;

// Tiles ever seen (the automap, saved with the game) and tiles a ray passed this frame.
extern byte mapseen[MAPSIZE][MAPSIZE];
extern byte spotvis[MAPSIZE][MAPSIZE];

// The level's height in floors (1 to 16); heights count 64 units a floor, larger lower.
extern int32_t levelheight;
extern int32_t maxheight;      // levelheight * 64 - 32
extern int32_t nominalheight;  // levelheight * 64 - 64: the floor

// True while SetupGameLevel runs; area and door code skip their recomputations then.
extern boolean insetupgame;

}  // namespace zorv
