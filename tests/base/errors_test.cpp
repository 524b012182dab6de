/*
 * Checks the text of fatal errors, the command-line searches and the small helpers for logging and
 * stubs. Fatal paths are matched by regular expression against the whole report, from the message
 * to the place lines that end it. The command-line tests work on the globals _argc and _argv,
 * which their fixture points at its own list and clears afterwards.
 */
#include "base/errors.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/paths.h"
#include "input/keyboard.h"
#include "support/fatal.h"

namespace zorv {
namespace {

// With no player and the game state at its start, the report ends with these lines.
constexpr const char* kPlace = "Episode      = 0\nArea         = 1\n$";

TEST(ErrorTest, PrintsTheMessageAsWordsThenThePlace) {
    struct Case {
        const char* message;
        const char* printed;
    };
    // Each run of blanks, tabs and line ends becomes one blank, and one blank follows the last
    // word. A semicolon hides the rest of its line, but the next line is printed again.
    for (Case c : {
             Case{"W_GetNumForName: FOO not found!", "W_GetNumForName: FOO not found! "},
             Case{"one\ntwo\t\tthree   four\r\n", "one two three four "},
             Case{"kept ; hidden words\nshown", "kept shown "},
         }) {
        EXPECT_FATAL(Error("%s", c.message), std::string("^") + c.printed + kPlace) << c.message;
    }
}

TEST(ErrorTest, CutsTheMessageAt299Characters) {
    std::string message;
    for (int i = 0; i < 80; i++) message += "abcd ";  // 400 characters
    // 59 whole words and the 60th without its blank make 299 characters.
    EXPECT_FATAL(Error("%s", message.c_str()), std::string("^(abcd ){60}") + kPlace);
}

TEST(ErrorTest, PrintsAWordTooLongForTheScriptReaderWhole) {
    std::string path = "/" + std::string(200, 'x') + ".wad";
    EXPECT_FATAL(Error("Error opening %s: gone", path.c_str()),
                 "^Error opening " + path + ": gone " + kPlace);
}

TEST(ErrorTest, EscapeAbortsAWaitAndNothingElseDoes) {
    Keyboard.fill(0);
    EXPECT_EQ(AbortCheck("GameServer aborted\n"), 0);
    // The key is pressed inside the fatal statement, so the press happens in the child process and
    // the parent's Keyboard stays clear.
    EXPECT_FATAL((Keyboard[sc_Escape] = 1, AbortCheck("GameServer aborted\n")),
                 std::string("^GameServer aborted ") + kPlace);
}

class CommandLineTest : public ::testing::Test {
protected:
    // Word 0 is the program name, so the given words are numbered from 1. Only pointers are kept:
    // the strings must outlive the call, and `args` must not change while _argv points into it.
    void Use(std::vector<const char*> words) {
        args = {const_cast<char*>("zorv")};
        for (const char* word : words) args.push_back(const_cast<char*>(word));
        _argc = static_cast<int>(args.size());
        _argv = args.data();
    }
    // `args` dies with the fixture, so the globals must not go on pointing at it.
    void TearDown() override {
        _argc = 0;
        _argv = nullptr;
    }

    std::vector<char*> args;
};

TEST_F(CommandLineTest, CheckParmSkipsOneLeadingCharacterAndMatchesTheWholeWord) {
    struct Case {
        const char* word;
        bool found;
    };
    // One leading mark may stand before the name, or none; with two, the second is compared as
    // part of the word. The word under test is number 2, after "warp", and 0 means not found.
    for (Case c : {Case{"-NOSOUND", true}, Case{"/nosound", true}, Case{"NOSOUND", true},
                   Case{"+nosound", true}, Case{"--nosound", false}, Case{"nosoundx", false},
                   Case{"-", false}, Case{"", false}}) {
        Use({"warp", c.word});
        EXPECT_EQ(CheckParm("NOSOUND"), c.found ? 2 : 0) << c.word;
    }
    Use({"-quiet", "QUIET"});
    // Both words match, and the first one wins.
    EXPECT_EQ(CheckParm("quiet"), 1);
}

TEST(SwitchListTest, MatchesEntriesAgainstTheStartOfTheWord) {
    const char* const inputs[] = {"nojoys",   "nomouse",  "spaceball",
                                  "cyberman", "assassin", nullptr};
    const char* const stopped[] = {"a", "", "b", nullptr};
    struct Case {
        const char* word;
        const char* const* list;
        int index;
    };
    // Here every leading mark is skipped and the entry has to be a prefix of the word: "nomouse2"
    // matches "nomouse", but "nojoy" is too short for "nojoys". An empty entry ends the search
    // like a null one, so "b" behind it is not found.
    for (Case c : {Case{"-nomouse2", inputs, 1}, Case{"nojoysticks", inputs, 0},
                   Case{"--/ASSASSIN", inputs, 4}, Case{"-nojoy", inputs, -1}, Case{"", inputs, -1},
                   Case{"b", stopped, -1}}) {
        EXPECT_EQ(US_CheckParm(c.word, c.list), c.index) << c.word;
    }
}

TEST(HelpersTest, StringsNotEqualComparesPastTerminators) {
    // The count decides, not the terminator: three characters take in "ab" and the zero, the
    // fourth is where c and d differ.
    EXPECT_EQ(StringsNotEqual("ab\0c", "ab\0d", 3), 0);
    EXPECT_EQ(StringsNotEqual("ab\0c", "ab\0d", 4), 1);
}

TEST(StubTest, NamesTheFunctionTheModuleTheLineAndTheProcess) {
    testing::internal::CaptureStderr();
    Stub("VL_SetColor", "/src/zorv/gfx/palette.cpp", 42);
    std::string line = testing::internal::GetCapturedStderr();
    // The module is the file name without its directories and extension, and the number after
    // "thread" is the process id.
    EXPECT_EQ(line,
              "STUB: VL_SetColor at palette, line 42, thread " + std::to_string(getpid()) + "\n");
}

TEST(StubTest, MemoryErrorEndsTheStartWithFailure) {
    EXPECT_EXIT(UL_DisplayMemoryError(1000), ::testing::ExitedWithCode(1),
                "^STUB: UL_DisplayMemoryError at errors, line [0-9]+, thread [0-9]+\n$");
}

TEST(LogTest, MapLogTakesWritesOnlyWhileOpen) {
    char dir[] = "/tmp/zorv-log-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    // The path ends in a slash because the log's file name is put straight after it.
    std::snprintf(VelmarPath, sizeof(VelmarPath), "%s/", dir);

    MapDebug("dropped\n");
    OpenMapDebug();
    MapDebug("Map %d: %s\n", 3, "kept");
    // Closes the log, so the text is in the file before it is read below and the next write is
    // dropped.
    ShutdownSoftError();
    MapDebug("dropped too\n");

    std::string path = std::string(dir) + "/mapinfo.txt";
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_EQ(text.str(), "Map 3: kept\n");
    std::remove(path.c_str());
    rmdir(dir);
    setup_homedir();
}

}  // namespace
}  // namespace zorv
