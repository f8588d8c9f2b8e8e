/*
 * Checks two timers against a clock that the tests set by hand: one fires after an interval, the
 * other at a time of day. The fixture starts at ten o'clock local time and gives the clock back
 * afterwards, since the set time outlives a test.
 */
#include "lib/timer.h"

#include <gmock/gmock.h>

#include "lib/clock.h"

namespace VQLib {
namespace {

constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;

struct IntervalTimer : CCommonTimer {
    MOCK_METHOD(void, OnTimer, (std::time_t, int), (override));
};

struct DailyTimer : CCommonTimerFix {
    MOCK_METHOD(void, OnTimer, (std::time_t), (override));
};

class Timer : public testing::Test {
protected:
    Timer() { SetNow(ten_o_clock_); }
    ~Timer() override { SetNow(std::nullopt); }

    // Must stay above ten_o_clock_, whose initialiser reads it. The -1 lets mktime work out
    // daylight saving.
    std::tm date_{.tm_hour = 10, .tm_mday = 15, .tm_mon = 0, .tm_year = 124, .tm_isdst = -1};
    const std::time_t ten_o_clock_ = std::mktime(&date_);
};

TEST_F(Timer, FiresEachIntervalFromWhenItLastFired) {
    testing::StrictMock<IntervalTimer> timer;
    EXPECT_FALSE(timer.Update());
    timer.SetInterval(10);
    timer.SetBegin();

    // Second 13 is 13 after the start. Second 22 is only 9 after that and stays quiet; 23 makes it
    // 10.
    EXPECT_CALL(timer, OnTimer(13, 10));
    EXPECT_CALL(timer, OnTimer(10, 10));
    for (const int seconds : {9, 13, 22, 23}) {
        SetNow(ten_o_clock_ + seconds);
        EXPECT_TRUE(timer.Update());
    }
}

TEST_F(Timer, FiresOnceWithTheLastOfSeveralMissedTimes) {
    testing::StrictMock<DailyTimer> timer;
    EXPECT_FALSE(timer.Init(3, 0, 0, 0));
    EXPECT_FALSE(timer.Update());
    ASSERT_TRUE(timer.Init(3, 0, 0, kDay));

    // The steps are 02:59:59 next day, then 10:00 and 10:00:01 on the second day. Two 03:00s have
    // passed by then, and only the later is reported.
    EXPECT_CALL(timer, OnTimer(ten_o_clock_ + 2 * kDay - 7 * kHour));
    for (const int seconds : {17 * kHour - 1, 2 * kDay, 2 * kDay + 1}) {
        SetNow(ten_o_clock_ + seconds);
        EXPECT_TRUE(timer.Update());
    }
}

}  // namespace
}  // namespace VQLib
