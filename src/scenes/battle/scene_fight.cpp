/*
 * Paces the replay of a battle from a queue of messages. Once the opening delay has passed,
 * HandleMsg turns one message at a time into an action and ends it with a call that clears
 * handling_, which lets the next message start. The buttons report requests to the host or set
 * skipping_, after which the queue is drained without animation and only what the result needs is
 * applied. The guide presses the same auto button and moves the player's task on.
 */
#include "scenes/battle/scene_fight.h"

#include "core/guide_task.h"
#include "core/text_id.h"
#include "engine/duration.h"
#include "engine/layout.h"
#include "state/back_vip.h"

namespace VQScene {

using engine::Node;
using VQBox::BoxCode;
using VQMSG::MsgId;
namespace act = engine::act;

namespace {

namespace tag {
constexpr int kMenu = 100;
constexpr int kStart = 1001;
constexpr int kAuto = 1002;
constexpr int kSkip = 1003;
constexpr int kRound = 800;
constexpr int kOwnTurn = 801;
constexpr int kEnemyTurn = 802;
constexpr int kSkipHint = 803;
constexpr int kCountdownPlate = 654321;
constexpr int kLesson = 313;
constexpr int kAutoGuide = 314;
constexpr int kPickHint = 3144;
}  // namespace tag

constexpr std::string_view kButtonSheet = "data/scene/lyoResources/battleNew.plist";
// Below kCountdownZOrder, so the draining timer is drawn on top of its plate.
constexpr int kCountdownPlateZOrder = 10;
constexpr int kCountdownZOrder = 20;
constexpr float kCountdownSeconds = 3;
constexpr float kLessonSeconds = 30;

// How far the guide's first two battles have come, in their step flags.
constexpr int kStepInFight = 4;
constexpr int kStepFirstFightAuto = 5;
constexpr int kStepSecondFightAuto = 6;

bool IsFirstGuidedFight() {
    // The first guided fight keeps its progress in step flag 1, the second in step flag 4; both
    // use the same value for being in the fight.
    return CVQPublic::GetTaskId() == guide_task::kFirstStage && CVQPublic::GetTaskStep1() == kStepInFight;
}

bool IsSecondGuidedFight() {
    return CVQPublic::GetTaskId() == guide_task::kSecondStage && CVQPublic::GetTaskStep4() == kStepInFight;
}

}  // namespace

CSceneFight* CSceneFight::Create() {
    CSceneFight* box = Make<CSceneFight>();
    if (box) PlaySound(VQWav::SOUND_TYPE::kBattleMusic);
    return box;
}

bool CSceneFight::initLayer() {
    if (!LoadLayout("mainBattleLayerNew")) return false;
    InitMenuItemEx(Menu(), tag::kStart, [this] { OnClickedBtnStart(); });
    InitMenuItemEx(Menu(), tag::kAuto, [this] { OnClickedBtnAuto(); });
    InitMenuItemEx(Menu(), tag::kSkip, [this] { OnClickedBtnResult(); });
    VisableNode(Menu(), tag::kSkip, false);
    for (int marker : {tag::kOwnTurn, tag::kEnemyTurn, tag::kSkipHint}) VisableNode(Root(), marker, false);

    skip_countdown_ = InitProgressBar(GetSpriteByPlist(kButtonSheet, "battleBtn0b8009.png"));
    if (skip_countdown_) skip_countdown_->setPosition(GetNodePosition(Menu(), tag::kAuto));
    Root()->addChild(skip_countdown_, kCountdownZOrder);

    setVisible(false);
    // The box must be visible before started_ is set, because HandleMsg plays nothing until then
    // and the first animations would otherwise run unseen.
    runAction(act::sequence({act::wait(kOpeningSeconds), act::show(), act::call([this] { ShowOpenDoor(); }),
                             act::call([this] { OnStartHandleMsg(); })}));
    ShowXSGuide();
    return true;
}

void CSceneFight::initPriority() {
    CVQBox::initPriority();
    SetMenuTouchPriority(Menu());
}

Node* CSceneFight::Menu() const {
    return Child(Root(), tag::kMenu);
}

void CSceneFight::ShowOpenDoor() {
    const auto [door, timelines] = GetLYOINodeEx("mainBattleStar2");
    if (!door) return;
    timelines->onCompleted([door = door] { door->removeFromParent(); });
    addChild(door);
}

// Sets the flag and the buttons but sends nothing; the request to the server goes out from
// OnClickedBtnAuto.
void CSceneFight::SetAuto(bool automatic) {
    auto_ = automatic;
    VisableNode(Menu(), tag::kSkip, automatic);
    VisableNode(Menu(), tag::kAuto, !automatic);
    EnableMenuItem(Menu(), tag::kStart, !automatic);
}

CSceneFight_Fighter* CSceneFight::GetFighter(EFIGHTER side) const {
    // A side outside the array, even a negative one, becomes an index that is too large and gives
    // null.
    const auto index = static_cast<size_t>(side);
    return index < sides_.size() ? sides_[index].fighter.get() : nullptr;
}

CSceneFight_Fighter* CSceneFight::GetOtherFigher(const CSceneFight_Fighter* fighter) const {
    // Accepts only the very fighter this box holds for that side, not another object that merely
    // names the same side.
    if (!fighter || fighter != GetFighter(fighter->GetFighter())) return nullptr;
    return GetFighter(OtherSide(fighter->GetFighter()));
}

// --- The playback ---

void CSceneFight::HandleMsg() {
    if (!started_ || stopped_) return;
    // Comes before the tests below, so that a fallen fighter already switches this call to
    // skipping.
    ShowResultWhenHpZero();
    if (!queue_ || queue_->Empty() || result_shown_ || handling_) return;

    // Cleared only when the next message starts, so GetTotalTime keeps answering for the latest
    // one while it plays and afterwards.
    actions_.clear();
    if (skipping_) {
        WaitForEnd();
    } else {
        AddAction(Play(*queue_->GetMsg()));
        // The message leaves the queue only after Play has read it.
        queue_->DelMsg();
    }
    AddAction(act::call([this] { OnMsgHandleCompelete(); }));
    // Raised before the action starts, because the action's last step lowers it again.
    SetHandlingMsg(true);
    runAction(act::sequence(actions_));
}

float CSceneFight::GetTotalTime() const {
    return engine::durationOf(actions_);
}

void CSceneFight::ShowResultWhenHpZero() {
    for (const Side& side : sides_) {
        // One fighter at zero is enough. Before init_done_ the hit points are not judged, as the
        // sides are still being filled.
        if (init_done_ && side.fighter && side.fighter->GetCurrentHp() <= 0) skipping_ = true;
    }
}

// Keeps only what the result needs.
void CSceneFight::WaitForEnd() {
    for (; !queue_->Empty(); queue_->DelMsg()) {
        const VQMSG::Frame frame = *queue_->GetMsg();
        if (frame.Id() == MsgId::kFightWinR) skipping_ = false;
        if (frame.Id() == MsgId::kFightWinR || frame.Id() == MsgId::kGetDataR || frame.Id() == MsgId::kFightEndR) {
            Apply(frame);
        }
    }
}

void CSceneFight::SetHandlingMsg(bool handling) {
    handling_ = handling;
    // AwaitsPlayer depends on handling_, so the start button is updated with each change.
    CheckStartState();
}

// The pause between two queued messages is not the player's turn, nor is the wait for the answer to a pick.
bool CSceneFight::AwaitsPlayer() const {
    return !auto_ && !picked_ && !handling_ && !result_shown_ && (!queue_ || queue_->Empty());
}

void CSceneFight::CheckStartState() {
    // In automatic play SetAuto has already disabled the button, and it must stay so.
    if (!auto_) EnableMenuItem(Menu(), tag::kStart, AwaitsPlayer());
}

void CSceneFight::ShowRound(int round) {
    SetLabelString(Root(), tag::kRound, GetLString(Text::kBattleRound, round));
}

void CSceneFight::ShowTurn(EFIGHTER side) {
    VisableNode(Root(), tag::kOwnTurn, side == EFIGHTER::kOwn);
    VisableNode(Root(), tag::kEnemyTurn, side != EFIGHTER::kOwn);
}

// --- The buttons ---

void CSceneFight::OnClickedBtnStart() {
    const View* view = ViewOf(EFIGHTER::kOwn);
    // Without an own side the request still goes out, with no picks in it.
    const VQMSG::MSG_FIGHT_READY_WAIT request = view ? view->SendOpResult() : VQMSG::MSG_FIGHT_READY_WAIT{};
    // Set before CheckStartState, which then disables the button until the server calls for the
    // next pick.
    picked_ = true;
    CheckStartState();
    Report(BoxCode::kSendFrame, VQMSG::Frame(request));
}

void CSceneFight::OnClickedBtnAuto() {
    // Runs before the request is reported, so the cards and points are back in place when the
    // server takes over.
    if (View* view = ViewOf(EFIGHTER::kOwn)) view->CancelPicks();  // The server picks from now on.
    Report(BoxCode::kSendFrame, VQMSG::Frame(VQMSG::MSG_FIGHT_AUTO{}));
    VisableNode(Menu(), tag::kSkip, true);
    VisableNode(Menu(), tag::kAuto, false);
    EnableMenuItem(Menu(), tag::kAuto, false);
    // Without the right to skip, the button only says so, and may do that at once.
    if (!pvp_ && GetBackVIP().CanSkipPveOrNot()) RunResultProgressAction();
}

void CSceneFight::RunResultProgressAction() {
    EnableMenuItem(Menu(), tag::kSkip, false);
    if (Node* plate = GetSpriteByPlist(kButtonSheet, "battleBtn0b8007.png")) {
        plate->setPosition(GetNodePosition(Menu(), tag::kAuto));
        Root()->addChild(plate, kCountdownPlateZOrder, tag::kCountdownPlate);
    }
    if (skip_countdown_) skip_countdown_->setPercentage(100);
    const ActionPtr drain = act::on(skip_countdown_, act::progressTo(kCountdownSeconds, 0));
    runAction(act::sequence({drain, act::call([this] { OnResultProgressOut(); })}));
    // A wait of its own, as long as the timer's drain: after 3 seconds the plate goes and the
    // button wakes, and the button does not depend on the drain.
    runAction(act::sequence({act::wait(kCountdownSeconds), act::call([this] { CallEnableResultBtn(); })}));
}

void CSceneFight::OnResultProgressOut() {
    Root()->removeChildByTag(tag::kCountdownPlate);
}

void CSceneFight::CallEnableResultBtn() {
    EnableMenuItem(Menu(), tag::kSkip, true);
}

void CSceneFight::OnClickedBtnResult() {
    if (pvp_ || GetBackVIP().CanSkipPveOrNot()) {
        // Takes effect when HandleMsg next picks up work, so the animation in progress still plays
        // to its end.
        skipping_ = true;
        EnableMenuItem(Menu(), tag::kSkip, false);
    } else if (Node* hint = Child(Root(), tag::kSkipHint)) {
        // A repeated press cuts off the running fade and shows the hint anew for 0.1 + 1 + 1 = 2.1
        // seconds.
        hint->stopAllActions();
        hint->setVisible(true);
        hint->runAction(act::sequence({act::fadeIn(0.1), act::wait(1), act::fadeOut(1)}));
    }
}

// --- The guide ---

void CSceneFight::ShowXSGuide() {
    if (!IsFirstGuidedFight() && !IsSecondGuidedFight()) return;
    // Clears the lesson and the pick hint too, so the pointer appears alone.
    HideGuide();
    GetXSGuide(
        Root(), tag::kAutoGuide, [this] { OnClickedAutoFight(); }, [this] { OnClickedSkipGuide(); });
}

void CSceneFight::OnClickedAutoFight() {
    VisableNode(Root(), tag::kAutoGuide, false);
    // The tests must stay exclusive: the first branch moves the task to kSecondStage, which is
    // half of what the second one asks for. Each branch also records its step before the task
    // moves on, and IsResultGuided later looks for exactly that pair.
    if (IsFirstGuidedFight()) {
        SetTaskStep1(kStepFirstFightAuto);
        OnClickedBtnAuto();
        SetTaskId(guide_task::kSecondStage);
    } else if (IsSecondGuidedFight()) {
        SetTaskStep4(kStepSecondFightAuto);
        OnClickedBtnAuto();
        SetTaskId(guide_task::kChapterReward);
    }
}

void CSceneFight::OnClickedSkipGuide() {
    SkipGuide(nullptr);  // Not the layout: its tags from 2000 on are no overlays.
    HideGuide();
}

void CSceneFight::HideGuide() {
    for (int overlay : {tag::kLesson, tag::kAutoGuide, tag::kPickHint}) VisableNode(Root(), overlay, false);
}

void CSceneFight::FightDescribe() {
    // This timer is not stopped when the player closes the lesson earlier; lesson_known_ makes its
    // late call do nothing.
    runAction(act::sequence({act::wait(kLessonSeconds), act::call([this] { ShowAutoFight(); })}));
}

void CSceneFight::OnClickedKnow() {
    // Has to run before the flag is set, since ShowAutoFight returns at once when lesson_known_ is
    // true.
    ShowAutoFight();
    lesson_known_ = true;
}

void CSceneFight::ShowAutoFight() {
    if (lesson_known_) return;
    VisableNode(Root(), tag::kLesson, false);
    VisableNode(Root(), tag::kAutoGuide, true);
}

// The fight's part of the guide ends on the result.
bool CSceneFight::IsResultGuided() {
    // The task is already one ahead of the fight just played: after the first fight it is
    // kSecondStage with step flag 1 at 5, after the second kChapterReward with step flag 4 at 6.
    return (GetTaskId() == guide_task::kSecondStage && GetTaskStep1() == kStepFirstFightAuto) ||
           (GetTaskId() == guide_task::kChapterReward && GetTaskStep4() == kStepSecondFightAuto);
}

}  // namespace VQScene
