// Small maps drawn as text for the world tests: the same compiler that builds the game's levels
// turns a few lines into the three planes, or into a level file in a temporary directory.
// A map that does not compile fails the test with the compiler's message.
//
//     const auto map = zorv::test::CompileTestMap(R"(
//     legend
//     D = door 0
//     map
//     #######
//     #.>D..#
//     #######
//     )");
#pragma once

#include <string>
#include <string_view>

#include "maps/map_compiler.h"

namespace zorv::test {

maps::CompiledMap CompileTestMap(std::string_view source);

// Writes a level file holding the one map in its slot ("slot N" in the source, else 0) and
// returns `path`. A battle file carries the signature "ZVC".
std::string WriteTestLevel(const std::string& path, std::string_view source, bool battle = false);

// Loads the map as the game loads a level, through a level file, into the game's map planes,
// `LevelName` and `MapSpecials`. The zone memory must be started.
void LoadTestMap(std::string_view source);

}  // namespace zorv::test
