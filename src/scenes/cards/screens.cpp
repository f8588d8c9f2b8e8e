// The screens of the hero, the team, the backpack and everything that makes cards stronger.
#include "scenes/cards/backpack/backpack_books.h"
#include "scenes/cards/backpack/backpack_cards.h"
#include "scenes/cards/backpack/backpack_items.h"
#include "scenes/cards/catalogue/scene_wulinpu.h"
#include "scenes/cards/develop/scene_book_upgrade.h"
#include "scenes/cards/develop/scene_develop_hc.h"
#include "scenes/cards/develop/scene_develop_tp.h"
#include "scenes/cards/develop/scene_hero_xl.h"
#include "scenes/cards/hero/scene_hero.h"
#include "scenes/cards/hero/scene_meridians.h"
#include "scenes/cards/recruit/scene_lodge.h"
#include "scenes/cards/team/scene_card_show.h"
#include "scenes/cards/team/scene_team_edit.h"
#include "scenes/core/screen_table.h"

namespace VQScene {

// Fills the table with the scenes of this group, each under its own ES_ id. The scene class is
// given as a type and not as an object, so no scene is built by this function. A new screen needs
// its header above and one entry here.
void AddCardsScreens(ScreenTable& screens) {
    screens.Add<CSceneTeamEditNew>(CSceneBase::ES_TEAM_EDIT_NEW);
    // This scene reads an enter::Card from its entry data, so whoever opens this id has to supply
    // one.
    screens.Add<CSceneCardShow>(CSceneBase::ES_CARDSHOW);
    screens.Add<CSceneHero>(CSceneBase::ES_HERO);
    screens.Add<CSceneMeridians>(CSceneBase::ES_MERIDIANS);
    screens.Add<CSceneBackpackRole>(CSceneBase::ES_BACKPACK_ROLE);
    screens.Add<CSceneBackpackYf>(CSceneBase::ES_BACKPACK_YF);
    screens.Add<CSceneBackpackWg>(CSceneBase::ES_BACKPACK_WG);
    screens.Add<CSceneBackpackItem>(CSceneBase::ES_BACKPACK_ITEM);
    screens.Add<CSceneWuLinPu>(CSceneBase::ES_WULINPU);
    screens.Add<CSceneDevelopXL>(CSceneBase::ES_DEVELOP_XL);
    screens.Add<CSceneHeroXL>(CSceneBase::ES_HERO_XL);
    screens.Add<CSceneDevelopHC>(CSceneBase::ES_DEVELOP_HC);
    screens.Add<CSceneDevelopTP>(CSceneBase::ES_DEVELOP_TP);
    // Two separate classes with similar names and ids. Nothing in the call checks that a class and
    // an id belong together, so take care not to swap them.
    screens.Add<CSceneBackBookUpGrade>(CSceneBase::ES_BACKBOOK_UPGRADE);
    screens.Add<CSceneCardBookUpGrade>(CSceneBase::ES_CARDBOOK_UPGRADE);
    screens.Add<CSceneLodge>(CSceneBase::ES_LODGE);
}

}  // namespace VQScene
