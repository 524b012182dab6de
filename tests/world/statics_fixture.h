// A level drawn as text with its walls set up and an empty set of statics and lights; the
// tests place statics themselves or through the level's set-up passes.
#pragma once

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "actors/actor.h"
#include "base/zone.h"
#include "battle/battle.h"
#include "level/level_fixture.h"
#include "level/setup.h"
#include "player/weapons.h"
#include "state/game_state.h"
#include "world/animated_walls.h"
#include "world/lights.h"
#include "world/map.h"
#include "world/plates.h"
#include "world/statics.h"

namespace zorv::test {

// A room of four by two floor tiles.
inline constexpr const char* kRoom = R"(
map
######
#>...#
#....#
######
)";

class StaticsTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        Z_FreeTags(PU_LEVELSTRUCT, PU_LEVELEND);
        gamestate = gametype{};
        BATTLEMODE = false;
        *MISCVARS = misc_stuff{};
        touchplate.fill(nullptr);
        lastaction.fill(nullptr);
        numactions.fill(0);
        totalactions = 0;
        for (auto& column : touchindices)
            for (byte& t : column) t = 0;
        lasttouch = 0;
        words.assign(MAPSIZE * MAPSIZE, 0);
        lights = words.data();
        lightsource = false;
        LightsInArea.fill(0);
        levelheight = 2;
        nominalheight = 64;
        InitStaticList();
        InitActorList();
    }
    void TearDown() override {
        lights = nullptr;
        LevelTest::TearDown();
    }

    void Build(std::string_view source) {
        Load(source);
        SetupWalls();
    }

    // The statics in list order.
    static std::vector<statobj_t*> Statics() {
        std::vector<statobj_t*> all;
        for (statobj_t* s = FIRSTSTAT; s; s = s->statnext) all.push_back(s);
        return all;
    }

    static uint32_t Light(int x, int y) { return lights[x * MAPSIZE + y]; }

    std::vector<uint32_t> words;
};

}  // namespace zorv::test
