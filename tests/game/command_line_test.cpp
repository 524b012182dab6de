/*
 * Checks the two passes over the command line: CheckCommandLineParameters, which turns switches
 * into globals, and SetupWads, which opens the archives and level files. Each test builds a
 * CommandLine to fill _argc and _argv, runs a pass, and then looks at the globals, the captured
 * output or the exit status.
 */
#include "game/command_line.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "base/errors.h"
#include "base/wad.h"
#include "base/zone.h"
#include "gfx/resolution.h"
#include "gfx/video.h"
#include "host/host.h"
#include "state/setup_files.h"
#include "state/switches.h"
#include "support/test_archive.h"

namespace zorv {
namespace {

// Makes `words` the command line after the program's name.
class CommandLine {
public:
    // The parameter hides the member and has been moved from by the time the body runs, so the
    // loop must go through this->words. The pointers lead into those strings, so the object has to
    // live until the pass under test is done.
    explicit CommandLine(std::vector<std::string> words) : words(std::move(words)) {
        pointers.push_back(const_cast<char*>("zorv"));
        for (std::string& word : this->words) pointers.push_back(word.data());
        pointers.push_back(nullptr);
        // The closing null is not counted: {"WARP", "3"} makes four pointers and an _argc of 3.
        _argc = static_cast<int>(pointers.size()) - 1;
        _argv = pointers.data();
    }
    // The strings die with this object, so the globals must not go on pointing at them.
    ~CommandLine() {
        _argc = 0;
        _argv = nullptr;
    }

private:
    std::vector<std::string> words;
    std::vector<char*> pointers;
};

TEST(CheckCommandLineParameters, WordsSelectTheFirstSwitchTheyBeginWith) {
    {
        CommandLine line({"NOWAIT"});
        CheckCommandLineParameters();
        EXPECT_EQ(NoWait, 1);
        EXPECT_FALSE(turbo);
    }
    {
        // A leading "-" or "/" and lower case are accepted. NoWait was 1 after the block above, so
        // the 0 expected here shows that each call sets it afresh.
        CommandLine line({"-nowhere", "/demoexit"});
        CheckCommandLineParameters();
        EXPECT_EQ(NoWait, 0);
        EXPECT_TRUE(turbo);
        EXPECT_TRUE(demoexit);
    }
    {
        CommandLine line({"WARP", "3"});
        CheckCommandLineParameters();
        // Levels count from 1 on the command line and from 0 in startlevel.
        EXPECT_EQ(startlevel, 2);
    }
}

TEST(CheckCommandLineParameters, TimeLimitIsCountedInTics) {
    // Values are in seconds at 35 tics each: 60 * 35 = 2100. "$" marks a hexadecimal number, so
    // $1E is 30 and gives 1050.
    CommandLine line({"QUIET", "TIMELIMIT", "60", "MAXTIMELIMIT", "$1E"});
    CheckCommandLineParameters();
    EXPECT_TRUE(timelimitenabled);
    EXPECT_EQ(timelimit, 2100);
    EXPECT_EQ(maxtimelimit, 30 * 35);
}

TEST(CheckCommandLineParameters, ASwitchWithoutItsValueGetsAMessage) {
    // The switch is the last word, so no value can follow it.
    for (const char* word : {"TIMELIMIT", "MAXTIMELIMIT", "WARP"}) {
        CommandLine line({"QUIET", word});
        testing::internal::CaptureStdout();
        CheckCommandLineParameters();
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find(std::string("Missing ") + word + " parameter"), std::string::npos)
            << word;
    }
}

TEST(CheckCommandLineParameters, HelpAndVersionEndTheProgramWithStatusZero) {
    for (const char* word : {"-help", "/HELP", "?x"}) {
        CommandLine line({word});
        // The block runs in a child process, so its exit does not end the test program.
        // EXPECT_EXIT matches only what the child writes to stderr, so stdout is sent there first.
        EXPECT_EXIT(
            {
                dup2(STDERR_FILENO, STDOUT_FILENO);
                CheckCommandLineParameters();
            },
            testing::ExitedWithCode(0), "COMMAND LINE PARAMETERS(.|\n)*SCREENSHOOT")
            << word;
    }
    CommandLine version({"VER"});
    EXPECT_EXIT(
        {
            dup2(STDERR_FILENO, STDOUT_FILENO);
            CheckCommandLineParameters();
        },
        testing::ExitedWithCode(0), "Version 1.4");
}

// Were the word taken for HELP, the call would exit and end the whole test program.
TEST(CheckCommandLineParameters, HelpmeIsNotHelp) {
    CommandLine line({"HELPME"});
    CheckCommandLineParameters();  // returns
    SUCCEED();
}

// The second pass opens the archives, so it runs where a small main archive lies.
class SetupWadsTest : public test::ArchiveTest {
protected:
    void SetUp() override {
        test::ArchiveTest::SetUp();
        host::Reset();
        dir.WriteArchive("VESPRIN.WAD", {{"PAL", std::vector<uint8_t>(768, 1)}});
        dir.WriteArchive("REMOTE1.ZVS", {{"TAUNT1", {1, 2, 3}}});
        // The working directory belongs to the whole process, so the old one is noted before the
        // change and TearDown goes back to it. The tests name their files without a path, which
        // works only from inside `dir`.
        ASSERT_EQ(getcwd(home, sizeof(home)), home);
        ASSERT_EQ(chdir(dir.Path("").c_str()), 0);
        // SetupWads changes these globals, so each test starts again with no level file named and
        // a known resolution.
        GameLevels = {".", 0, "foo.foo"};
        iGLOBAL_SCREENWIDTH = 640;
        iGLOBAL_SCREENHEIGHT = 480;
    }
    void TearDown() override {
        EXPECT_EQ(chdir(home), 0);
        test::ArchiveTest::TearDown();
    }

    char home[4096] = {};
};

TEST_F(SetupWadsTest, AResolutionOutsideTheThreeKeepsTheSetting) {
    CommandLine line({"RESOLUTION", "1024x768", "WINDOW"});
    testing::internal::CaptureStdout();
    SetupWads();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Invalid resolution parameter: 1024x768"), std::string::npos);
    EXPECT_EQ(iGLOBAL_SCREENWIDTH, 640);
    EXPECT_FALSE(sdl_fullscreen);
    // The lump is found only if REMOTE1.ZVS was opened, so the bad resolution did not stop the
    // rest of the pass.
    EXPECT_GE(W_CheckNumForName("TAUNT1"), 0);
}

TEST_F(SetupWadsTest, TheSetupFilesNameTheTauntSetOnlyWhenTheyGaveExactlyOne) {
    dir.WriteArchive("mine.zvs", {{"MINE1", {4, 5, 6}}});
    // With avail 1 the named file takes the place of REMOTE1.ZVS; with 2 it is passed over and
    // REMOTE1.ZVS is used. The second round also shows that SetupWads drops what the first had
    // opened, since MINE1 must be gone.
    for (const uint8_t avail : {1, 2}) {
        RemoteSounds = {".", avail, "mine.zvs"};
        CommandLine line({});
        SetupWads();
        EXPECT_EQ(W_CheckNumForName("MINE1") >= 0, avail == 1) << int{avail};
        EXPECT_EQ(W_CheckNumForName("TAUNT1") >= 0, avail != 1) << int{avail};
    }
    // The fixture does not reset RemoteSounds, so the test does it for those that follow.
    RemoteSounds = {".", 0, "foo.foo"};
}

TEST_F(SetupWadsTest, ALevelFileNamedTwiceStaysAvailable) {
    // The space after \x01 ends the hex escape; a hex digit there would be read as part of it.
    const std::string level = "ZVL\x01 levels";
    dir.Write("mine.zvl", {reinterpret_cast<const uint8_t*>(level.data()), level.size()});
    // The setup file's mention counts as 1 and the command line raises it to 2, which must still
    // leave the file named.
    GameLevels.avail = 1;  // named in zorv.zor too
    CommandLine line({"FILEZVL", "mine.zvl", "RESOLUTION", "800x600"});
    SetupWads();
    EXPECT_EQ(GameLevels.avail, 2);
    EXPECT_STREQ(GameLevels.file, "mine.zvl");
    EXPECT_EQ(iGLOBAL_SCREENWIDTH, 800);
}

TEST_F(SetupWadsTest, LevelFilesThatAreMissingOrForeignAreSkipped) {
    const std::string other = "PK\x03\x04 zip";
    dir.Write("other.zvl", {reinterpret_cast<const uint8_t*>(other.data()), other.size()});
    struct Case {
        std::vector<std::string> words;
        const char* message;
    };
    const Case cases[] = {
        {{"FILEZVL"}, "Missing ZVL filename"},
        {{"FILEZVL", "gone"}, "gone.zvc not found, skipping ZVL file "},
        {{"FILEZVL", "other.zvl"}, ""},
    };
    for (const Case& c : cases) {
        CommandLine line(c.words);
        testing::internal::CaptureStdout();
        SetupWads();
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find(c.message), std::string::npos) << out;
        // Nothing resets avail between the cases, so it has to stay at the 0 from SetUp through
        // all of them.
        EXPECT_EQ(GameLevels.avail, 0);
    }
}

}  // namespace
}  // namespace zorv
