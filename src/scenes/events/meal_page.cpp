/*
 * Keeps the eat button, the dishes and the clock in step with the seconds left to the next meal,
 * polled at construction and on each scheduled tick.
 */
#include "scenes/events/meal_page.h"

#include "scenes/events/scene_activity.h"
#include "state/meal_time.h"

namespace VQScene {
namespace {

namespace tag {
constexpr int kMenu = 1;
constexpr int kEat = 1;
constexpr int kCountdown = 2;
constexpr int kDishes = 200;
}  // namespace tag

}  // namespace

MealPage::MealPage(CSceneActivity& hub) : ActivityPage(hub, "activitypowerLayer") {
    InitMenuItemEx(Child(Root(), tag::kMenu), tag::kEat, [] { CSceneBase::SendData(VQMSG::MSG_POWER_GET{}); });
    ShowCountdown();
    schedule("countdown", [this](float) { ShowCountdown(); });
}

void MealPage::ShowCountdown() {
    const int seconds = VQObj::SecondsToMeal(GetPlayer());
    // The optional starts empty, so the first call passes; later ticks with an unchanged count
    // stop here.
    if (std::exchange(shown_seconds_, seconds) == seconds) return;

    const bool served = seconds == 0;
    EnableMenuItem(Child(Root(), tag::kMenu), tag::kEat, served);
    SetNodeGray(Child(Root(), tag::kDishes), !served);
    // 3725 seconds are shown as 1, 2 and 5.
    SetLabelString(Root(), tag::kCountdown,
                   GetLString(Text::kMealCountdown, seconds / 3600, seconds / 60 % 60, seconds % 60));
    Hub().UpdateMarkOnIcon(Hub().GetIndexByNavigationType(VQData::ActivityRow::kMeals));
}

}  // namespace VQScene
