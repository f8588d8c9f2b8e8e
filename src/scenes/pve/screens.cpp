// The screens of the world map, chapters and towers.
#include "scenes/core/screen_table.h"
#include "scenes/pve/scene_chapter.h"
#include "scenes/pve/scene_pve.h"
#include "scenes/pve/scene_tower.h"
#include "scenes/pve/spare_screens.h"

namespace VQScene {

void AddPveScreens(ScreenTable& screens) {
    screens.Add<CScenePve>(CSceneBase::ES_PVE);
    screens.Add<CScenePveChapterNew>(CSceneBase::ES_PVE_CHAPTER);
    screens.Add<CScenePveSpecial>(CSceneBase::ES_PVE_SPECIAL);
    screens.Add<CScenePveTower>(CSceneBase::ES_PVE_TOWER);
    screens.Add<CSceneBoss>(CSceneBase::ES_BOSS);
}

}  // namespace VQScene
