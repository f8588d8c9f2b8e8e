// The screens of mail and friends.
#include "scenes/core/screen_table.h"
#include "scenes/social/friend_lists.h"
#include "scenes/social/friend_search.h"
#include "scenes/social/scene_mail.h"

namespace VQScene {

// Ties each screen id to the class that stands for it. A further mail or friend screen needs its
// own line here.
void AddSocialScreens(ScreenTable& screens) {
    screens.Add<CSceneMail>(CSceneBase::ES_MAIL);
    screens.Add<CSceneSocial>(CSceneBase::ES_SOCIAL);
    screens.Add<CSceneSocialAdd>(CSceneBase::ES_SOCIALADD);
    screens.Add<CSceneSocialApply>(CSceneBase::ES_SOCIALAPPLY);
}

}  // namespace VQScene
