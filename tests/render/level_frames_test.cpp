// Frames of the stand-in campaign's first level at each resolution.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "actors/actor.h"
#include "base/wad.h"
#include "game/startup.h"
#include "gfx/resolution.h"
#include "gfx/video.h"
#include "host/host.h"
#include "level/setup.h"
#include "net/game_kind.h"
#include "render/frame.h"
#include "render/light_levels.h"
#include "render/view.h"
#include "state/game_state.h"
#include "state/play_state.h"
#include "state/settings.h"
#include "state/setup_files.h"
#include "support/test_archive.h"
#include "world/map.h"
#include "world/statics.h"

namespace zorv {
namespace {

constexpr byte kUnpainted = 255;  // a colour that no picture or colour map gives

// Loads a real data set from the directory named by ZORV_DATA and prepares a new single-player
// game on map 0. Without that variable the test is skipped, not failed.
class LevelFramesTest : public test::ArchiveTest {
protected:
    void SetUp() override {
        ArchiveTest::SetUp();
        const char* data = std::getenv("ZORV_DATA");
        if (data == nullptr) GTEST_SKIP() << "ZORV_DATA names no data set";
        // Other tests of this program point the planes and lists at their own fixtures.
        mapplanes = {};
        firstactivestat = nullptr;
        firstactive = nullptr;
        // The archive is opened before the calls below that read their tables, fonts and colour
        // maps from it.
        W_InitFile((std::string(data) + "/VESPRIN.WAD").c_str());
        Init_Tables();  // the palette and fonts of the loading screen
        host::Reset();
        SetZorvScreenRes(320, 200);
        VL_SetVGAPlaneMode();
        BuildTables();
        // LoadColorMap ends the program on a second call, so this setup can run to its end once in
        // a process.
        LoadColorMap();
        std::snprintf(GameLevels.path, sizeof(GameLevels.path), "%s", data);
        std::snprintf(GameLevels.file, sizeof(GameLevels.file), "VESPRIN.ZVL");
        GameLevels.avail = 1;
        gamestate.battlemode = battle_StandAloneGame;
        gamestate.mapon = 0;
        gamestate.randomseed = -1;
        numplayers = 1;
        consoleplayer = 0;
        NewGame = true;
        loadedgame = false;
    }
    // GoogleTest calls this after a skipped SetUp as well, so it must not count on a level or a
    // video mode having been set.
    void TearDown() override {
        GameLevels = {};
        SetTextMode();
        ArchiveTest::TearDown();
    }

    // The frame with every pixel first set to kUnpainted.
    std::vector<byte> Frame() {
        for (int32_t y = 0; y < iGLOBAL_SCREENHEIGHT; y++)
            std::fill_n(bufferofs + ylookup[y], iGLOBAL_SCREENWIDTH, kUnpainted);
        DrawFrame();
        std::vector<byte> picture;
        // Rows are copied through ylookup and packed without gaps, so pixel (x, y) of the result
        // is at y * width + x whatever the spacing of rows in the buffer.
        for (int32_t y = 0; y < iGLOBAL_SCREENHEIGHT; y++)
            picture.insert(picture.end(), bufferofs + ylookup[y],
                           bufferofs + ylookup[y] + iGLOBAL_SCREENWIDTH);
        return picture;
    }
};

TEST_F(LevelFramesTest, EveryPixelButTheHorizonIsPaintedAtEveryResolution) {
    SetupGameLevel();
    ASSERT_NE(player, nullptr);
    fizzlein = false;
    // Selects the textured floor and ceiling, in contrast to the two flat colours drawn when fandc
    // is 0.
    fandc = 1;
    // Full detail, so that no columns are doubled up.
    doublestep = 0;
    struct Screen {
        int32_t width, height;
    };
    for (const Screen& s : {Screen{320, 200}, Screen{640, 480}, Screen{800, 600}}) {
        // The resolution comes first, because the video mode and then the view size are worked out
        // from it.
        SetZorvScreenRes(s.width, s.height);
        VL_SetVGAPlaneMode();
        viewsize = 10;
        SetViewSize(viewsize);
        std::vector<byte> last;
        // Eight turns of 256 fine angles make the full circle of 2048, in steps of 45 degrees.
        for (int32_t turn = 0; turn < 8; turn++) {
            player->angle = static_cast<int16_t>(turn * 256);
            const std::vector<byte> picture = Frame();
            for (int32_t y = 0; y < s.height; y++) {
                // The floor and ceiling spans leave out the horizon row, so it keeps kUnpainted
                // wherever no wall crosses it.
                if (y == centery) continue;
                const auto row = picture.begin() + y * s.width;
                ASSERT_EQ(std::count(row, row + s.width, kUnpainted), 0)
                    << s.width << " x " << s.height << ", angle " << turn * 256 << ", row " << y;
            }
            // last is empty on the first turn, so that comparison passes by itself. The later ones
            // show that the picture follows the player's angle.
            EXPECT_NE(picture, last) << s.width << ", angle " << turn * 256;
            last = picture;
        }
    }
}

}  // namespace
}  // namespace zorv
