/*
 * Checks how mouse and ball motion add up to a delta and when a button or key counts as an answer
 * to a prompt. Motion events wait in the host until INL_GetMouseDelta pumps them, and reading the
 * delta also clears it. Buttons are polled as a mask, so the tests change the mask between calls
 * to play a press or a release.
 */
#include <gtest/gtest.h>

#include "input/clock.h"
#include "input_fixture.h"
#include "platform/keys.h"

namespace zorv {
namespace {

using namespace platform;
using MouseTest = InputTest;

void Move(int x, int y, int dx, int dy) {
    Event event;
    event.type = EventType::MouseMotion;
    event.x = x;
    event.y = y;
    event.dx = dx;
    event.dy = dy;
    host::PushEvent(event);
}

void Ball(int dx, int dy) {
    Event event;
    event.type = EventType::JoyBall;
    event.dx = dx;
    event.dy = dy;
    host::PushEvent(event);
}

int32_t dx, dy;

TEST_F(MouseTest, AWindowWithoutGrabFollowsTheAbsolutePosition) {
    OpenScreen(false);
    // The relative values of 99 are decoys: ungrabbed, the delta is the change in position, 15 - 0
    // and 2 - 0 here.
    Move(10, 5, 99, 99);
    Move(15, 2, 99, 99);
    INL_GetMouseDelta(&dx, &dy);
    EXPECT_EQ(dx, 15);
    EXPECT_EQ(dy, 2);
    Move(12, 2, 99, 99);
    INL_GetMouseDelta(&dx, &dy);
    EXPECT_EQ(dx, -3);
    EXPECT_EQ(dy, 0);
    INL_GetMouseDelta(&dx, &dy);
    EXPECT_EQ(dx, 0);
}

TEST_F(MouseTest, GrabOrFullScreenAddsTheRelativeMotion) {
    for (bool fullscreen : {false, true}) {
        Restart({});
        OpenScreen(fullscreen);
        if (!fullscreen) {
            host::PushKey(KEY_g, true, MOD_LCTRL);
            IN_PumpEvents();
        }
        // Now the positions are the decoys, and the relative steps add up: 4 + 1 = 5 and -6 + 1 =
        // -5.
        Move(100, 100, 4, -6);
        Move(300, 0, 1, 1);
        INL_GetMouseDelta(&dx, &dy);
        EXPECT_EQ(dx, 5);
        EXPECT_EQ(dy, -5);
    }
}

TEST_F(MouseTest, BallMotionCountsAHundredthTruncated) {
    // Each event is divided by itself: 250 / 100 = 2 and 99 / 100 = 0. Dividing the sum, 349,
    // would give 3.
    Ball(250, -250);
    Ball(99, -99);
    INL_GetMouseDelta(&dx, &dy);
    EXPECT_EQ(dx, 2);
    EXPECT_EQ(dy, -2);
}

TEST_F(MouseTest, IgnoredButtonsReadUpUntilReleased) {
    host::SetMouseButtons(MOUSE_LEFT);
    EXPECT_EQ(IN_GetMouseButtons(), MOUSE_LEFT);
    IN_IgnoreMouseButtons();
    EXPECT_EQ(IN_GetMouseButtons(), 0u);
    host::SetMouseButtons(MOUSE_LEFT | MOUSE_RIGHT);
    EXPECT_EQ(IN_GetMouseButtons(), MOUSE_RIGHT);
    host::SetMouseButtons(MOUSE_RIGHT);
    // This read sees the left button up and stops ignoring it, so its next press counts.
    EXPECT_EQ(IN_GetMouseButtons(), MOUSE_RIGHT);
    host::SetMouseButtons(MOUSE_LEFT | MOUSE_RIGHT);
    EXPECT_EQ(IN_GetMouseButtons(), MOUSE_LEFT | MOUSE_RIGHT);
}

TEST_F(MouseTest, AButtonHeldAtTheStartMustBePressedAgain) {
    host::SetMouseButtons(MOUSE_MIDDLE);
    IN_StartAck();
    EXPECT_FALSE(IN_CheckAck());
    host::SetMouseButtons(MOUSE_MIDDLE | MOUSE_LEFT);
    EXPECT_TRUE(IN_CheckAck());  // a new button counts at once

    IN_StartAck();
    EXPECT_FALSE(IN_CheckAck());
    host::SetMouseButtons(0);
    // This check notices the release, after which the same button may acknowledge.
    EXPECT_FALSE(IN_CheckAck());
    host::SetMouseButtons(MOUSE_MIDDLE);
    EXPECT_TRUE(IN_CheckAck());
}

TEST_F(MouseTest, AnIgnoredButtonDoesNotAcknowledge) {
    host::SetMouseButtons(MOUSE_LEFT);
    IN_IgnoreMouseButtons();
    IN_StartAck();
    // The button has not gone up since it was ignored, so it stays ignored.
    host::SetMouseButtons(MOUSE_LEFT);
    EXPECT_FALSE(IN_CheckAck());
}

TEST_F(MouseTest, AckWaitsForAKeyPressedAfterItStarts) {
    Tap(KEY_a);  // pending before the wait: cleared by the start, then seen
    IN_Ack();
    EXPECT_EQ(host::SleptMilliseconds(), 0u);

    host::OnSleep([] {
        // The LastScan test stops a second tap. It also needs IN_Ack to have cleared the key left
        // by the first wait.
        if (platform::Ticks() >= 300 && host::PendingEvents() == 0 && LastScan == 0)
            Tap(KEY_RETURN);
    });
    IN_Ack();
    EXPECT_GE(platform::Ticks(), 300u);
}

TEST_F(MouseTest, UserInputGivesUpAfterItsTics) {
    ISR_SetTime(0);
    EXPECT_FALSE(IN_UserInput(70));
    EXPECT_GE(GetTicCount(), 70);
    EXPECT_LT(GetTicCount(), 72);

    host::OnSleep([] {
        // 70 tics are two seconds, so the second wait runs from about 2000 to 4000 ms and the
        // press falls inside it.
        if (platform::Ticks() >= 3000 && host::PendingEvents() == 0)
            host::SetMouseButtons(MOUSE_RIGHT);
    });
    EXPECT_TRUE(IN_UserInput(70));
}

}  // namespace
}  // namespace zorv
