// A demo recorded on the stand-in campaign's first level plays back to the same world, tic
// for tic, whatever the frame rate, the screen, the sound and what was played before it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "render/frame.h"
#include "sound/songs.h"
#include "sound/sounds.h"
#include "state/settings.h"

#include "base/wad.h"
#include "base/zone.h"
#include "game/play_loop.h"
#include "game/startup.h"
#include "game/world_hash.h"
#include "gfx/bars.h"
#include "gfx/resolution.h"
#include "gfx/video.h"
#include "host/host.h"
#include "input/clock.h"
#include "input/keyboard.h"
#include "level/saved_game.h"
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
    levelinmemory = true;
    StartupClientControls();
    const std::map<int32_t, uint64_t> recorded = Run(200, true);
    ShutdownClientControls();
    ASSERT_TRUE(SaveDemo(1));
    FreeLevelMemory();

    // Something else played in between must not matter.
    gamestate.mapon = 1;
    NewGame = true;
    SetupGameLevel();
    levelinmemory = true;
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
    levelinmemory = true;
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

// The music synthesizer leaves threads running after the music stops. The fatal-error tests of
// this program must not fork it with them, so each runs afresh in a new process.
class ForkFreeDeathTests : public ::testing::Environment {
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};
[[maybe_unused]] ::testing::Environment* const kForkFreeDeathTests =
    ::testing::AddGlobalTestEnvironment(new ForkFreeDeathTests);

// What a playback runs under, and what ran before it.
struct Playback {
    const char* name;
    std::vector<int32_t> frames;  // tics a frame, in turn; past ten a demo frame runs ten
    int32_t width = 320, height = 200;
    int32_t fxmode = 0, musicmode = 0;  // 6 on
    enum Before { nothing, other_level, this_demo, loaded_game } before = nothing;
    int32_t recording = 1;  // the demo of frames of one tic, or 2: of frames of one to three
};

const Playback kPlaybacks[] = {
    {.name = "frames of one tic", .frames = {1}},
    {.name = "frames of two tics", .frames = {2}},
    {.name = "frames of three tics", .frames = {3}},
    {.name = "frames of one to twelve tics", .frames = {1, 4, 2, 7, 3, 12, 5, 6}},
    {.name = "640x480", .frames = {1}, .width = 640, .height = 480},
    {.name = "800x600", .frames = {2, 3}, .width = 800, .height = 600},
    {.name = "sound effects", .frames = {1}, .fxmode = 6},
    {.name = "music and effects", .frames = {1, 2}, .fxmode = 6, .musicmode = 6},
    {.name = "after another level", .frames = {1}, .before = Playback::other_level},
    {.name = "after the same demo", .frames = {3, 1}, .before = Playback::this_demo},
    {.name = "after a saved game was loaded", .frames = {1}, .before = Playback::loaded_game},
    {.name = "recorded at uneven frames", .frames = {1}, .recording = 2},
    {.name = "everything at once",
     .frames = {2, 5, 1},
     .width = 800,
     .height = 600,
     .fxmode = 6,
     .musicmode = 6,
     .before = Playback::other_level,
     .recording = 2},
};

class DemoSettings : public DemoPlayback {
protected:
    void TearDown() override {
        if (started) {
            SD_Shutdown();
            MU_Shutdown();
        }
        DemoPlayback::TearDown();
    }

    static void UseScreen(int32_t width, int32_t height) {
        SetTextMode();
        SetZorvScreenRes(width, height);
        VL_SetVGAPlaneMode();
        BuildTables();
        SetViewSize(viewsize);
    }
    static void UseSound(int32_t fx, int32_t music) {
        FXMode = fx;
        MusicMode = music;
        SD_Startup(false);
        MU_Startup(false);
    }

    // Frames of the given lengths in turn, each drawn, until `frames` have passed or the demo
    // has ended; the world's fields at the end of every frame, by its tic.
    std::map<int32_t, std::vector<WorldField>> Play(const std::vector<int32_t>& lengths,
                                                    int32_t frames, bool keys) {
        std::map<int32_t, std::vector<WorldField>> seen;
        for (int32_t f = 0; f < frames && playstate != ex_demodone; f++) {
            if (keys && f == 10) host::PushKey(platform::KEY_UP, true);
            if (keys && f == 50) host::PushKey(platform::KEY_RIGHT, true);
            if (keys && f == 70) host::PushKey(platform::KEY_RIGHT, false);
            if (keys && f == 90) host::PushKey(platform::KEY_LCTRL, true);
            if (keys && f == 95) host::PushKey(platform::KEY_LCTRL, false);
            if (keys && f == 120) host::PushKey(platform::KEY_UP, false);
            const int32_t target = GetTicCount() + lengths[f % lengths.size()];
            while (GetTicCount() < target) host::AdvanceTicks(1);
            UpdateGameObjects();
            ThreeDRefresh();
            seen[gamestate.TimeCount] = WorldFields();
        }
        return seen;
    }

    std::map<int32_t, std::vector<WorldField>> Record(int32_t which,
                                                      const std::vector<int32_t>& lengths) {
        playstate = ex_demorecord;
        RecordDemo();
        gamestate.mapon = 0;
        NewGame = true;
        SetupGameLevel();
        levelinmemory = true;  // as the start of a level sets it, so that the actors are hashed
        SetupScreen(false);
        StartupClientControls();
        auto seen = Play(lengths, 160, true);
        ShutdownClientControls();
        EXPECT_TRUE(SaveDemo(which));
        FreeLevelMemory();
        return seen;
    }

    std::map<int32_t, std::vector<WorldField>> PlayBack(int32_t which,
                                                        const std::vector<int32_t>& lengths) {
        gamestate.mapon = 0;
        EXPECT_TRUE(DemoExists(which));
        LoadDemo(which);
        SetupDemo();
        NewGame = true;
        SetupGameLevel();
        levelinmemory = true;  // as the start of a level sets it, so that the actors are hashed
        SetupScreen(false);
        StartupClientControls();
        auto seen = Play(lengths, 600, false);
        EXPECT_EQ(playstate, ex_demodone);
        ShutdownClientControls();
        FreeLevelMemory();
        playstate = ex_stillplaying;
        return seen;
    }

    // Another level played, saved, loaded and played on.
    void PlayLoadedGame() {
        PlayOtherLevel(false);
        gamestorage_t game{};
        std::snprintf(game.message, sizeof game.message, "before the demo");
        game.episode = static_cast<byte>(gamestate.episode);
        game.area = static_cast<byte>(gamestate.mapon);
        game.version = SAVEDGAMEVERSION;
        ASSERT_TRUE(SaveTheGame(0, &game));
        loadedgame = true;
        ASSERT_TRUE(LoadTheGame(0, &game));
        loadedgame = false;
        StartupClientControls();
        Play({1, 3}, 60, true);
        ShutdownClientControls();
        FreeLevelMemory();
    }

    void PlayOtherLevel(bool free = true) {
        gamestate.mapon = 1;
        NewGame = true;
        SetupGameLevel();
        levelinmemory = true;  // as the start of a level sets it, so that the actors are hashed
        SetupScreen(false);
        StartupClientControls();
        Play({1, 2}, 100, true);
        ShutdownClientControls();
        if (free) FreeLevelMemory();
    }
};

// The recordings are made once, at 320x200 without sound; each playback compares the world at
// the end of every frame with the recording's at that tic. A frame ends on a different tic at
// each frame rate, so between them the cases compare every tic.
TEST_F(DemoSettings, PlaybackMatchesTheRecordingWhateverItRunsUnder) {
    const std::map<int32_t, std::vector<WorldField>> recorded[] = {Record(1, {1}),
                                                                   Record(2, {1, 3, 2})};
    ASSERT_GT(recorded[0].size(), 150u);
    for (const Playback& p : kPlaybacks) {
        SCOPED_TRACE(p.name);
        UseScreen(p.width, p.height);
        UseSound(p.fxmode, p.musicmode);
        if (p.before == Playback::other_level) PlayOtherLevel();
        if (p.before == Playback::this_demo) PlayBack(p.recording, {2});
        if (p.before == Playback::loaded_game) PlayLoadedGame();
        const std::map<int32_t, std::vector<WorldField>>& want = recorded[p.recording - 1];
        const std::map<int32_t, std::vector<WorldField>> got = PlayBack(p.recording, p.frames);
        size_t compared = 0;
        for (const auto& [tic, fields] : got) {
            auto it = want.find(tic);
            if (it == want.end()) continue;
            ASSERT_EQ(FirstDifference(fields, it->second), "") << "tic " << tic;
            ASSERT_TRUE(std::any_of(fields.begin(), fields.end(), [](const WorldField& f) {
                return f.name.starts_with("actor[");
            })) << "the actors are hashed";
            compared++;
        }
        EXPECT_GE(compared, 20u);
        UseSound(0, 0);
        UseScreen(320, 200);
    }
}

}  // namespace
}  // namespace zorv
