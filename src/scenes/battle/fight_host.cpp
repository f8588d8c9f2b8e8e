#include "scenes/battle/fight_host.h"

#include "scenes/battle/scene_fight.h"
#include "scenes/core/scene_base.h"

namespace VQScene {

using VQMSG::MsgId;
using VQUi::CUiHelper;
namespace act = engine::act;

namespace {

namespace tag {
constexpr int kDoor = 1;
constexpr int kDoorBlocker = 1;  // In the door.
}  // namespace tag

// Over all that a screen's layout shows, but for its guide.
constexpr int kFightZOrder = 500;
// Over the screen's controls, which lie at 0, and under the fight box.
constexpr int kDoorZOrder = 1;
// Before the screen's menus and lists, and after every box.
constexpr int kDoorTouchPriority = -300;
// An arena or a friend's fight has no reply that refuses it, and the door would then hold every touch of the screen for
// good. Chapters and towers answer every fight, and lift the door on a refusal themselves.
constexpr float kDoorPatienceSeconds = 6;

}  // namespace

CSceneFight* CSceneBase::EnterSceneFight(engine::Node* parent, VQBox::CVQBoxDelegate* delegate, bool automatic,
                                         int chapter_id) {
    CSceneFight* box = CSceneFight::Create();
    if (!box) return nullptr;
    if (parent) parent->addChild(box, kFightZOrder);
    box->SetDelegate(delegate);
    box->SetAuto(automatic);
    box->SetChapterId(chapter_id);
    return box;
}

void FightHost::Enter(engine::Node* root, Hooks hooks) {
    Leave();
    root_ = root;
    hooks_ = std::move(hooks);
}

void FightHost::Leave() {
    root_ = nullptr;
    box_ = nullptr;
    stage_ = {};
    stream_->Clear();
}

CSceneFight* FightHost::Box() const {
    return static_cast<CSceneFight*>(box_.get());
}

void FightHost::ShowCloseDoor() {
    if (!root_ || root_->childByTag(tag::kDoor)) return;
    engine::Node* door = CUiHelper::GetLYOINode("mainBattleStar1");
    if (!door) return;
    root_->addChild(door, kDoorZOrder, tag::kDoor);
    if (auto* blocker = CUiHelper::InitButton(door, tag::kDoorBlocker, {})) {
        blocker->setTouchPriority(kDoorTouchPriority);
    }
    if (kind_ == Kind::kAdventure) return;
    door->runAction(act::sequence({act::wait(kDoorPatienceSeconds), act::call([this] {
                                       if (!IsFighting()) RemoveDoor();
                                   })}));
}

void FightHost::RemoveDoor() {
    if (root_) root_->removeChildByTag(tag::kDoor);
}

bool FightHost::Take(VQMSG::Frame frame) {
    const bool belongs =
        VQMSG::IsFightStream(frame.Id()) || (kind_ == Kind::kAdventure && frame.Id() == MsgId::kGetDataR);
    if (belongs) stream_->AddMsg(frame);
    return belongs;
}

std::vector<VQMSG::OwnedFrame> FightHost::TakeReplies() {
    std::vector<VQMSG::OwnedFrame> replies;
    for (; !replies_.Empty(); replies_.DelMsg()) replies.push_back(*replies_.GetMsg());
    return replies;
}

void FightHost::Update() {
    if (stream_->Empty()) return HandleReply();
    if (IsFighting()) {
        if (stream_->GetMsg()->Id() == MsgId::kFightEndR) OnRecvFightEndR();
        return Box()->HandleMsg();
    }
    const bool begins = stream_->GetMsg()->Id() == MsgId::kFightBeginR;
    stream_->DelMsg();
    if (begins) EnterFight();
}

void FightHost::HandleReply() {
    if (replies_.Empty()) return;
    const VQMSG::OwnedFrame reply = *replies_.GetMsg();
    replies_.DelMsg();
    // A copy, since the reply may make the screen leave and enter again.
    if (const auto on_reply = hooks_.on_reply) on_reply(reply);
}

void FightHost::EnterFight() {
    const bool adventure = kind_ == Kind::kAdventure;
    CSceneFight* box = root_ ? CSceneBase::EnterSceneFight(root_, &screen_, !adventure, stage_.id) : nullptr;
    if (!box) return RemoveDoor();
    box_ = box;
    box->SetPvp(kind_ == Kind::kArena);
    box->SetResultNumbers(stage_.silver, stage_.experience);
    if (stage_.tower) box->SetGuardian(stage_.guardian_card_id);
    box->SetFightMsg(stream_);
    ShowCloseDoor();  // For a screen that has not closed it yet: the box is about to open it.
    box->runAction(act::sequence(
        {act::wait(CSceneFight::kOpeningSeconds), act::call([this] { RemoveDoor(); }), act::call(hooks_.on_covered)}));
    if (hooks_.on_begin) hooks_.on_begin();
}

bool FightHost::HasClosed(const VQBox::CVQBox& box, VQBox::BoxCode code) {
    if (&box != Box() || code != VQBox::BoxCode::kClosed) return false;
    box_ = nullptr;
    return true;
}

void FightHost::ShowPvpResult() {
    if (IsFighting()) Box()->ShowPvpResult();
}

}  // namespace VQScene
