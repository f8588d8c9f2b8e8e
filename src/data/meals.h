// The meals that restore stamina: one in each of three hours of the day, by the server's clock.
#pragma once

#include <array>

#include "lib/clock.h"

namespace VQData {

inline constexpr std::array kMealHours{12, 18, 21};

// 0 while a meal is being served that the player has not had.
inline int SecondsToMeal(std::time_t now, std::time_t last_meal) {
    constexpr int kHour = 3600;
    const std::tm clock = VQLib::LocalTime(now);
    const int into_hour = clock.tm_min * 60 + clock.tm_sec;
    for (const int hour : kMealHours) {
        if (hour == clock.tm_hour && last_meal < now - into_hour) return 0;
        if (hour > clock.tm_hour) return (hour - clock.tm_hour) * kHour - into_hour;
    }
    return (24 + kMealHours.front() - clock.tm_hour) * kHour - into_hour;
}

}  // namespace VQData
