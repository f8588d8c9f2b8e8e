// When the player can have the next meal.
#pragma once

#include "data/meals.h"
#include "state/player.h"

namespace VQObj {

inline int SecondsToMeal(const CObjPlayer& player) {
    return VQData::SecondsToMeal(player.GetServerTime(), player.GetDBInfo().meal_time);
}

inline bool IsMealWaiting(const CObjPlayer& player) {
    return SecondsToMeal(player) == 0;
}

}  // namespace VQObj
