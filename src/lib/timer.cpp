/*
 * Fires timers by polling: each `Update` compares the clock with a stored time and calls `OnTimer`
 * at most once.
 */
#include "lib/timer.h"

#include <utility>

#include "lib/clock.h"

namespace VQLib {

void CCommonTimer::SetBegin() {
    begin_ = Now();
}

bool CCommonTimer::Update() {
    if (interval_ < 1) return false;
    const std::time_t now = Now();
    // `begin_` moves to now before `OnTimer` runs. With interval 10, begun at 100 and polled at
    // 125, it reports 25.
    if (now - begin_ >= interval_) OnTimer(now - std::exchange(begin_, now), interval_);
    return true;
}

bool CCommonTimerFix::Init(int hour, int minute, int second, int period) {
    if (period < 1) return false;
    period_ = period;

    const std::time_t now = Now();
    std::tm today = LocalTime(now);
    today.tm_hour = hour;
    today.tm_min = minute;
    today.tm_sec = second;
    today.tm_isdst = -1;
    next_due_ = std::mktime(&today);
    if (now >= next_due_) MovePast(now);
    return true;
}

bool CCommonTimerFix::Update() {
    if (period_ < 1) return false;
    if (const std::time_t now = Now(); now >= next_due_) {
        MovePast(now);
        OnTimer(next_due_ - period_);
    }
    return true;
}

void CCommonTimerFix::MovePast(std::time_t now) {
    // Due at 100 with period 60, at 230 this gives 280; `Update` then reports 220.
    next_due_ += ((now - next_due_) / period_ + 1) * period_;
}

}  // namespace VQLib
