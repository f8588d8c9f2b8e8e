/*
 * Answers the time from one atomic override or, while that holds -1, from the system, and breaks
 * times down in the local zone.
 */
#include "lib/clock.h"

#include <atomic>

namespace VQLib {
namespace {

constexpr std::time_t kSystemClock = -1;
std::atomic<std::time_t> g_now = kSystemClock;

}  // namespace

std::time_t Now() {
    // Read once, so that a `SetNow` on another thread cannot fall between the test and the answer.
    const std::time_t now = g_now;
    return now == kSystemClock ? std::time(nullptr) : now;
}

void SetNow(std::optional<std::time_t> time) {
    g_now = time.value_or(kSystemClock);
}

std::tm LocalTime(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    return local;
}

int LocalDate(std::time_t time) {
    const std::tm local = LocalTime(time);
    return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}

}  // namespace VQLib
