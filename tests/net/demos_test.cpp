// Demo files: recording the moves, saving, finding a demo for the violence level, playing it
// back and refusing a damaged one.
#include "net/demos.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "net/commands.h"
#include "net/game_kind.h"
#include "player/player_state.h"
#include "state/game_state.h"
#include "state/play_state.h"
#include "support/fatal.h"
#include "support/test_archive.h"

namespace zorv {
namespace {

// Runs each test inside a temporary directory, because demo files are opened by bare name in the
// working directory. The game state is rebuilt each time with violence 2, which is the second
// digit of names such as DEMO1_2.DMO.
class Demos : public test::ArchiveTest {
protected:
    void SetUp() override {
        ArchiveTest::SetUp();
        ASSERT_NE(getcwd(home, sizeof home), nullptr);
        ASSERT_EQ(chdir(dir.Path("").c_str()), 0);
        gamestate = gametype{};
        gamestate.mapon = 3;
        gamestate.episode = 1;
        gamestate.violence = 2;
        gamestate.battlemode = battle_StandAloneGame;
        numplayers = 1;
        consoleplayer = 0;
        locplayerstate = &PLAYERSTATE[0];
        // The value -1 means that no violence level is being kept for after a demo. It has to be
        // reset, since DemoExists keeps the first one it stored.
        predemo_violence = -1;
        FreeDemo();
    }
    void TearDown() override {
        // The demo is dropped and the old working directory restored before the base class cleans
        // up, so the process no longer stands in the temporary directory.
        FreeDemo();
        EXPECT_EQ(chdir(home), 0);
        ArchiveTest::TearDown();
    }

    // Records `count` moves from command time 20 on, each its own move.
    void Record(int32_t count) {
        RecordDemo();
        for (int32_t i = 0; i < count; i++) {
            controlupdatetime = 20 + i;
            // Doubling i makes up for the halving on recording: move i is stored with momx i, momy
            // -i and dangle i modulo 32.
            controlbuf = {i * 2, -i * 2, (i & 31) << 11};
            buttonbits = i & 0xFFFF;
            RecordDemoCmd();
        }
        // Saving adds one more move at the current command time, so the time has to step past the
        // last recorded one. After five moves from 20 on, the closing one gets 25.
        controlupdatetime = 20 + count;
    }

    // A file that cannot be opened gives an empty vector, which then fails the size checks of the
    // callers.
    static std::vector<uint8_t> Read(const std::string& name) {
        std::ifstream in(name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Opening for output empties an existing file first, so a shorter damaged demo leaves no tail
    // of the old one.
    static void Write(const std::string& name, const std::vector<uint8_t>& bytes) {
        std::ofstream out(name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    char home[4096] = {};
};

TEST_F(Demos, ARecordingPlaysBackMoveForMove) {
    Record(5);
    ASSERT_TRUE(SaveDemo(1));
    EXPECT_FALSE(demorecord);
    const std::vector<uint8_t> file = Read("DEMO1_2.DMO");
    // The header, the five moves and the last one that saving adds.
    ASSERT_EQ(file.size(), size_t{DEMOHEADERSIZE + 6 * DEMORECORDSIZE});
    ByteReader header(file);
    gametype saved{};
    ASSERT_TRUE(LoadGameState(header, saved));
    EXPECT_EQ(saved.mapon, 3);
    EXPECT_EQ(saved.Product, 1u);
    // Skipping the header and two records lands on move i = 2, recorded at time 22 from controlbuf
    // {4, -4, 2 << 11}.
    ByteReader third(std::span<const uint8_t>(file).subspan(DEMOHEADERSIZE + 2 * DEMORECORDSIZE));
    EXPECT_EQ(third.Int32(), 22);
    EXPECT_EQ(third.Int16(), 2);   // momx: controlbuf[0] >> 1
    EXPECT_EQ(third.Int16(), -2);  // momy
    EXPECT_EQ(third.UInt16(), 2);  // dangle: controlbuf[2] >> 11
    EXPECT_EQ(third.UInt16(), 2);  // buttons

    // A different map number here proves that the 3 found after SetupDemo came out of the file.
    gamestate.mapon = 7;
    ASSERT_TRUE(DemoExists(1));
    LoadDemo(1);
    EXPECT_EQ(playstate, ex_demoplayback);
    SetupDemo();
    EXPECT_TRUE(demoplayback);
    EXPECT_EQ(gamestate.mapon, 3);
    // The sixth round consumes the move added by saving; only its time is checked.
    for (int32_t i = 0; i < 6; i++) {
        controlupdatetime = 20 + i;
        ASSERT_EQ(GetNextDemoTime(), 20 + i);
        AddDemoCmd();
        if (i < 5) {
            EXPECT_EQ(controlbuf[0], i * 2);
            EXPECT_EQ(controlbuf[1], -i * 2);
            EXPECT_EQ(controlbuf[2], (i & 31) << 11);
            EXPECT_EQ(buttonbits, i);
        }
    }
    // The moves are used up: the demo ends at the next command time.
    controlupdatetime = 26;
    EXPECT_EQ(GetNextDemoTime(), -1);
    EXPECT_EQ(playstate, ex_demodone);
    EXPECT_FALSE(demoplayback);
}

TEST_F(Demos, TwoEqualMovesAreBothKept) {
    RecordDemo();
    controlbuf = {8, 8, 0};
    for (int32_t t : {20, 21}) {
        controlupdatetime = t;
        RecordDemoCmd();
    }
    ASSERT_TRUE(SaveDemo(2));
    // In the command ring a repeated move shrinks to a no-change command, but a demo stores both
    // in full: two moves and the closing one make three records.
    EXPECT_EQ(Read("DEMO2_2.DMO").size(), size_t{DEMOHEADERSIZE + 3 * DEMORECORDSIZE});
}

TEST_F(Demos, AMissingViolenceLevelFallsBackToThree) {
    gamestate.violence = 3;
    Record(1);
    ASSERT_TRUE(SaveDemo(4));
    gamestate.violence = 2;
    // DemoExists does more than look: finding only the level 3 file, it switches
    // gamestate.violence to 3 and keeps the 2 that was asked for.
    EXPECT_TRUE(DemoExists(4));
    EXPECT_EQ(gamestate.violence, 3);
    EXPECT_EQ(predemo_violence, 2);
    // The violence kept for after the demo is the first one.
    EXPECT_FALSE(DemoExists(3));
    EXPECT_EQ(predemo_violence, 2);
}

TEST_F(Demos, ADamagedDemoIsAClearError) {
    Record(3);
    ASSERT_TRUE(SaveDemo(1));
    const std::vector<uint8_t> good = Read("DEMO1_2.DMO");
    std::vector<uint8_t> shuffled = good;
    // This is the low byte of the second move's time, so 21 becomes 90, later than the 22 that
    // follows.
    shuffled[DEMOHEADERSIZE + DEMORECORDSIZE] = 90;  // the second move after the third
    Write("DEMO1_2.DMO", shuffled);
    EXPECT_FATAL(LoadDemo(1), "moves out of order");
    // Cutting five bytes leaves the last record incomplete. The cut is made from the good bytes,
    // so the changed time above plays no part.
    Write("DEMO1_2.DMO", std::vector<uint8_t>(good.begin(), good.end() - 5));
    EXPECT_FATAL(LoadDemo(1), "not a header and whole moves");
    std::vector<uint8_t> badstate = good;
    badstate[92] = 200;  // no such map
    Write("DEMO1_2.DMO", badstate);
    EXPECT_FATAL(LoadDemo(1), "damaged game state");
}

// The title loop's demo in the stand-in data set loads and plays to its end.
TEST_F(Demos, TheStandInDemoPlaysThrough) {
    const char* data = std::getenv("ZORV_DATA");
    if (data == nullptr) GTEST_SKIP() << "ZORV_DATA names no data set";
    Write("DEMO1_3.DMO", Read(std::string(data) + "/DEMO1_3.DMO"));
    // The violence is still 2 from SetUp, so this also goes through the fallback to the level 3
    // file.
    ASSERT_TRUE(DemoExists(1));
    LoadDemo(1);
    SetupDemo();
    EXPECT_EQ(gamestate.mapon, 0);
    EXPECT_EQ(gamestate.violence, 3);
    int32_t moves = 0;
    // The loop goes on only while the next move is due at exactly the current command time, so a
    // gap in the times would stop it early, and the playstate check after it would show that.
    for (controlupdatetime = 20; GetNextDemoTime() == controlupdatetime; controlupdatetime++) {
        AddDemoCmd();
        moves++;
    }
    EXPECT_EQ(playstate, ex_demodone);
    EXPECT_GT(moves, 35 * 10);
}

}  // namespace
}  // namespace zorv
