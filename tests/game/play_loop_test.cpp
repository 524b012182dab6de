/*
 * Puts keys straight into the keyboard arrays and the letter queue, then checks what PollKeyboard
 * makes of them. The cases cover volume, detail level, lock keys and typed code words. Both arrays
 * are cleared around each test so that no key stays down for the next one.
 */
#include "game/play_loop.h"

#include <gtest/gtest.h>

#include "battle/battle.h"
#include "game/cheats.h"
#include "gfx/resolution.h"
#include "gfx/video.h"
#include "host/host.h"
#include "hud/chat.h"
#include "input/keyboard.h"
#include "net/game_kind.h"
#include "player/player_state.h"
#include "render/view.h"
#include "state/game_state.h"
#include "state/settings.h"

namespace zorv {
namespace {

class HotKeyTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::Reset();
        Keyboard.fill(0);
        Keystate.fill(0);
        PLAYERSTATE[0] = {};
        locplayerstate = &PLAYERSTATE[0];
        modemgame = false;
    }
    void TearDown() override {
        Keyboard.fill(0);
        Keystate.fill(0);
    }
};

TEST_F(HotKeyTest, VolumeKeysStopAtTheEndsOfTheirRange) {
    struct Case {
        int32_t key;
        bool shift;
        // Pointing at the volume lets one table cover both settings: the brackets change effects
        // alone and music with shift held.
        int32_t* volume;
        int32_t before, after;
    };
    const Case cases[] = {
        {sc_RightBracket, false, &FXvolume, 254, 255},
        {sc_RightBracket, false, &FXvolume, 255, 255},
        {sc_LeftBracket, false, &FXvolume, 0, 0},
        {sc_LeftBracket, false, &FXvolume, 9, 8},
        {sc_RightBracket, true, &MUvolume, 255, 255},
        {sc_LeftBracket, true, &MUvolume, 1, 0},
    };
    for (const Case& c : cases) {
        *c.volume = c.before;
        // The previous row's key must be released first, or it would act again beside the new one.
        Keyboard.fill(0);
        Keyboard[c.key] = 1;
        Keyboard[sc_RShift] = c.shift;
        PollKeyboard();
        EXPECT_EQ(*c.volume, c.after) << c.key << " " << c.shift << " " << c.before;
    }
}

TEST_F(HotKeyTest, DetailWrapsFromHighToLow) {
    DetailLevel = 2;
    Keyboard[sc_F5] = 1;
    PollKeyboard();
    EXPECT_EQ(DetailLevel, 0);
    EXPECT_EQ(doublestep, 2);
    // The poll clears the entry it acted on, so one press gives one step of detail.
    EXPECT_EQ(Keyboard[sc_F5], 0);  // taken
}

TEST_F(HotKeyTest, LockKeysReadAsHeldForTwoPolls) {
    // The first poll leaves the state set and the second clears it, so a lock key needs no release
    // event.
    Keystate[sc_CapsLock] = 1;
    PollKeyboard();
    EXPECT_NE(Keystate[sc_CapsLock], 0);
    PollKeyboard();
    EXPECT_EQ(Keystate[sc_CapsLock], 0);
}

TEST_F(HotKeyTest, CodeWordsAreReadOnlyOutsideBattleGames) {
    for (const bool battle : {true, false}) {
        BATTLEMODE = battle;
        DebugOk = false;
        for (const char* c = "qqtrickster"; *c != '\0'; c++) {
            // The queue is a ring of 32 letters and LastLetter is the next slot to write, so slot
            // 31 is followed by slot 0.
            LetterQueue[LastLetter] = *c;
            LastLetter = (LastLetter + 1) % 32;
        }
        PollKeyboard();
        EXPECT_EQ(DebugOk, !battle) << battle;
    }
    // The fixture leaves these two globals alone, so they are reset here for later tests.
    BATTLEMODE = false;
    DebugOk = false;
}

}  // namespace
}  // namespace zorv
