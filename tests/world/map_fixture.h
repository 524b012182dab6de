// A small map for the world tests: three planes owned by the fixture, drawn row by row from
// text, and an empty tile map.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "base/types.h"
#include "world/map.h"

namespace zorv::test {

class MapTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int p = 0; p < MAPPLANES; p++) {
            planes[p].assign(MAPAREA, 0);
            mapplanes[p] = planes[p].data();
        }
        for (auto& column : tilemap)
            for (word& t : column) t = 0;
        insetupgame = false;
        loadedgame = false;
    }
    void TearDown() override {
        for (auto& plane : mapplanes) plane = nullptr;
    }

    // Writes rows of plane `plane` from (x0, y0): each character's code comes from `legend`;
    // characters not in it leave the tile as it is.
    void Draw(int plane, int x0, int y0, std::initializer_list<std::string> rows,
              const std::map<char, word>& legend) {
        int y = y0;
        for (const std::string& row : rows) {
            for (size_t i = 0; i < row.size(); i++) {
                auto code = legend.find(row[i]);
                if (code != legend.end())
                    MapSpot(x0 + static_cast<int>(i), y, plane) = code->second;
            }
            y++;
        }
    }

    std::array<std::vector<word>, MAPPLANES> planes;
};

}  // namespace zorv::test
