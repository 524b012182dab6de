/*
 * Builds a small level from a text map, prints its two statistics reports and compares the text
 * with what is expected. SetUp points VelmarPath at the test's own directory, which is where
 * Report() looks for mapinfo.txt. Report() belongs after the printing, because it calls
 * ShutdownSoftError before it opens the file.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "base/errors.h"
#include "base/paths.h"
#include "level/statistics.h"
#include "state/switches.h"
#include "world/level_objects.h"
#include "world/statics.h"

namespace zorv {
namespace {

class StatisticsTest : public test::LevelObjectsTest {
protected:
    void SetUp() override {
        LevelObjectsTest::SetUp();
        // Other tests of this program leave their statics behind.
        FIRSTSTAT = LASTSTAT = nullptr;
        std::snprintf(VelmarPath, sizeof VelmarPath, "%s", dir.Path("").c_str());
    }
    void TearDown() override {
        // Both switches are globals, so they are cleared here and the next test starts with the
        // reports off.
        MAPSTATS = TILESTATS = false;
        VelmarPath[0] = '\0';
        LevelObjectsTest::TearDown();
    }

    std::string Report() {
        ShutdownSoftError();
        std::ifstream in(dir.Path("mapinfo.txt"));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

constexpr const char* kTwoWalls = R"(
legend
P = wall 5, pushwall east
k = item bat
map
#########
#########
#>P..P.k#
#########
)";

TEST_F(StatisticsTest, TheMapReportCountsEachKindOfObjectWithItsFixedRecordSize) {
    Build(kTwoWalls);
    PrintMapStats();  // off without the switch
    MAPSTATS = true;
    PrintMapStats();
    const std::string report = Report();
    EXPECT_EQ(report.find("MAP STATS Map Number 0\n=======================\n"), 0u) << report;
    // The two P cells are the whole content that has a size: 2 pushwalls at 48 each give 96, and
    // the level total below is the same 96.
    EXPECT_NE(report.find("Number of PushWalls   :    2 size =     96\n"), std::string::npos);
    EXPECT_NE(report.find("Number of Doors       :    0 size =      0\n"), std::string::npos);
    EXPECT_NE(report.find("Number of Clocks      :    0\n\nTotal size of level :     96\n"),
              std::string::npos)
        << report;
}

TEST_F(StatisticsTest, TheTileReportListsWeaponsAndOnlyTheCodesThatOccur) {
    Build(kTwoWalls);
    TILESTATS = true;
    PrintTileStats();
    const std::string report = Report();
    EXPECT_EQ(report.find("TILE STATS Map Number 0\n=======================\n\n= WEAPONS\n"), 0u);
    // Columns and rows count from zero: k is the eighth character of the third map row, hence 7,
    // 2.
    EXPECT_NE(report.find("\n Bat            at   7,  2\n\n"), std::string::npos) << report;
    // The map has no doors, so the MASKEDWALLS heading follows the table head directly, with no
    // row between them.
    EXPECT_NE(report.find("= DOORS\n=======================\nDoor #        Frequency\n"
                          "-----------------------\n= MASKEDWALLS\n"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("\nLowGuards\n-----------------------\nEasyTotal=   0\n"),
              std::string::npos);
    EXPECT_EQ(std::string(WeaponName(56)), "KES           ");
    EXPECT_EQ(std::string(WeaponName(57)), " ");
}

}  // namespace
}  // namespace zorv
