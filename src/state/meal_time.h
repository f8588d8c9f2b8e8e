// The meals that restore stamina: one in each of three hours of the day, by the server's clock.
#pragma once

#include <algorithm>
#include <array>

#include "lib/clock.h"
#include "state/player.h"

namespace VQObj {

inline constexpr std::array kMealHours{12, 18, 21};

// Whether a meal is being served that the player has not had.
inline bool IsMealWaiting(const CObjPlayer& player) {
    constexpr std::time_t kHour = 3600;
    const std::time_t now = player.GetServerTime();
    return player.GetDBInfo().meal_time / kHour < now / kHour &&
           std::ranges::count(kMealHours, VQLib::LocalTime(now).tm_hour) > 0;
}

}  // namespace VQObj
