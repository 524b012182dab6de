// What can stand on a map tile. Every record that `actorat` may point at (wall entries, actors,
// statics, doors, push walls and masked walls) begins with a `thingtype` field, so that a
// pointer to any of them says what it points at.
#pragma once

#include <cstdint>

namespace zorv {

constexpr int MAPSIZE = 128;

enum thingtype : int32_t {
    WALL = 1,
    ACTOR = 2,
    SPRITE = 3,  // a static object
    PWALL = 4,
    DOOR = 5,
    MWALL = 6,
};

// The common head of every record that can occupy a tile.
struct thing_t {
    thingtype which;
};

}  // namespace zorv
