// The stand-in level files: every map opens cleanly and its tiles set up against the archive.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "base/wad.h"
#include "level/setup.h"
#include "support/test_archive.h"
#include "world/level_files.h"
#include "world/map.h"

namespace zorv {
namespace {

// Runs the tile part of level setup, with no player or play loop, on the maps listed in a level
// file. The map count is the one result asserted; beyond that, a map passes when the setup calls
// return.
class StandInLevels : public test::ArchiveTest {
protected:
    void SetUp() override {
        ArchiveTest::SetUp();
        const char* data = std::getenv("ZORV_DATA");
        if (data == nullptr) GTEST_SKIP() << "ZORV_DATA names no data set";
        folder = data;
        W_InitFile((folder + "/VESPRIN.WAD").c_str());
    }

    void SetUpEveryMap(const std::string& file) {
        const std::string path = folder + "/" + file;
        mapfileinfo_t info{};
        GetMapFileInfo(&info, path.c_str());
        // Without this an empty listing would skip the loop and pass.
        ASSERT_GT(info.nummaps, 0) << file;
        for (int i = 0; i < info.nummaps; i++) {
            SCOPED_TRACE(file + " map " + std::to_string(info.maps[i].number));
            // Maps are read by the number the listing gives them, which need not equal the index
            // i.
            ReadZorvMap(path.c_str(), info.maps[i].number);
            ConvertKeyDoors();
            CheckMapEdges();
            SetupLevelHeight();
            CountAreaTiles();
            // Cleared for each map, so that SetupWalls does not start from tiles the previous map
            // left.
            for (auto& column : tilemap)
                for (word& t : column) t = 0;
            SetupWalls();
        }
    }

    std::string folder;
};

TEST_F(StandInLevels, EveryCampaignMapSetsUp) {
    SetUpEveryMap("VESPRIN.ZVL");
}

TEST_F(StandInLevels, EveryBattleMapSetsUp) {
    SetUpEveryMap("VESPRIN.ZVC");
}

}  // namespace
}  // namespace zorv
