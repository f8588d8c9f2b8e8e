// The first screen, the notices before login, the server list, the login screen, the own-account dialogs and the
// prologue.
#include "scenes/core/screen_table.h"
#include "scenes/login/account_dialogs.h"
#include "scenes/login/announcement_before_login.h"
#include "scenes/login/login_main.h"
#include "scenes/login/login_update.h"
#include "scenes/login/server_select.h"
#include "scenes/prologue/role_screens.h"

namespace VQScene {

void AddLoginScreens(ScreenTable& screens) {
    screens.Add<CSceneLoginUpdate>(CSceneBase::ES_LOGIN_UPDATE);
    screens.Add<CSceneAnnouncementBeforLogin>(CSceneBase::ES_ANNOUNCEMENT_BEFORLOGIN);
    screens.Add<CSceneLoginServerSel>(CSceneBase::ES_LOGIN_SERVER_SEL);
    screens.Add<CSceneLoginMain>(CSceneBase::ES_LOGIN_MAIN);
    screens.Add<CSceneLoginAccount>(CSceneBase::ES_LOGIN_ACCOUNT);
    screens.Add<CSceneLoginReg>(CSceneBase::ES_LOGIN_REG);
    screens.Add<CSceneLoginPasswdModify>(CSceneBase::ES_LOGIN_PASSWD_MOD);
    screens.Add<CSceneLoginRoleJob>(CSceneBase::ES_LOGIN_ROLE_JOB);
    screens.Add<CSceneLoginRoleCreate>(CSceneBase::ES_LOGIN_ROLE_CREATE);
}

}  // namespace VQScene
