/*
 * Plays queues of story boxes; a queue holds factories, so a box is made only when its turn comes.
 * A screen's Enter hands its queue to Play, and from then on the kClosed report of the current box
 * makes RunGuide open the next. An empty queue leads to OnQueueEnded, which enters the second
 * screen from the first, and sends the request for the role from the second.
 */
#include "scenes/prologue/role_screens.h"

#include "net/tcp_client.h"
#include "scenes/login/login_request.h"
#include "scenes/prologue/epilogue.h"
#include "scenes/prologue/name_box.h"
#include "scenes/prologue/prologue_battle.h"
#include "state/info_login.h"

namespace VQScene {

using namespace VQMSG;

void PrologueScreen::Play(Queue queue) {
    queue_ = std::move(queue);
    RunGuide();
}

// A box that cannot be made is passed over.
void PrologueScreen::RunGuide() {
    // The weak pointer can still name the box that has just reported kClosed, and then the loop
    // would not run.
    current_ = nullptr;
    while (!current_ && !queue_.empty()) {
        current_ = VQBox::Open(queue_.front()(), ManagerLayer(), this);
        queue_.pop_front();
    }
    if (!current_) OnQueueEnded();
}

int PrologueScreen::Leave() {
    // With the pointer cleared too, a late kClosed finds no match in OnBoxData, so it neither
    // opens a box nor reaches OnQueueEnded.
    queue_.clear();
    current_ = nullptr;
    return CSceneBase::Leave();
}

int PrologueScreen::OnGameData(Frame frame) {
    if (current_ && current_->OnGameData(frame)) return 1;
    return CSceneBase::OnGameData(frame);
}

void PrologueScreen::OnBoxData(VQBox::CVQBox& box, VQBox::BoxCode code, const VQBox::BoxData& data) {
    if (&box == current_ && code == VQBox::BoxCode::kClosed) return RunGuide();
    CSceneBase::OnBoxData(box, code, data);
}

int CSceneLoginRoleJob::Enter(const EnterData& data) {
    CSceneBase::Enter(data);
    Play({StoryBox::Create<CSceneLogin_Guide_2nd>});
    return 1;
}

int CSceneLoginRoleJob::OnKeyBack() {
    GetTCPClt().CloseGame();
    EnterLoginMain();
    return 1;
}

int CSceneLoginRoleCreate::Enter(const EnterData& data) {
    CSceneBase::Enter(data);
    AddLayout("guideLayerDawn");  // What is left to see once the last box has closed.
    Play({StoryBox::Create<CSceneLogin_Guide_5_1nd>, StoryBox::Create<CSceneLogin_Guide_SelName>});
    return 1;
}

int CSceneLoginRoleCreate::OnKeyBack() {
    EnterLoginRoleJob();
    return 1;
}

void CSceneLoginRoleCreate::OnQueueEnded() {
    const VQObj::CInfoLogin& role = GetLoginInfo();
    const bool is_guest = role.GetELogin() == VQObj::CInfoLogin::kDevice;
    SendData(MSG_CREATE_ROLE{.login_type = is_guest ? EPLAT::kZv : StoredLoginRequest().login_type.Get(),
                             .job = role.GetJobId(),
                             .woman = role.GetWoman(),
                             .name = role.GetNick()});
}

int CSceneLoginRoleCreate::OnGameData(Frame frame) {
    // Taken here before the base class can offer the frame to the current box.
    if (frame.Id() == MsgId::kCreateRoleR) return frame.PassTo(this, &CSceneLoginRoleCreate::OnRecvCreateRoleR);
    return PrologueScreen::OnGameData(frame);
}

int CSceneLoginRoleCreate::OnRecvCreateRoleR(const MSG_CREATE_ROLE_R& msg) {
    // A refusal plays the name box alone, and its closing leads to OnQueueEnded again, which sends
    // a new request. A box that is still open is left as it is.
    if (msg.result == kSuccess) return 1;
    // Someone may have taken the name since it was found free.
    if (!IsPlaying()) Play({StoryBox::Create<CSceneLogin_Guide_SelName>});
    MessageBox(Text::kRoleRefused);
    return 1;
}

}  // namespace VQScene
