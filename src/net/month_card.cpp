/*
 * Does the date arithmetic of the cards. A start time becomes an end date, and `IsRunning` and
 * `HasGoldWaiting` compare dates as plain numbers, which works because YYYYMMDD sorts in calendar
 * order.
 */
#include "net/month_card.h"

#include <chrono>
#include <optional>

#include "lib/clock.h"

namespace VQMSG {
namespace {

constexpr std::time_t kSecondsPerDay = 24 * 60 * 60;
constexpr int kMonthCardDays = 30;
constexpr int kSeasonCardDays = 90;
constexpr int kLastDate = 9999'12'31;

std::optional<std::chrono::sys_days> DayOf(int date) {
    if (date < 0 || date > kLastDate) return std::nullopt;
    const auto day = std::chrono::year(date / 10000) / (date / 100 % 100) / (date % 100);
    return day.ok() ? std::optional(std::chrono::sys_days(day)) : std::nullopt;
}

}  // namespace

MonthCard StartedCard(MonthCardType type, std::time_t now) {
    const int days = type == MonthCardType::kMonth ? kMonthCardDays : kSeasonCardDays;
    // The first day counts too: a month card started on 20240101 ends on 20240130, 29 days later.
    return {.type = type, .end_date = VQLib::LocalDate(now + (days - 1) * kSecondsPerDay)};
}

bool IsRunning(const MonthCard& card, int today) {
    return card.type != MonthCardType::kNone && card.end_date >= today;
}

bool HasGoldWaiting(const MonthCard& card, int today) {
    return IsRunning(card, today) && card.claim_date < today;
}

int DaysLeft(const MonthCard& card, int today) {
    const auto first = DayOf(today);
    const auto last = DayOf(card.end_date);
    // Counts real days, since 20240201 less 20240130 is 71 as numbers but 2 days.
    return first && last && *last > *first ? static_cast<int>((*last - *first).count()) : 0;
}

}  // namespace VQMSG
