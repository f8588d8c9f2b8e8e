// The names of the screens and the ways into them, shared by the scene manager and every screen.
//
// The screen that is shown is left, and its nodes taken down, before one of these returns: touch none of them after.
#pragma once

#include "scenes/core/enter_data.h"

namespace VQScene {

// Each route ties a status to the kind of data its screen is entered with, so callers need not
// pair the two themselves. The routes are static and reach the manager through CVQPublic. They
// return nothing and check no ids, so a caller is not told when a switch did not happen.
class SceneRoutes {
public:
    // The numbers are indexes into the screen table and its list of names, so a change here must
    // be matched in that list, at the same position.
    enum ESTATUS : int {
        // Has a name in the table, so it gets a screen as well: looking it up does not give null.
        // ReplaceScene also uses it to mean that no screen was left.
        ES_NULL = 0,
        ES_MAIN,
        ES_LOGIN_REG,
        ES_LOGIN_MAIN,
        ES_LOGIN_UPDATE,
        ES_LOGIN_ACCOUNT,
        ES_LOGIN_ROLE_JOB,
        ES_LOGIN_SERVER_SEL,
        ES_LOGIN_PASSWD_MOD,
        ES_LOGIN_ROLE_CREATE,
        // The same number that counting on from 9 would give, as with the pinned 20, 30, 40 and 50
        // below. A name inserted just before a pinned one would take its number too, and the
        // compiler accepts two names for one value.
        ES_SHOP_MAIN = 10,
        ES_SHOP_GOODS,
        ES_LODGE,
        ES_PREROGATIVEPACKAGE,
        ES_PREROGATIVEFUN,
        ES_VIP_DAILY_PACKAGE,
        ES_BACKPACK_ROLE,
        ES_BACKPACK_ITEM,
        ES_BACKPACK_YF,
        ES_BACKPACK_WG,
        ES_WULINPU = 20,
        ES_DEVELOP_XL,
        ES_DEVELOP_HC,
        ES_DEVELOP_TP,
        ES_BACKBOOK_UPGRADE,
        ES_CARDBOOK_UPGRADE,
        ES_ATHLETICS_MAIN,
        ES_ATHLETICS_JHPW_PWS,
        ES_ATHLETICS_JHPW_CHOUJIA,
        ES_ATHLETICS_JHPW_DUIHUAN,
        ES_ATHLETICS_PAIHANG_PWS = 30,
        // Skips 31, which has an empty name and no screen.
        ES_HERO = 32,
        ES_HERO_XL,
        ES_MERIDIANS,
        ES_TRAVEL,
        ES_ACTIVITY,
        ES_PVE,
        ES_PVE_CHAPTER,
        ES_PVE_SPECIAL,
        ES_PVE_TOWER = 40,
        ES_SOCIAL,
        ES_SOCIALADD,
        ES_SOCIALAPPLY,
        ES_OTHER,
        // Skips 45 in the same way.
        ES_TEAM_EDIT_NEW = 46,
        ES_ANNOUNCEMENT,
        ES_ANNOUNCEMENT_BEFORLOGIN,
        ES_DAYREWARD,
        ES_BOSS = 50,
        // Starts the chess clock. The four names after it must stay together, with ES_CHESS_GAME
        // first and ES_CHESS_ON_HOOK last, because KeepPlayTime tests them as a range.
        ES_CHESS_MAIN,
        ES_CHESS_GAME,
        ES_CHESS_RANK,
        ES_CHESS_SHOP,
        ES_CHESS_ON_HOOK,
        ES_CARDSHOW,
        // Must stay the highest number, since the count below is taken from it.
        ES_MAIL,
    };
    // 57 + 1 = 58. This is an array size that includes the two gaps, not the number of screens.
    static constexpr int kStatusCount = ES_MAIL + 1;

    // Before the game.
    static void EnterLoginUpdate() { Replace(ES_LOGIN_UPDATE); }
    static void EnterSceneAnnouncementBeforLogin() { Replace(ES_ANNOUNCEMENT_BEFORLOGIN); }
    static void EnterLoginMain() { Replace(ES_LOGIN_MAIN); }
    static void EnterLoginServerSel() { Replace(ES_LOGIN_SERVER_SEL); }
    static void EnterLoginAccount() { Replace(ES_LOGIN_ACCOUNT); }
    static void EnterLoginReg() { Replace(ES_LOGIN_REG); }
    static void EnterLoginPasswdModify() { Replace(ES_LOGIN_PASSWD_MOD); }
    static void EnterLoginRoleJob() { Replace(ES_LOGIN_ROLE_JOB); }
    static void EnterLoginRoleCreate() { Replace(ES_LOGIN_ROLE_CREATE); }

    // Home.
    static void EnterSceneMain() { Replace(ES_MAIN); }
    static void EnterSceneOther() { Replace(ES_OTHER); }
    // The wrapper becomes EnterData by implicit conversion. The enter types keep values apart that
    // are all plain numbers here, such as a mode, a page or a card id.
    static void EnterSceneAnnouncement(int mode) { Replace(ES_ANNOUNCEMENT, enter::Notices{mode}); }

    // Adventures.
    static void EnterScenePve(int page) { Replace(ES_PVE, enter::WorldMap{page}); }
    // This route and the next keep the clock running that ES_PVE started; the tower route ends it.
    static void EnterScenePveChapter(int chapter_id) { Replace(ES_PVE_CHAPTER, enter::Chapter{chapter_id}); }
    static void EnterScenePveSpecial(int map_key) { Replace(ES_PVE_SPECIAL, enter::SpecialMap{map_key}); }
    static void EnterScenePveTower(int map_key, int tower_id) {
        Replace(ES_PVE_TOWER, enter::Tower{map_key, tower_id});
    }
    static void EnterSceneBoss() { Replace(ES_BOSS); }
    static void EnterSceneTravel() { Replace(ES_TRAVEL); }
    static void EnterSceneChessMain() { Replace(ES_CHESS_MAIN); }
    // The board message is itself the enter data, without a wrapper from enter.
    static void EnterSceneChessGame(const VQMSG::_QJ& board) { Replace(ES_CHESS_GAME, board); }
    static void EnterSceneChessRank() { Replace(ES_CHESS_RANK); }
    static void EnterSceneChessShop() { Replace(ES_CHESS_SHOP); }
    static void EnterSceneChessOnHook() { Replace(ES_CHESS_ON_HOOK); }

    // The hero, cards and books.
    static void EnterSceneHero(int return_to) { Replace(ES_HERO, enter::Hero{return_to}); }
    static void EnterSceneHeroXL() { Replace(ES_HERO_XL); }
    static void EnterSceneMeridians() { Replace(ES_MERIDIANS); }
    static void EnterSceneTeamEditNew() { Replace(ES_TEAM_EDIT_NEW); }
    static void EnterDevelopXL(int card_id) { Replace(ES_DEVELOP_XL, enter::Card{card_id}); }
    static void EnterDevelopHC() { Replace(ES_DEVELOP_HC); }
    static void EnterDevelopTP(int card_id) { Replace(ES_DEVELOP_TP, enter::Card{card_id}); }
    static void EnterBackpackRole() { Replace(ES_BACKPACK_ROLE); }
    static void EnterBackpackYf() { Replace(ES_BACKPACK_YF); }
    static void EnterBackpackWg() { Replace(ES_BACKPACK_WG); }
    static void EnterBackpackItem() { Replace(ES_BACKPACK_ITEM); }
    static void EnterWuLinPu() { Replace(ES_WULINPU); }
    static void EnterLodge() { Replace(ES_LODGE); }

    // These three are pushed over the screen that opens them, and return to it with `PopScene`.
    static void EnterBackBookUpgrade(int book_id) { Push(ES_BACKBOOK_UPGRADE, enter::Book{book_id}); }
    // A Replace here would empty the stack and leave PopScene no screen to return to.
    static void EnterCardBookUpgrade(int card_id, int slot) {
        Push(ES_CARDBOOK_UPGRADE, enter::CardBook{card_id, slot});
    }
    static void EnterSceneCardShow(int card_id) { Push(ES_CARDSHOW, enter::Card{card_id}); }

    // The shop and the events.
    static void EnterShopMain(bool at_once) { Replace(ES_SHOP_MAIN, enter::ShopMain{at_once}); }
    static void EnterShopGoods(int kind) { Replace(ES_SHOP_GOODS, enter::ShopGoods{kind}); }
    static void EnterPrerogativePackage() { Replace(ES_PREROGATIVEPACKAGE); }
    static void EnterPrerogativeFun() { Replace(ES_PREROGATIVEFUN); }
    static void EnterVIPDailyPackage() { Replace(ES_VIP_DAILY_PACKAGE); }
    static void EnterSceneActivity() { Replace(ES_ACTIVITY); }
    static void EnterSceneDayReward() { Replace(ES_DAYREWARD); }

    // Other players.
    static void EnterAthleticsMain() { Replace(ES_ATHLETICS_MAIN); }
    static void EnterAthleticsJhpwPws() { Replace(ES_ATHLETICS_JHPW_PWS); }
    static void EnterAthleticsJhpwChouJia() { Replace(ES_ATHLETICS_JHPW_CHOUJIA); }
    static void EnterAthleticsJhpwDuihuan() { Replace(ES_ATHLETICS_JHPW_DUIHUAN); }
    static void EnterAthleticsPaihangPws() { Replace(ES_ATHLETICS_PAIHANG_PWS); }
    static void EnterSceneMail() { Replace(ES_MAIL); }
    static void EnterSceneSocial() { Replace(ES_SOCIAL); }
    static void EnterSceneSocialAdd() { Replace(ES_SOCIALADD); }
    static void EnterSceneSocialApply() { Replace(ES_SOCIALAPPLY); }

private:
    // Private, so that other code, derived screens included, goes through the named routes. The
    // default is the empty data of screens that need none.
    static void Replace(ESTATUS status, const EnterData& data = {});
    static void Push(ESTATUS status, const EnterData& data);
};

}  // namespace VQScene
