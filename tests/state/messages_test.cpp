// The message queue: replacing, stacking, evicting, ageing and the display order.
#include <gtest/gtest.h>

#include <string>

#include "input/clock.h"
#include "state/messages.h"
#include "state/play_state.h"
#include "support/fatal.h"

namespace zorv {
namespace {

// Time moves only as the tests move it: SetUp puts the tic clock at 0 and Age steps it forward.
// GamePaused is a global, so TearDown clears it in case a test stops halfway.
class MessageQueue : public ::testing::Test {
protected:
    void SetUp() override {
        InitializeMessages();
        ISR_SetTime(0);
        ResetMessageTime();
    }
    void TearDown() override { GamePaused = false; }
    // MessageOrder maps a display row to a slot in Messages, and a negative entry marks an empty
    // row. Slots and rows differ, so tests keep the slot that AddMessage returns to follow one
    // message.
    std::string Row(int32_t row) {
        return MessageOrder[row] < 0 ? "" : Messages[MessageOrder[row]].Text();
    }
    void Age(int32_t tics) {
        ISR_SetTime(GetTicCount() + tics);
        UpdateMessages();
    }
};

TEST_F(MessageQueue, ANewMessageReplacesItsTypeUnlessTheTypeStacks) {
    AddMessage("first pick-up", MSG_BONUS);
    AddMessage("second pick-up", MSG_BONUS);
    ASSERT_EQ(TotalMessages, 1);
    EXPECT_EQ(Row(0), "second pick-up");

    AddMessage("gibs", MSG_GAME);
    AddMessage("more gibs", MSG_GAME);
    ASSERT_EQ(TotalMessages, 3);
    // Oldest first: the least time left is on top.
    Age(5);
    // The three older messages now have five tics less to live, so the new one sorts below them
    // into row 3.
    AddMessage("newest", MSG_SYSTEM);
    EXPECT_EQ(Row(3), "newest");
    // Each row from the new one down is repaired over the next frames.
    EXPECT_EQ(EraseMessage[3], MSGERASEFRAMES);
}

TEST_F(MessageQueue, FixedLinesComeFirstAndAreNeverEvicted) {
    const int32_t chat = AddMessage("_", MSG_MODEM);
    // With the chat line this posts one message more than the queue holds. MAXMSGS is 15, so
    // notices 0 to 14 compete for 14 rows and notice 0 has to go. The tic between posts gives each
    // notice a different age.
    for (int32_t i = 0; i < MAXMSGS; i++) {
        Age(1);
        AddMessage(("notice " + std::to_string(i)).c_str(), MSG_GAME);
    }
    EXPECT_TRUE(Messages[chat].active);
    EXPECT_EQ(Row(0), "_");
    // The oldest ordinary notices made room; the newest is at the bottom.
    EXPECT_EQ(TotalMessages, MAXMSGS);
    EXPECT_EQ(Row(1), "notice 1");
    EXPECT_EQ(Row(MAXMSGS - 1), "notice 14");
}

TEST_F(MessageQueue, MessagesAgeOnlyWhileTheGameRuns) {
    const int32_t slot = AddMessage("hello", MSG_BONUS);
    Age(100);
    EXPECT_EQ(Messages[slot].tictime, MESSAGETIME - 100);
    GamePaused = true;
    Age(500);
    EXPECT_EQ(Messages[slot].tictime, MESSAGETIME - 100);
    GamePaused = false;
    // The 500 paused tics are dropped, not charged later: 100 + 109 leaves one tic of the 210, and
    // the next one ends the message.
    Age(109);
    EXPECT_TRUE(Messages[slot].active);
    Age(1);
    EXPECT_FALSE(Messages[slot].active);
    EXPECT_EQ(TotalMessages, 0);
}

TEST_F(MessageQueue, AFixedLineKeepsThirtyThreeCharactersAndDoesNotAge) {
    const std::string longtext(50, 'x');
    const int32_t slot = AddMessage(longtext.c_str(), MSG_MODEM);
    // One byte of FIXEDMSGSIZE is kept for the terminating NUL, so 33 of the 50 characters remain.
    EXPECT_EQ(std::string(Messages[slot].Text()), std::string(FIXEDMSGSIZE - 1, 'x'));
    Age(1000);
    EXPECT_TRUE(Messages[slot].active);
    DeletePriorityMessage(MSG_MODEM);
    EXPECT_FALSE(Messages[slot].active);
}

TEST_F(MessageQueue, PostingBeforeTheStartIsFatal) {
    EXPECT_FATAL(
        {
            MessageSystemStarted = false;
            AddMessage("early", MSG_BONUS);
        },
        "Called AddMessage without starting Message system");
}

}  // namespace
}  // namespace zorv
