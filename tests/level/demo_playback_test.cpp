// A demo recorded on the stand-in campaign's first level plays back to the same world, tic
// for tic.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "base/wad.h"
#include "base/zone.h"
#include "game/play_loop.h"
#include "game/startup.h"
#include "game/world_hash.h"
#include "gfx/bars.h"
#include "gfx/resolution.h"
#include "gfx/video.h"
#include "host/host.h"
#include "input/keyboard.h"
#include "level/setup.h"
#include "level/stand_in_game.h"
#include "net/commands.h"
#include "net/demos.h"
#include "net/game_kind.h"
#include "platform/keys.h"
#include "player/player_state.h"
#include "render/view.h"
#include "state/game_state.h"
#include "state/play_state.h"
#include "state/setup_files.h"
#include "support/test_archive.h"

namespace zorv {
namespace {

class DemoPlayback : public test::ArchiveTest {
protected:
    void SetUp() override {
        ArchiveTest::SetUp();
        const char* data = std::getenv("ZORV_DATA");
        if (data == nullptr) GTEST_SKIP() << "ZORV_DATA names no data set";
        test::StartStandInGame(data, colors);
        gamestate.violence = 3;
        ASSERT_NE(getcwd(home, sizeof home), nullptr);
        ASSERT_EQ(chdir(dir.Path("").c_str()), 0);
        InitializeGameCommands();
        started = true;
    }
    void TearDown() override {
        if (started) {
            ShutdownClientControls();
            ShutdownGameCommands();
            FreeDemo();
            GameLevels = {};
            EXPECT_EQ(chdir(home), 0);
            SetTextMode();
        }
        ArchiveTest::TearDown();
    }

    // Runs frames until `frames` have passed or the demo has ended, keeping each tic's hash.
    std::map<int32_t, uint64_t> Run(int32_t frames, bool keys) {
        std::map<int32_t, uint64_t> hashes;
        for (int32_t f = 0; f < frames && playstate != ex_demodone; f++) {
            if (keys && f == 10) host::PushKey(platform::KEY_UP, true);
            if (keys && f == 60) host::PushKey(platform::KEY_LEFT, true);
            if (keys && f == 80) host::PushKey(platform::KEY_LEFT, false);
            if (keys && f == 120) host::PushKey(platform::KEY_UP, false);
            UpdateGameObjects();
            hashes[gamestate.TimeCount] = WorldHash();
        }
        return hashes;
    }

    char home[4096] = {};
    std::vector<byte> colors;
    bool started = false;
};

TEST_F(DemoPlayback, PlaybackMatchesTheRecordingAtEveryTic) {
    playstate = ex_demorecord;
    RecordDemo();
    NewGame = true;
    SetupGameLevel();
    StartupClientControls();
    const std::map<int32_t, uint64_t> recorded = Run(200, true);
    ShutdownClientControls();
    ASSERT_TRUE(SaveDemo(1));
    FreeLevelMemory();

    // Something else played in between must not matter.
    gamestate.mapon = 1;
    NewGame = true;
    SetupGameLevel();
    StartupClientControls();
    Run(100, true);
    ShutdownClientControls();
    FreeLevelMemory();
    gamestate.mapon = 0;
    SetViewSize(viewsize > 3 ? viewsize - 3 : viewsize + 3);  // nor a smaller or larger view
    ASSERT_TRUE(DemoExists(1));
    LoadDemo(1);
    SetupDemo();
    NewGame = true;
    SetupGameLevel();
    StartupClientControls();
    const std::map<int32_t, uint64_t> played = Run(400, false);
    EXPECT_EQ(playstate, ex_demodone);
    ASSERT_GT(recorded.size(), 100u);
    size_t compared = 0;
    for (const auto& [tic, hash] : recorded) {
        auto it = played.find(tic);
        if (it == played.end()) continue;
        EXPECT_EQ(it->second, hash) << "tic " << tic;
        compared++;
    }
    EXPECT_GT(compared, recorded.size() / 2);
}

}  // namespace
}  // namespace zorv
