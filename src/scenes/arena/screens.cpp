// The screens of the arena.
#include "scenes/arena/arena_entrance.h"
#include "scenes/arena/exchange.h"
#include "scenes/arena/fight_lists.h"
#include "scenes/arena/rank_list.h"
#include "scenes/core/screen_table.h"

namespace VQScene {

// Registers the arena's screens, each under its own id. The shared bases, such as
// `CSceneAthleticsJhpwPwsFight`, get no entry because they are not screens by themselves; a new
// arena screen needs a line here.
void AddArenaScreens(ScreenTable& screens) {
    screens.Add<CSceneAthleticsMain>(CSceneBase::ES_ATHLETICS_MAIN);
    screens.Add<CSceneAthleticsJhpwPws>(CSceneBase::ES_ATHLETICS_JHPW_PWS);
    screens.Add<CSceneAthleticsJhpwChouJia>(CSceneBase::ES_ATHLETICS_JHPW_CHOUJIA);
    screens.Add<CSceneAthleticsJhpwDuihuan>(CSceneBase::ES_ATHLETICS_JHPW_DUIHUAN);
    screens.Add<CSceneAthleticsPaihangPws>(CSceneBase::ES_ATHLETICS_PAIHANG_PWS);
}

}  // namespace VQScene
