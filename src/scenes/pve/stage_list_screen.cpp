/*
 * Runs the part of a stage screen that does not depend on the kind of stage: layout, click lock,
 * fights and boxes. Messages go to the fight first, and those that IsHeldReply names are held and
 * later handed to HandleMsg. When the fight's box closes, OnFightClosed restores the bars, works
 * through the held replies and ends in the derived class's LeaveFight. A derived class calls
 * LoadLayout before the other layout steps, since they work on root_.
 */
#include "scenes/pve/stage_list_screen.h"

#include "data/data_manager.h"
#include "data/module_table.h"
#include "data/stage_tables.h"
#include "state/player.h"
#include "ui/boxes/modality.h"

namespace VQScene {

using namespace VQMSG;
using VQBox::BoxCode;
using VQBox::EBOX_TYPE;

namespace {

namespace tag {
constexpr int kMenu = 100;
constexpr int kStory = 1003;
constexpr int kClose = 1004;
constexpr int kProgressStrip = 204;
constexpr int kRewardStrip = 205;
constexpr int kTitle = 400;
constexpr int kPassReward = 401;
constexpr int kBreakReward = 402;
}  // namespace tag

constexpr float kInsertSeconds = 0.5f;

}  // namespace

// --- Entering and leaving ---

void StageListScreen::LoadLayout() {
    root_ = AddLayout("pveLayerNew2");
    // MapPage is asked when the button is pressed, not now, so it may depend on what the derived
    // class learns later.
    InitMenuItemEx(Child(root_, tag::kMenu), tag::kClose, Unlocked([this] { EnterScenePve(MapPage()); }));
    fight_.Enter(root_, {.on_begin = [this] { OnRecvFightBeginR(); },
                         .on_covered = [this] { OnEnterSceneFightCallback(); },
                         .on_reply = [this](Frame reply) { HandleMsg(reply); }});
    // Both flags start afresh here, so nothing of an earlier fight is carried over.
    level_up_pending_ = false;
    setClickUnable(false);
}

void StageListScreen::PlaceList() {
    table_ = VQUi::PlaceTable(root_, list_tag::kList, this);
    table_->setZOrder(kListZOrder);
}

void StageListScreen::ShowSlot(const VQData::ChapterRow& slot, std::string_view title, std::string_view scenery) {
    SetLabelString(root_, tag::kTitle, title);
    SetLabelString(root_, tag::kPassReward, slot.pass_reward_text);
    SetLabelString(root_, tag::kBreakReward, slot.break_reward_text);
    // The handler keeps a reference to the slot, so the row must live as long as the button does.
    // Title and scenery are used only during this call.
    InitMenuItemEx(Child(root_, tag::kMenu), tag::kStory, Unlocked([this, &slot] {
                       ShowMessageBox(slot.story, GetLString(Text::kChapterStoryTitle), Message::kOk, this);
                   }));

    // The old picture goes first, so repeated calls do not stack backdrops. If the new file cannot
    // be loaded, the screen stays without one.
    if (backdrop_) backdrop_->removeFromParent();
    backdrop_ = engine::Sprite::fromFile(VQLib::Format("data/scene/lyoResources/background/%s.jpg", scenery));
    if (!backdrop_) return;
    backdrop_->setPosition(GetScreenCenter());
    ManagerLayer()->addChild(backdrop_, kBackdropZOrder);
}

void StageListScreen::DropProgressStrip() {
    // Measured before anything moves. With the progress strip at 500 and the reward strip at 440,
    // the rise is 60: the reward strip and its texts go up by 60, and the list's area becomes 60
    // taller.
    const float rise = GetNodePosition(root_, tag::kProgressStrip).y - GetNodePosition(root_, tag::kRewardStrip).y;
    for (const int gone : {tag::kProgressStrip, list_tag::kProgress, list_tag::kIncome})
        VisableNode(root_, gone, false);
    for (const int moved : {tag::kRewardStrip, tag::kPassReward, tag::kBreakReward})
        SetNodePosition(root_, moved, GetNodePosition(root_, moved) + engine::Point{0, rise});
    if (engine::Node* area = Child(root_, list_tag::kList))
        area->setContentSize({area->contentSize().width, area->contentSize().height + rise});
}

int StageListScreen::Leave() {
    // Cleared before the replies are handed out, so that whatever runs from here on finds Root()
    // and Table() null.
    root_ = nullptr;
    table_ = nullptr;
    fight_.Leave();
    // Replies still held would be lost with the fight. They go straight to CSceneBase, past
    // HandleMsg, which is meant for a screen still in place.
    for (const OwnedFrame& reply : fight_.TakeReplies()) CSceneBase::OnGameData(reply);
    return CSceneMainBase::Leave();
}

// --- The list ---

void StageListScreen::setClickUnable(bool unable) {
    click_unable_ = unable;
    SetBottomTouchEnable(!unable);
}

engine::Handler StageListScreen::Unlocked(engine::Handler handler) {
    // The lock is tested at each press, so a button made once follows later changes of the lock.
    return [this, handler = std::move(handler)] {
        if (!isClickUnable()) handler();
    };
}

void StageListScreen::RefreshCell(int index) {
    // A row without a cell at the moment needs no update.
    if (table_ && table_->cellAtIndex(index)) table_->updateCellAtIndex(index);
}

void StageListScreen::InsertFirstCell() {
    if (table_) table_->insertCellAtIndex(0, /*scroll=*/true, /*animated=*/true, kInsertSeconds);
}

// --- Fights ---

int StageListScreen::OnGameData(Frame frame) {
    // The fight has the first claim on a frame. A held reply reaches HandleMsg through on_reply or
    // from OnFightClosed, so an id that IsHeldReply names must be dealt with there.
    if (fight_.Take(frame)) return 1;
    if (!IsHeldReply(frame.Id())) return CSceneMainBase::OnGameData(frame);
    fight_.Hold(frame);
    return 1;
}

int StageListScreen::Update() {
    if (!CSceneMainBase::Update()) return 0;
    // The lock's blocker comes before every box in touch order, but a box drawn over the bar takes its own touches.
    if (const engine::Node* bar = BottomBar(); bar && click_unable_) SetBottomTouchEnable(VQBox::LiesUnderBox(*bar));
    if (!GetPlayer().IsDlgDis()) fight_.Update();
    // Asked last, because the fight's update may itself have led to leaving the screen.
    return !IsLeave();
}

void StageListScreen::CallOffFight() {
    fight_.RemoveDoor();
    setClickUnable(false);
}

void StageListScreen::OnEnterSceneFightCallback() {
    SetTopVisible(false);
    SetBottomVisible(false);
    setClickUnable(false);
}

// A level gained in a fight is celebrated after it.
int StageListScreen::OnRecvExpR(const MSG_EXP_R& msg) {
    if (!fight_.IsFighting()) return CSceneMainBase::OnRecvExpR(msg);
    // Compared before the base class gets the message, while the player record can still hold the
    // old level. The flag is only ever added to here, so a second message with the same level does
    // not wipe out a gain from 7 to 8.
    level_up_pending_ |= msg.level != GetUserInfo().level;
    CSceneBase::OnRecvExpR(msg);
    UpdateExpLv();
    return 1;
}

// The order matters: the bars and buttons are usable again before the replies are handled, and
// LeaveFight comes last because it counts on both.
void StageListScreen::OnFightClosed() {
    SetTopVisible(true);
    SetBottomVisible(true);
    CallOffFight();
    for (const OwnedFrame& reply : fight_.TakeReplies()) HandleMsg(reply);

    // Read and cleared in one step, so one gain is celebrated once.
    const bool level_gained = std::exchange(level_up_pending_, false);
    if (level_gained) LvUpAnim();
    LeaveFight(level_gained);
}

// --- Boxes ---

void StageListScreen::OnBoxData(VQBox::CVQBox& box, BoxCode code, const VQBox::BoxData& data) {
    if (fight_.HasClosed(box, code)) {
        OnFightClosed();
    } else if (box.GetType() == EBOX_TYPE::kNpcDialog && code == BoxCode::kClosed) {
        OnDialogueEnded(data.Int());
    } else if (box.GetType() == EBOX_TYPE::kMessage) {
        // Any answer but OK redraws the first row. After OK, the number the box carries tells
        // which question was answered.
        if (code != BoxCode::kOk) RefreshCell(0);
        if (code == BoxCode::kOk && data.Int() == shortage::kStamina) OnClickedBtnAddPower();
        if (code == BoxCode::kOk && data.Int() == kModuleOpenedBox) OpenUnlockedModule();
    }
    CSceneMainBase::OnBoxData(box, code, data);
}

void StageListScreen::OpenUnlockedModule() {
    // The module is looked up by the player's level at the time of the press. A level without a
    // row gives 0 to the switch.
    const VQData::ModuleRow* module = GetData().modules->GetLevelData(GetUserInfo().level);
    switch (module ? module->id : 0) {
        case kModulePve:
            return EnterScenePve(enter::WorldMap::kFurthestPage);
        case kModuleTeam:
            return EnterSceneTeamEditNew();
        case kModuleSettings:
            return EnterSceneOther();
        case kModuleMail:
        case kModuleArena:
            return EnterAthleticsMain();
        case kModuleCatalogue:
            return EnterWuLinPu();
        case kModuleChess:
            return EnterSceneChessMain();
        case kModuleTraining:
            return EnterDevelopXL(0);
        case kModuleHero:
            return EnterSceneHero(enter::Hero::kFromHub);
        default:
            return;
    }
}

}  // namespace VQScene
