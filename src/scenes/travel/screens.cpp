// The screens of the travel board.
#include "scenes/core/screen_table.h"
#include "scenes/travel/scene_travel.h"

namespace VQScene {

void AddTravelScreens(ScreenTable& screens) {
    screens.Add<CSceneTravel>(CSceneBase::ES_TRAVEL);
}

}  // namespace VQScene
