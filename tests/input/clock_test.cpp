/*
 * Checks the tic clock, the interruptible delay and the calendar conversion against a scripted
 * host clock. ISR_SetTime makes the current tick stand for a given tic count, and GetTicCount then
 * adds 35 tics per 1000 ticks, rounded down. The delay tests read the host's tick and sleep
 * counters to see when the wait ended.
 */
#include <gtest/gtest.h>

#include "base/upcalls.h"
#include "input/clock.h"
#include "input_fixture.h"

namespace zorv {
namespace {

using ClockTest = InputTest;

TEST_F(ClockTest, CountsThirtyFiveTicsASecondFromTheRebase) {
    struct Case {
        uint32_t start, elapsed;
        int32_t expected;
    };
    // 28 x 35 / 1000 is 0.98, so no tic has passed yet; 29 x 35 / 1000 is 1.015, the first one.
    const Case cases[] = {
        {5000, 0, 100},
        {5000, 28, 100},
        {5000, 29, 101},
        {5000, 1000, 135},
        // The counter wraps between the rebase and the reading.
        {0xFFFFFF00u, 1000, 135},
        // 49 days and more: the product needs more than 32 bits.
        {0, 0xFFFFFFFFu, 100 + 150323855},
    };
    for (const Case& c : cases) {
        host::SetTicks(c.start);
        ISR_SetTime(100);
        host::AdvanceTicks(c.elapsed);
        EXPECT_EQ(GetTicCount(), c.expected) << "start " << c.start << " elapsed " << c.elapsed;
    }
}

TEST_F(ClockTest, DelayClearsTheKeysAndSleepsItsTime) {
    Keyboard[sc_A] = 1;
    LastScan = sc_A;
    ISR_SetTime(0);
    I_Delay(10);  // one second: 35 tics
    EXPECT_EQ(Keyboard[sc_A], 0);
    EXPECT_GE(GetTicCount(), 35);
    EXPECT_LT(platform::Ticks(), 1010u);
    EXPECT_GE(host::SleptMilliseconds(), 1000u);
}

TEST_F(ClockTest, DelayEndsEarlyOnAKeyOrAButton) {
    for (bool useKey : {true, false}) {
        Restart({});
        host::OnSleep([useKey] {
            // Waits for tick 100, then holds back while a key is pending or already in LastScan,
            // so the press is not sent twice.
            if (platform::Ticks() < 100 || host::PendingEvents() > 0 || LastScan != 0) return;
            if (useKey)
                host::PushKey(platform::KEY_SPACE, true);
            else
                host::SetMouseButtons(platform::MOUSE_LEFT);
        });
        I_Delay(50);
        EXPECT_LT(platform::Ticks(), 110u) << (useKey ? "key" : "button");
        host::OnSleep(nullptr);
    }
}

TEST_F(ClockTest, CalendarSecondsCountFromNineteenSeventy) {
    host::SetCalendar({.year = 1995, .month = 6, .day = 15, .dayofweek = 4, .hour = 12});
    EXPECT_EQ(CalendarSeconds(), 803217600);  // 9296 days and a half
    // 10957 days to the new year, then 31 + 29, make 11017; a February of 28 days would come out
    // 86400 short.
    host::SetCalendar({.year = 2000, .month = 3, .day = 1, .dayofweek = 3});
    EXPECT_EQ(CalendarSeconds(), 951868800);  // across a leap day of a century year
}

}  // namespace
}  // namespace zorv
