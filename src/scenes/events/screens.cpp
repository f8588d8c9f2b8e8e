// The screens of the activities and the reward centre.
#include "scenes/core/screen_table.h"
#include "scenes/events/reward_centre.h"
#include "scenes/events/scene_activity.h"

namespace VQScene {

void AddEventsScreens(ScreenTable& screens) {
    screens.Add<CSceneActivity>(CSceneBase::ES_ACTIVITY);
    screens.Add<CSceneDayReward>(CSceneBase::ES_DAYREWARD);
}

}  // namespace VQScene
