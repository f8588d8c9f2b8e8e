// The hub, the settings and the notices.
#include "scenes/core/screen_table.h"
#include "scenes/home/scene_announcement.h"
#include "scenes/home/scene_main.h"
#include "scenes/home/scene_other.h"

namespace VQScene {

void AddHomeScreens(ScreenTable& screens) {
    screens.Add<CSceneMain>(CSceneBase::ES_MAIN);
    screens.Add<CSceneOther>(CSceneBase::ES_OTHER);
    screens.Add<CSceneAnnouncement>(CSceneBase::ES_ANNOUNCEMENT);
}

}  // namespace VQScene
