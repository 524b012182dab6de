// A small world for the actor and player tests: a map drawn as text becomes the level's planes,
// its walls enter the tile map and actorat, the actor lists start empty, and tics run the
// active actors with the commands the test gives, as the frame loop would.
//
//     test::ActorWorld world(R"(
//     map
//     ######
//     #>...#
//     ######
//     )");
//     objtype* ob = world.SpawnPlayer(1, 1, test::kEast);
//     world.Move(0, {.momx = 0x800});
//     world.RunTics(5);
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "actors/actor.h"
#include "maps/map_compiler.h"

namespace zorv::test {

// Five by two floor tiles, (1, 1) to (5, 2), the start at the east end of the lower row.
inline constexpr const char* kSmallRoom = R"(
map
#######
#.....#
#....>#
#######
)";

// Map directions of a start spot.
enum : int32_t { kNorth = 0, kEast = 1, kSouth = 2, kWest = 3 };

// One move command's fields.
struct Move {
    int16_t momx = 0, momy = 0;
    uint16_t dangle = 0, buttons = 0;
};

class ActorWorld {
public:
    explicit ActorWorld(std::string_view source, int32_t players = 1);
    ~ActorWorld();

    objtype* SpawnPlayer(int32_t tilex, int32_t tiley, int32_t dir, int32_t p = 0);
    // An actor of `c` standing at the tile's centre on the floor, active, with `state`.
    objtype* SpawnActor(classtype c, int32_t tilex, int32_t tiley, const statetype* state);

    // The command that player p executes at the next tic (the previous one repeats otherwise).
    void Move(int32_t p, const test::Move& move);
    // Runs every active actor for `n` tics.
    void RunTics(int32_t n);

    maps::CompiledMap map;

private:
    std::vector<word> planes[3];
};

// Every value that decides play, each with its name ("actor 0 x", "player 0 health" ...).
std::vector<std::pair<std::string, int64_t>> PlayState();
// The first field in which two play states differ, or "" when they are equal.
std::string FirstDifference(const std::vector<std::pair<std::string, int64_t>>& a,
                            const std::vector<std::pair<std::string, int64_t>>& b);

}  // namespace zorv::test
