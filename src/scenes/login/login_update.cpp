/*
 * Connects to the login server, sends two requests once the link is up, and picks the next screen
 * from the answers. Notices only raise a flag; the server list is what ends the wait, by closing
 * the link and moving on. The link advances through Update, and a failed connection or a refused
 * list leads to ShowUnreachable.
 */
#include "scenes/login/login_update.h"

#include "engine/director.h"
#include "scenes/core/notice_list.h"
#include "scenes/login/title_layout.h"
#include "state/info_login.h"

namespace VQScene {

using namespace VQMSG;

namespace {
namespace tag {
constexpr int kStatus = 500;
// In the status.
constexpr int kConnecting = 501;
constexpr int kUnreachable = 502;
}  // namespace tag
}  // namespace

int CSceneLoginUpdate::Enter(const EnterData& data) {
    CSceneBase::Enter(data);
    root_ = AddLayout("selectgameareaLayer2");
    AddDriftingMist(root_);
    // Cleared before connecting, so that only notices received during this visit decide the next
    // screen.
    has_new_notice_ = false;
    const bool connecting =
        link_.ConnectToLoginServer([this] { SendRequests(); }, [this](Frame frame) { OnLoginData(frame); });
    // A connection that cannot even be started is reported here; the callback given to the link's
    // constructor shows the same message.
    if (!connecting) ShowUnreachable();
    return 1;
}

int CSceneLoginUpdate::Leave() {
    CloseLogin();
    return CSceneBase::Leave();
}

int CSceneLoginUpdate::Update() {
    // When the base class returns 0 the link is not stepped in this frame.
    if (!CSceneBase::Update()) return 0;
    link_.Step();
    return 1;
}

int CSceneLoginUpdate::OnKeyBack() {
    engine::director().end();
    return 1;
}

// The notices are asked for first, so all of them are here when the list decides the next screen.
void CSceneLoginUpdate::SendRequests() {
    link_.Send(MSG_NOTICE_SELECT{.platform = GetLoginPlat(), .for_display = 1});
    link_.Send(MSG_ACCOUNT_GET_SERVER_INFO{});
}

void CSceneLoginUpdate::OnLoginData(Frame frame) {
    // A notice is marked on arrival, not when it is read. The flag stays up if the same one comes
    // twice, but on a later visit that notice no longer counts as new.
    if (const auto notice = frame.As<MSG_NOTICE_ADD_R>(); notice && !NoticeList::IsSeen(notice->id)) {
        has_new_notice_ = true;
        NoticeList::MarkSeen(notice->id);
    }
    frame.PassTo(this, &CSceneLoginUpdate::OnServerList);
}

void CSceneLoginUpdate::OnServerList(const MSG_ACCOUNT_GET_SERVER_INFO_R& msg) {
    // Closed before the result is looked at, so the link ends with a refused list too. Whatever is
    // still to be received has to come before this answer.
    CloseLogin();
    if (msg.result != kSuccess) return ShowUnreachable();

    GetLoginInfo().SetSvrInfo(msg);
    if (has_new_notice_) {
        EnterSceneAnnouncementBeforLogin();
    } else {
        EnterLoginMain();
    }
}

void CSceneLoginUpdate::ShowUnreachable() {
    engine::Node* status = Child(root_, tag::kStatus);
    VisableNode(status, tag::kConnecting, false);
    VisableNode(status, tag::kUnreachable, true);
}

}  // namespace VQScene
