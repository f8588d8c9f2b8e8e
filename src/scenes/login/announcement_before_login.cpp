#include "scenes/login/announcement_before_login.h"

namespace VQScene {
namespace {

using namespace VQMSG;

namespace tag {
constexpr int kMenu = 100;
constexpr int kClose = 100101;
constexpr int kList = 201;
}  // namespace tag

constexpr int kAboveLoginScreen = 10;

}  // namespace

int CSceneAnnouncementBeforLogin::Enter(const EnterData& data) {
    CSceneBase::Enter(data);
    EnterOnlyShow();
    setBtnEnabled(false);

    engine::Node* root = AddLayout("gameBeginAnnouncement", kAboveLoginScreen);
    InitMenuItemEx(Child(root, tag::kMenu), tag::kClose, [this] { OnKeyBack(); });
    notices_.ShowIn(InitScrollView(root, tag::kList), NoticeList::kBeforeLogin);

    notice_link_.ConnectToLoginServer(
        [this] { notice_link_.Send(MSG_NOTICE_SELECT{.platform = GetLoginPlat(), .for_display = 1}); },
        [this](Frame frame) { frame.PassTo(&notices_, &NoticeList::Add); });
    return 1;
}

int CSceneAnnouncementBeforLogin::Leave() {
    notice_link_.Close();
    return CSceneLoginMain::Leave();
}

int CSceneAnnouncementBeforLogin::Update() {
    notice_link_.Step();
    return 1;
}

int CSceneAnnouncementBeforLogin::OnKeyBack() {
    EnterLoginMain();
    return 1;
}

}  // namespace VQScene
