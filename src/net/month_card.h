// The rules of the month and season cards, which client and server must agree on. Dates are local, as YYYYMMDD.
#pragma once

#include <ctime>

#include "net/records.h"

namespace VQMSG {

constexpr int DailyGoldOf(MonthCardType type) {
    return type == MonthCardType::kMonth ? 120 : 140;
}

// A card bought at that time, whose first day is that very day.
MonthCard StartedCard(MonthCardType type, std::time_t now);
// A card runs up to and including its end date.
bool IsRunning(const MonthCard& card, int today);
bool HasGoldWaiting(const MonthCard& card, int today);
// The calendar days that it has left after today; 0 when its end date is past or no date at all.
int DaysLeft(const MonthCard& card, int today);

}  // namespace VQMSG
