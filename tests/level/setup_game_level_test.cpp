// Setting up the stand-in campaign's first level from its level file, as a new game does.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "actors/actor.h"
#include "base/wad.h"
#include "base/zone.h"
#include "game/startup.h"
#include "gfx/fonts.h"
#include "gfx/resolution.h"
#include "gfx/video.h"
#include "host/host.h"
#include "level/setup.h"
#include "net/game_kind.h"
#include "player/player_state.h"
#include "render/light_levels.h"
#include "render/view.h"
#include "state/game_state.h"
#include "state/setup_files.h"
#include "support/fatal.h"
#include "support/test_archive.h"
#include "world/areas.h"
#include "world/map.h"
#include "world/spawn_locations.h"
#include "world/tile_codes.h"

namespace zorv {
namespace {

class SetupGameLevelTest : public test::ArchiveTest {
protected:
    void SetUp() override {
        ArchiveTest::SetUp();
        const char* data = std::getenv("ZORV_DATA");
        if (data == nullptr) GTEST_SKIP() << "ZORV_DATA names no data set";
        W_InitFile((std::string(data) + "/VESPRIN.WAD").c_str());
        Init_Tables();                                // the palette and fonts of the loading screen
        LoadColorMap();                               // its translucent bars
        tinyfont = CacheFont("tinyfont", PU_STATIC);  // the status bar's names
        host::Reset();
        SetZorvScreenRes(320, 200);
        VL_SetVGAPlaneMode();
        BuildTables();
        viewsize = 8;
        std::snprintf(GameLevels.path, sizeof(GameLevels.path), "%s", data);
        std::snprintf(GameLevels.file, sizeof(GameLevels.file), "VESPRIN.ZVL");
        GameLevels.avail = 1;
        gamestate.battlemode = battle_StandAloneGame;
        gamestate.mapon = 0;
        gamestate.randomseed = -1;
        gamestate.secretcount = 5;
        numplayers = 1;
        consoleplayer = 0;
        NewGame = true;
        loadedgame = false;
    }
    void TearDown() override {
        GameLevels = {};
        tinyfont = nullptr;
        SetTextMode();
        ArchiveTest::TearDown();
    }
};

TEST_F(SetupGameLevelTest, TheFirstLevelComesAliveAroundThePlayer) {
    SetupGameLevel();
    EXPECT_FALSE(insetupgame);
    EXPECT_FALSE(NewGame);
    EXPECT_EQ(lastlevelloaded, 0);
    EXPECT_EQ(gamestate.secretcount, 0);
    EXPECT_TRUE(gamestate.DODEMOCRATICBONUS1);
    EXPECT_EQ(levelheight, 1);
    EXPECT_EQ(nominalheight, 0);

    // The player stands on the start tile, on floor, in a reachable area.
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->tilex, FIRST.x);
    EXPECT_EQ(player->tiley, FIRST.y);
    EXPECT_TRUE(IsFloorCode(MapSpot(FIRST.x, FIRST.y, PLANE_WALLS)));
    EXPECT_TRUE(areabyplayer[player->areanumber]);
    // The map's edge is wall.
    EXPECT_NE(tilemap[0][64], 0);
    EXPECT_EQ(actorat[0][64]->which, WALL);
}

}  // namespace
}  // namespace zorv
