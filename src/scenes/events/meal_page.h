// The hub's meal page: the table is laid three times a day, and between the meals a clock counts down to the next.
#pragma once

#include <optional>

#include "scenes/events/activity_page.h"

namespace VQScene {

class MealPage : public ActivityPage {
public:
    explicit MealPage(CSceneActivity& hub);

private:
    void ShowCountdown();

    std::optional<int> shown_seconds_;
};

}  // namespace VQScene
