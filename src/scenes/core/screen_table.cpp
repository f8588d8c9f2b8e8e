/*
 * Builds one screen for each named status and finds it again by number. The areas add their own
 * screens first, and the constructor then fills the named statuses still empty with the base
 * screen. The names and the screens are two arrays indexed by the same status, so the list of
 * names must follow the enum position by position, with an empty string at each gap. A list that
 * is too long does not compile, but one that is too short is padded with empty names, and a status
 * without a name gets no base screen.
 */
#include "scenes/core/screen_table.h"

namespace VQScene {
namespace {

// By status; empty for the two numbers that name no screen.
constexpr std::array<std::string_view, CSceneBase::kStatusCount> kNames{"ES_NULL",
                                                                        "ES_MAIN",
                                                                        "ES_LOGIN_REG",
                                                                        "ES_LOGIN_MAIN",
                                                                        "ES_LOGIN_UPDATE",
                                                                        "ES_LOGIN_ACCOUNT",
                                                                        "ES_LOGIN_ROLE_JOB",
                                                                        "ES_LOGIN_SERVER_SEL",
                                                                        "ES_LOGIN_PASSWD_MOD",
                                                                        "ES_LOGIN_ROLE_CREATE",
                                                                        "ES_SHOP_MAIN",
                                                                        "ES_SHOP_GOODS",
                                                                        "ES_LODGE",
                                                                        "ES_PREROGATIVEPACKAGE",
                                                                        "ES_PREROGATIVEFUN",
                                                                        "ES_VIP_DAILY_PACKAGE",
                                                                        "ES_BACKPACK_ROLE",
                                                                        "ES_BACKPACK_ITEM",
                                                                        "ES_BACKPACK_YF",
                                                                        "ES_BACKPACK_WG",
                                                                        "ES_WULINPU",
                                                                        "ES_DEVELOP_XL",
                                                                        "ES_DEVELOP_HC",
                                                                        "ES_DEVELOP_TP",
                                                                        "ES_BACKBOOK_UPGRADE",
                                                                        "ES_CARDBOOK_UPGRADE",
                                                                        "ES_ATHLETICS_MAIN",
                                                                        "ES_ATHLETICS_JHPW_PWS",
                                                                        "ES_ATHLETICS_JHPW_CHOUJIA",
                                                                        "ES_ATHLETICS_JHPW_DUIHUAN",
                                                                        "ES_ATHLETICS_PAIHANG_PWS",
                                                                        "",
                                                                        "ES_HERO",
                                                                        "ES_HERO_XL",
                                                                        "ES_MERIDIANS",
                                                                        "ES_TRAVEL",
                                                                        "ES_ACTIVITY",
                                                                        "ES_PVE",
                                                                        "ES_PVE_CHAPTER",
                                                                        "ES_PVE_SPECIAL",
                                                                        "ES_PVE_TOWER",
                                                                        "ES_SOCIAL",
                                                                        "ES_SOCIALADD",
                                                                        "ES_SOCIALAPPLY",
                                                                        "ES_OTHER",
                                                                        "",
                                                                        "ES_TEAM_EDIT_NEW",
                                                                        "ES_ANNOUNCEMENT",
                                                                        "ES_ANNOUNCEMENT_BEFORLOGIN",
                                                                        "ES_DAYREWARD",
                                                                        "ES_BOSS",
                                                                        "ES_CHESS_MAIN",
                                                                        "ES_CHESS_GAME",
                                                                        "ES_CHESS_RANK",
                                                                        "ES_CHESS_SHOP",
                                                                        "ES_CHESS_ON_HOOK",
                                                                        "ES_CARDSHOW",
                                                                        "ES_MAIL"};

}  // namespace

// Runs inside the manager's own constructor, before the manager's pointer to this table is set. A
// screen's constructor may keep the manager it is given, but must not look up other screens
// through it, as GetStatus would go through a null pointer.
ScreenTable::ScreenTable(CSceneManager& manager) : manager_(manager) {
    // Each area gets this table while its constructor is still running. That works because
    // manager_ and the empty screens_ are set up before the body starts, and Add needs no more
    // than these. If two areas add the same status, the later one destroys and replaces the
    // earlier screen, so the order of these calls matters only for such a clash.
    AddHomeScreens(*this);
    AddLoginScreens(*this);
    AddBattleScreens(*this);
    AddPveScreens(*this);
    AddTravelScreens(*this);
    AddChessScreens(*this);
    AddCardsScreens(*this);
    AddShopScreens(*this);
    AddEventsScreens(*this);
    AddArenaScreens(*this);
    AddSocialScreens(*this);

    // Must come after the areas, since it tells by the null pointers which statuses they left out.
    // Run earlier, it would build base screens only for the areas to replace them.
    for (int status = 0; status < CSceneBase::kStatusCount; ++status) {
        // Status 31 has an empty name and is passed over, so its pointer stays null and
        // ReplaceScene refuses it. A named status that no area added can still be entered and left
        // like the others.
        if (!screens_[status] && !kNames[status].empty()) Add<CSceneBase>(ESTATUS{status});
    }
}

// The table keeps ownership: callers must not delete the screen, nor use it once the manager has
// reset the table.
CSceneBase* ScreenTable::Find(ESTATUS status) const {
    // The range is tested before indexing, because operator[] does not check it. 57 gives the
    // screen of ES_MAIL, while -1 and 58 give null; 31 is in range but gives null too, as its slot
    // is empty.
    return status >= 0 && status < CSceneBase::kStatusCount ? screens_[status].get() : nullptr;
}

std::string ScreenTable::NameOf(ESTATUS status) {
    // ES_PVE, number 37, becomes "CSceneBase::ES_PVE". A number outside the list makes at() throw,
    // and a gap would give the bare prefix.
    return "CSceneBase::" + std::string(kNames.at(status));
}

}  // namespace VQScene
