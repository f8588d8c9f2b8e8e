// Two timers on the wall clock, in whole seconds. Their owner calls `Update` as often as it likes.
#pragma once

#include <ctime>

namespace VQLib {

// Fires whenever an interval has passed since it last fired.
class CCommonTimer {
public:
    virtual ~CCommonTimer() = default;

    void SetBegin();
    void SetBeginEx(std::time_t begin) { begin_ = begin; }
    void SetInterval(int seconds) { interval_ = seconds; }
    // False while no interval is set.
    bool Update();

private:
    virtual void OnTimer(std::time_t elapsed, int interval) = 0;

    std::time_t begin_ = 0;
    int interval_ = 0;
};

// Fires at a time of day and every period after it; once only, however many periods were missed.
class CCommonTimerFix {
public:
    virtual ~CCommonTimerFix() = default;

    // False for a period below one second.
    bool Init(int hour, int minute, int second, int period);
    // False before `Init`.
    bool Update();

private:
    virtual void OnTimer(std::time_t due) = 0;

    void MovePast(std::time_t now);

    std::time_t next_due_ = 0;
    int period_ = 0;
};

}  // namespace VQLib
