// A level drawn as text for the set-up tests: its planes become the map, and the tile map,
// actorat, sprites and the wall records start empty. Wall pictures come from a small archive.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "actors/actor.h"
#include "base/wad.h"
#include "support/test_archive.h"
#include "support/test_maps.h"
#include "world/map.h"
#include "world/statics.h"

namespace zorv::test {

class LevelTest : public ArchiveTest {
protected:
    void SetUp() override {
        ArchiveTest::SetUp();
        std::vector<TestLump> lumps{{"WALLSTRT", {}}};
        for (int i = 1; i <= 74; i++) lumps.push_back({"WALL" + std::to_string(i), {1}});
        lumps.push_back({"EXITSTRT", {}});
        for (int i = 1; i <= 2; i++) lumps.push_back({"EXIT" + std::to_string(i), {1}});
        lumps.push_back({"ELEVSTRT", {}});
        for (int i = 1; i <= 8; i++) lumps.push_back({"ELEV" + std::to_string(i), {1}});
        W_InitFile(dir.WriteArchive("walls.wad", lumps).c_str());
        for (auto& column : tilemap)
            for (word& t : column) t = 0;
        for (auto& column : actorat) column.fill(nullptr);
        for (auto& column : sprites)
            for (statobj_t*& s : column) s = nullptr;
        insetupgame = false;
        loadedgame = false;
    }
    void TearDown() override {
        for (auto& plane : mapplanes) plane = nullptr;
        ArchiveTest::TearDown();
    }

    void Load(std::string_view source) {
        const maps::CompiledMap map = CompileTestMap(source);
        for (int p = 0; p < MAPPLANES; p++) {
            planes[p].assign(map.planes[p].begin(), map.planes[p].end());
            mapplanes[p] = planes[p].data();
        }
    }

    static int32_t Wall(int n) { return W_GetNumForName("WALLSTRT") + n; }

    std::array<std::vector<word>, MAPPLANES> planes;
};

}  // namespace zorv::test
