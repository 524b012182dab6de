// Animated walls (seventeen kinds of wall picture that cycle) and wall switches, whose records
// stand in actorat so that the use command finds them.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "base/types.h"
#include "world/things.h"

namespace zorv {

// A wall entry or a wall switch.
struct wall_t : thing_t {
    byte flags;
    byte hitpoints;
    word tile;
    byte tilex, tiley;
};

// Switch flags.
enum : byte {
    SW_SPAWNED = 0x01,
    SW_ON = 0x02,
    SW_LINKED = 0x04,  // works a light or wall fire; high switches have it from the start
    SW_MASKED = 0x10,  // the switch is a masked wall
};

constexpr int MAXANIMWALLS = 17;
constexpr int MAXSWITCHES = 64;

struct awallinfo_t {
    int32_t tictime;
    int32_t numanims;
    const char* firstlump;
};
extern const std::array<awallinfo_t, MAXANIMWALLS> animwallsinfo;

struct animwall_t {
    byte active;
    byte count;  // 1-based picture shown
    int8_t ticcount;
    int32_t texture;
    int32_t basetexture;
};
extern std::array<animwall_t, MAXANIMWALLS> animwalls;

extern std::array<wall_t, MAXSWITCHES> switches;
extern wall_t* lastswitch;  // after the last record in use

void InitAnimatedWallList();
void SetupAnimatedWall(int32_t which);
void AnimateWalls();
void SpawnSwitchThingy(int32_t x, int32_t y);

// The SWITCH section of a saved game.
void SaveSwitches(std::vector<uint8_t>& out);
void LoadSwitches(std::span<const uint8_t> section);

}  // namespace zorv
