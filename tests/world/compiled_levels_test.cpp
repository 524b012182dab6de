/*
 * Loads one drawn map into the game's globals and compiles the same text apart from that, then
 * checks that both hold the same words, name and specials. It goes on to write the text as a level
 * file and checks what the slot listing says of it.
 */
#include <gtest/gtest.h>

#include "base/zone.h"
#include "support/test_archive.h"
#include "support/test_maps.h"
#include "world/level_files.h"
#include "world/map.h"

namespace zorv {
namespace {

// A map drawn for the tests, written by the level compiler and read back by the game.
TEST(CompiledLevels, ReadBackAsTheyWereDrawn) {
    if (!zonememorystarted) Z_Init(50000, 1000000);
    constexpr const char* kSource = R"(
name     Round Trip
slot     5
specials 1
legend
D = door gold
P = item plate1
L = item lamp, link P
g = guard strike patrol south
map
#########
#.>.P.L.#
###D#####
#..g..#
#######
)";
    test::LoadTestMap(kSource);
    const maps::CompiledMap drawn = test::CompileTestMap(kSource);
    EXPECT_STREQ(LevelName, "Round Trip");
    EXPECT_EQ(MapSpecials, 1u);
    for (int p = 0; p < 3; ++p) {
        for (int y = 0; y < maps::kMapSize; ++y) {
            for (int x = 0; x < maps::kMapSize; ++x) {
                // The two readers take the plane at opposite ends of their arguments. ASSERT stops
                // at the first differing tile, as one misplaced row would otherwise flood the log.
                ASSERT_EQ(MapSpot(x, y, p), drawn.At(p, x, y)) << p << " " << x << "," << y;
            }
        }
    }

    test::TempDir dir;
    const std::string path = test::WriteTestLevel(dir.Path("ROUND.ZVL"), kSource);
    mapfileinfo_t info{};
    GetMapFileInfo(&info, path.c_str());
    ASSERT_EQ(info.nummaps, 1);
    EXPECT_EQ(info.maps[0].number, 5);
    EXPECT_STREQ(info.maps[0].mapname, "Round Trip");
}

}  // namespace
}  // namespace zorv
