/*
 * Compiles the text maps under data/levels and checks them as a set rather than one at a time.
 * CompileAll gathers a directory into a table keyed by slot, and the other helpers read codes back
 * out of the compiled planes. The campaign test follows exits from slot 0 as a graph, while the
 * battle test counts spawn points. The last test writes level files to a temporary directory and
 * reads them through the game's own loader, which needs zone memory to be set up first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "base/zone.h"
#include "generators.h"
#include "maps/map_compiler.h"
#include "support/test_archive.h"
#include "world/level_files.h"
#include "world/map.h"

namespace zorv {
namespace {

namespace fs = std::filesystem;
using maps::CompiledMap;
using maps::kInfoPlane;
using maps::kObjectPlane;

// Three steps up from this source file, past mkdata and tests, lead to the root that holds data,
// so the maps are found whatever directory the tests run in, provided __FILE__ is an absolute
// path.
const fs::path kLevels =
    fs::path(__FILE__).parent_path().parent_path().parent_path() / "data" / "levels";

// Directory order is unspecified, so the result is keyed by slot. A failed compile is reported but
// does not stop the loop, so one run names each bad map.
std::map<int, CompiledMap> CompileAll(const fs::path& dir) {
    std::map<int, CompiledMap> maps;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().extension() != ".map") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        CompiledMap map;
        std::string error;
        EXPECT_TRUE(maps::CompileMap(text.str(), entry.path().string(), map, error)) << error;
        // This must come before the assignment below, which would silently replace an earlier map
        // of the same slot.
        EXPECT_FALSE(maps.contains(map.slot)) << entry.path();
        maps[map.slot] = map;
    }
    return maps;
}

// The object-plane codes a map holds, outside the settings in row 0.
std::multiset<int> Objects(const CompiledMap& map) {
    std::multiset<int> codes;
    for (int y = 0; y < maps::kMapSize; ++y) {
        // Cells 0 to 4 of row 0 are skipped; a code such as 453 there is a setting and would
        // otherwise be counted as an object.
        for (int x = y == 0 ? 5 : 0; x < maps::kMapSize; ++x) {
            if (map.At(kObjectPlane, x, y) != 0) codes.insert(map.At(kObjectPlane, x, y));
        }
    }
    return codes;
}

struct Exit {
    bool secret;  // leads into the secret level
    int next;     // -1: the end of the game
};

// Collects an exit for each cell with object code 106 (secret) or 107. The low byte of the info
// word is the next slot: code 107 with info 0xE201 gives {false, 1}.
std::vector<Exit> Exits(const CompiledMap& map) {
    std::vector<Exit> exits;
    for (int y = 0; y < maps::kMapSize; ++y) {
        for (int x = 0; x < maps::kMapSize; ++x) {
            const int code = map.At(kObjectPlane, x, y);
            const int info = map.At(kInfoPlane, x, y);
            if (code != 106 && code != 107) continue;
            EXPECT_TRUE(info >> 8 == 0xE2 || info >> 8 == 0xE4) << map.name;
            // The end mark is compared as a whole word: 0xE2FF gives -1, whereas 0xE4FF would give
            // slot 255.
            exits.push_back({code == 106, info == 0xE2FF ? -1 : info & 0xFF});
        }
    }
    return exits;
}

TEST(Levels, TheCampaignRunsFromTheFirstMapThroughEveryBossToTheEnd) {
    const std::map<int, CompiledMap> campaign = CompileAll(kLevels / "campaign");
    std::set<int> reached;
    std::set<int> secret;
    std::vector<int> open = {0};
    bool ends = false;
    while (!open.empty()) {
        const int slot = open.back();
        open.pop_back();
        // Levels may lead back to one another; a slot that was already visited is dropped here,
        // which makes the walk end.
        if (!reached.insert(slot).second) continue;
        ASSERT_TRUE(campaign.contains(slot)) << "an exit leads to the empty slot " << slot;
        const std::vector<Exit> exits = Exits(campaign.at(slot));
        EXPECT_FALSE(exits.empty()) << campaign.at(slot).name << " has no way on";
        for (const Exit& exit : exits) {
            if (exit.next < 0) {
                ends = true;
                continue;
            }
            if (exit.secret) secret.insert(exit.next);
            open.push_back(exit.next);
        }
    }
    EXPECT_TRUE(ends);
    // The set holds destinations, so several secret exits into the same level still count as one.
    EXPECT_EQ(secret.size(), 1u);
    for (int slot : {0, 1, 6, 8, 14, 16, 22, 24, 30, 32, 33}) {
        EXPECT_TRUE(reached.contains(slot)) << slot;
    }
    // Each boss fights on the map that the game ends with its defeat.
    const std::pair<int, int> bosses[] = {{6, 99},   {14, 100}, {22, 102},
                                          {30, 103}, {32, 103}, {33, 101}};
    for (const auto& [slot, boss] : bosses) {
        EXPECT_EQ(Objects(campaign.at(slot)).count(boss), 1u) << slot;
    }
}

TEST(Levels, OneBattleMapHoldsElevenPlayers) {
    const std::map<int, CompiledMap> battle = CompileAll(kLevels / "battle");
    EXPECT_EQ(battle.size(), 4u);
    int most = 0;
    for (const auto& [slot, map] : battle) {
        const std::multiset<int> objects = Objects(map);
        int spawns = 0;
        for (int code = 274; code <= 277; ++code) spawns += int(objects.count(code));
        EXPECT_GE(spawns, 2) << map.name;
        // Two spawns are enough for each map; only the largest count has to reach eleven.
        most = std::max(most, spawns);
    }
    EXPECT_GE(most, 11);
}

TEST(Levels, AreWrittenIntoLevelFilesThatTheGameLists) {
    // Zone memory is global to the process, so it is set up only if an earlier test has not done
    // so.
    if (!zonememorystarted) Z_Init(50000, 1000000);
    test::TempDir dir;
    mkdata::WriteLevels({(kLevels.parent_path()).string(), dir.Path("")});
    const std::pair<const char*, std::vector<int>> files[] = {
        {"VESPRIN.ZVL", {0, 1, 3, 6, 8, 14, 16, 22, 24, 30, 32, 33}},
        {"VESPRIN.ZVC", {0, 1, 2, 3}},
    };
    for (const auto& [name, slots] : files) {
        const std::string path = dir.Path(name);
        mapfileinfo_t info{};
        GetMapFileInfo(&info, path.c_str());
        // The loop below indexes info.maps by position, so a wrong count must stop the test here.
        ASSERT_EQ(info.nummaps, int(slots.size())) << name;
        for (size_t i = 0; i < slots.size(); ++i) {
            EXPECT_EQ(info.maps[i].number, slots[i]) << name;
            ReadZorvMap(path.c_str(), slots[i]);
            EXPECT_STREQ(LevelName, info.maps[i].mapname) << name;
        }
    }
}

}  // namespace
}  // namespace zorv
