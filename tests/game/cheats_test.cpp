/*
 * Checks the cheat words and the map choice for warping. The cheat tests put characters into
 * LetterQueue, the global ring that CheckDebug searches, and then look at the globals a match
 * changes, such as DebugOk, godmode and fulllight. Several words are toggles, so the order of
 * typing within a test matters.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "game/cheats.h"
#include "hud/chat.h"
#include "net/game_kind.h"
#include "state/play_state.h"
#include "state/settings.h"
#include "world/level_files.h"

namespace zorv::test {
namespace {

class Cheats : public ::testing::Test {
protected:
    // All of this is global. Letters left in the ring by an earlier test could complete a word in
    // the next one.
    void SetUp() override {
        std::memset(LetterQueue, 0, sizeof LetterQueue);
        LastLetter = 0;
        DebugOk = false;
        godmode = false;
        fulllight = 0;
        demorecord = demoplayback = false;
    }
    void TearDown() override {
        DebugOk = false;
        godmode = false;
        demorecord = demoplayback = false;
    }
    // Each character as the keyboard handler puts it in the ring, then one frame's check.
    void Type(const char* text) {
        for (const char* c = text; *c != '\0'; c++) {
            LetterQueue[LastLetter] = *c;
            // LastLetter is the next slot to write, and slot 31 is followed by slot 0.
            LastLetter = (LastLetter + 1) % 32;
        }
        CheckDebug();
    }
};

TEST_F(Cheats, TableHoldsEachWordLastCharacterFirstWithItsLength) {
    for (const CodeEntry& code : Codes) {
        // An entry's last element is its word's length, and the elements between word and length
        // must be zero.
        const int32_t n = code[CODELENGTH - 1];
        ASSERT_GE(n, 3);
        ASSERT_LE(n, 10);
        for (int32_t i = n; i < CODELENGTH - 1; i++) EXPECT_EQ(code[i], 0);
    }
    // Odd entries up to 85 have four characters. As the last character comes first, a form typed
    // as \DWN is stored N, W, D, backslash, which puts the backslash at index 3.
    for (int32_t i = 1; i < 86; i += 2) {  // the short forms of the pairs
        EXPECT_EQ(Codes[i][CODELENGTH - 1], 4);
        EXPECT_EQ(Codes[i][3], '\\');
    }
}

TEST_F(Cheats, WordsMatchWhateverCameBeforeAndInAnyCase) {
    Type("xyz\\dsk");  // light diminishing: nothing until cheats are on
    EXPECT_EQ(fulllight, 0);
    Type("qqtrickster");
    EXPECT_TRUE(DebugOk);
    Type("\\DWN");
    EXPECT_EQ(fulllight, 1);
    Type("\\dsk");
    EXPECT_EQ(fulllight, 0);
}

TEST_F(Cheats, AMatchDoesNotRepeatUntilTypedAgain) {
    DebugOk = true;
    Type("STONESKIN");
    EXPECT_TRUE(godmode);
    // STONESKIN toggles, so a second match on the same letters would turn godmode off again.
    CheckDebug();  // the next frame sees the same ring
    EXPECT_TRUE(godmode);
    Type("stoneski");  // the cleared last letter must be typed anew
    EXPECT_TRUE(godmode);
    Type("n");
    EXPECT_FALSE(godmode);
}

TEST_F(Cheats, OnlyTheEnableAndSmallPackWordsWorkWhileDisabled) {
    Type("\\STN");
    EXPECT_FALSE(godmode);
    Type("\\TRK");
    EXPECT_TRUE(DebugOk);
    Type("\\TRK");
    EXPECT_FALSE(DebugOk);
}

TEST_F(Cheats, DemosLimitWhichWordsAreTried) {
    DebugOk = true;
    demoplayback = true;
    // The same word is typed under each condition. Its success at the end shows that the demo
    // flags alone held it back.
    Type("\\STN");
    EXPECT_FALSE(godmode);
    demoplayback = false;
    demorecord = true;
    Type("\\STN");
    EXPECT_FALSE(godmode);
    demorecord = false;
    Type("\\STN");
    EXPECT_TRUE(godmode);
}

TEST(Warp, GoesToTheChosenMapsSlotNotItsLineInTheList) {
    mapfileinfo_t info{};
    info.nummaps = 2;
    info.maps[0].number = 0;
    info.maps[1].number = 3;  // slots 1 and 2 are empty
    // Choice 1 is the second entry, whose number is 3. Choices outside 0 to nummaps - 1 give -1.
    EXPECT_EQ(WarpLevelForChoice(info, 1), 3);
    EXPECT_EQ(WarpLevelForChoice(info, 0), 0);
    EXPECT_EQ(WarpLevelForChoice(info, -1), -1);
    EXPECT_EQ(WarpLevelForChoice(info, 2), -1);
}

}  // namespace
}  // namespace zorv::test
