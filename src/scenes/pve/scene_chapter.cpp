/*
 * Lists a chapter's stages and takes the player through talks, fights, sweeps and rewards.
 * `ShowChapter` collects the chapter's rows, last stage first, and trims a second list that the
 * table draws from. A click on a stage may pass through a box and a dialogue before `StartFight`
 * checks the stamina and sends the request, and the replies come back to the handlers here.
 * Rewards run as a chain of boxes tied together by `OnBoxData`, up to the offer of the next
 * chapter.
 */
#include "scenes/pve/scene_chapter.h"

#include <ranges>

#include "data/data_manager.h"
#include "data/module_table.h"
#include "data/saturate.h"
#include "data/stage_tables.h"
#include "data/world_map.h"
#include "scenes/dialogue/npc_dialog.h"
#include "scenes/pve/stage_cell.h"
#include "state/back_gk_info.h"
#include "state/back_vip.h"
#include "state/player.h"
#include "ui/boxes/obtained_boxes.h"
#include "ui/boxes/reward_box.h"

namespace VQScene {

using namespace VQMSG;
using VQBox::BoxCode;
using VQBox::EBOX_TYPE;
namespace act = engine::act;

namespace {

namespace tag {
constexpr int kArenaButton = 1003;  // In the frame's bottom menu.
}  // namespace tag

// The backdrops of the chapters, by the page of the map.
constexpr std::array<std::string_view, 6> kSceneries{"river", "snow", "maple", "bamboo", "desert", "battle"};
constexpr int kLastGuidedLevel = 4;
constexpr int kMostRegrownStamina = 4;
// The user data of a card reveal that leads to no next chapter; it relies on the stage table
// having no row -1.
constexpr int kNoStage = -1;

const VQData::StageRow* StageOf(int64_t id) {
    return CVQPublic::GetData().stages->GetData(VQData::Saturate(id));
}

}  // namespace

int CScenePveChapterNew::Enter(const EnterData& data) {
    StageListScreen::Enter(data);
    // The order matters: the star layer hangs in the list's area of the loaded layout, and
    // `ShowChapter` returns early without a table. With the id at 0, an unknown chapter leaves the
    // screen on none.
    LoadLayout();
    PlaceList();
    PlaceStarLayer();
    chapter_id_ = 0;
    ShowChapter(data.Get<enter::Chapter>().id);
    return 1;
}

int CScenePveChapterNew::Leave() {
    StageListScreen::Leave();
    chapter_rows_.clear();
    shown_rows_.clear();
    new_stars_.clear();
    flying_stars_ = 0;
    stamina_gain_.reset();
    return 1;
}

int CScenePveChapterNew::MapPage() const {
    return GetData().chapters->GetKeyByFightId(chapter_id_) / VQData::kSlotsPerPage;
}

// --- The list ---

void CScenePveChapterNew::ShowChapter(int chapter_id) {
    const VQData::ChapterRow* chapter = GetData().chapters->GetData(chapter_id);
    if (!chapter || !Table()) return;
    // Set before `ShowSlot`, because `MapPage` reads it to choose the backdrop. The six backdrops
    // repeat: page 6 takes index 0 again.
    chapter_id_ = chapter_id;
    ShowSlot(*chapter, GetLString(Text::kChapterTitle, chapter->label, chapter->name),
             kSceneries[MapPage() % kSceneries.size()]);

    chapter_rows_.clear();
    for (const Stage& stage : GetData().stages->Rows() | std::views::reverse) {
        if (stage.chapter_number == chapter_id) chapter_rows_.push_back(&stage);
    }
    // The full list stays for counting stars; only the copy is trimmed, so hidden fights still
    // count towards the maximum.
    shown_rows_ = chapter_rows_;
    UpdateChaperPb();
    RemoveUnUseChapter();
    Table()->reloadData();
    ShowXSGuide();
}

// Leaves out the boxes, and all beyond the first stage that is not reached.
void CScenePveChapterNew::RemoveUnUseChapter() {
    const bool boss_chapter = GetData().chapters->IsBossMap(chapter_id_);
    std::erase_if(shown_rows_, [&](const Stage* stage) {
        return stage->type == Stage::kBox || (boss_chapter && stage->type == Stage::kReward);
    });
    // Rows run from the last stage down, so the front one goes while the row behind it is still
    // beyond the player. With rows 9 to 1 and stage 4 reached, 9 to 6 are dropped and 5 stays on
    // top as the next to play. Once the front row's unlock stage is reached, nothing is dropped.
    const int reached = GetUserInfo().stage_id;
    if (shown_rows_.empty() || reached >= shown_rows_.front()->unlock_stage) return;
    while (shown_rows_.size() >= 2 && reached < shown_rows_[1]->id) shown_rows_.erase(shown_rows_.begin());
}

// Puts the newly opened stage on top once the stars have landed. With stage 6 reached and 7 a box,
// the row added is 8; a stage of another chapter, or one already listed, adds nothing.
void CScenePveChapterNew::AddNextChapterNode() {
    const Stage* next = StageOf(int64_t{GetUserInfo().stage_id} + 1);
    if (next && next->type == Stage::kBox) next = StageOf(next->id + 1);
    if (!next || next->chapter_number != chapter_id_ || IndexOf(next->id) >= 0) return;
    // The row goes in before its cell, because the table's callbacks index `shown_rows_`.
    shown_rows_.insert(shown_rows_.begin(), next);
    InsertFirstCell();
}

void CScenePveChapterNew::UpdateChaperPb() {
    SetLabelStringEx(Root(), list_tag::kProgress, "%d/%d", GetCurrentBreakNum(), GetMaxBreakNum());
    SetLabelNumber(Root(), list_tag::kIncome, GetBackGKInfo().GetSectionDailyReward(chapter_id_));
}

int CScenePveChapterNew::IndexOf(int stage_id) const {
    const auto row = std::ranges::find(shown_rows_, stage_id, &Stage::id);
    return row == shown_rows_.end() ? -1 : static_cast<int>(row - shown_rows_.begin());
}

int CScenePveChapterNew::GetCurrentBreakNum() const {
    int stars = 0;
    for (const Stage* stage : chapter_rows_) {
        if (stage->IsFight() && stage->id <= GetUserInfo().stage_id) stars += StarsOf(stage->id);
    }
    return stars;
}

int CScenePveChapterNew::GetMaxBreakNum() const {
    return VQData::kStarsPerFight * static_cast<int>(std::ranges::count_if(chapter_rows_, &Stage::IsFight));
}

// No record means no star, while a record at break level 0 is already worth one.
int CScenePveChapterNew::StarsOf(int stage_id) {
    const _GK* record = GetBackGKInfo().GetData(stage_id);
    return record ? std::clamp(record->break_level.Get(), 0, _GK::kFullyBroken) + 1 : 0;
}

// Any index will do: -1, which `StartFight` passes for a stage without stars, gives the first
// opponent, and one too high gives the last.
const VQData::OpponentRow* CScenePveChapterNew::OpponentOf(const Stage& stage, int index) {
    return GetData().opponents->GetData(stage.opponents[std::clamp(index, 0, _GK::kFullyBroken)]);
}

// --- Requests ---

void CScenePveChapterNew::OnClickedFight(const Stage& stage) {
    setClickUnable(true);
    if (!OpenBoxBefore(stage)) CloseDoorAndFight(stage.id);
}

void CScenePveChapterNew::OnClickedTalk(const Stage& stage) {
    setClickUnable(true);
    if (!OpenBoxBefore(stage)) Talk(stage.id);
}

void CScenePveChapterNew::OnClickedSweepTen(const Stage& stage, engine::Node* cell) {
    if (GetBackVIP().CanSweep10OrNot()) return StartFight(stage.id, StageMode::kSweepTen);
    engine::Node* hint = Child(cell, cell_tag::kSweepTenHint);
    if (!hint) return;
    hint->stopAllActions();
    hint->runAction(act::sequence({act::show(), act::fadeIn(0.1f), act::wait(1), act::fadeOut(1), act::hide()}));
}

void CScenePveChapterNew::OnClickedReward(const Stage& node) {
    // The cell's one button asks for the pass reward until that is taken, and for the break reward
    // only after it and with all stars won.
    if (GetCurrentBreakNum() >= GetMaxBreakNum() && GetBackGKInfo().IsGetSectionPassReward(chapter_id_)) {
        SendData(MSG_GET_SECTION_BREAK_REWARD{.stage_id = node.id});
    } else {
        SendData(MSG_GK_REWARD{.stage_id = node.id});
    }
}

// A box is no row of the list: it opens on the way to the stage after it, which then begins with the reply.
bool CScenePveChapterNew::OpenBoxBefore(const Stage& stage) {
    const Stage* box = StageOf(stage.id - 1);
    // With no box there, or one already opened, the caller goes on by itself. With stage 6
    // reached, 7 a box and 8 clicked, the request is for 7, and `OnRecvGKGetBoxR` goes on with 8.
    if (!box || box->type != Stage::kBox || GetUserInfo().stage_id >= box->id) return false;
    SendData(MSG_GET_GK_BOK{.stage_id = box->id});
    return true;
}

void CScenePveChapterNew::Talk(int stage_id) {
    if (!VQBox::Open(CScenePve_NpcDialog::Create(stage_id), Root(), this)) CloseDoorAndFight(stage_id);
}

void CScenePveChapterNew::CloseDoorAndFight(int stage_id) {
    Fight().ShowCloseDoor();
    StartFight(stage_id, StageMode::kFight);
}

void CScenePveChapterNew::StartFight(int stage_id, StageMode mode) {
    const Stage* stage = StageOf(stage_id);
    if (!stage) return CallOffFight();
    // The mode's number doubles as a count: above 0 it is a sweep repeated that many times.
    const int sweeps = static_cast<int>(mode);
    // Nothing is called off here: the sweep buttons neither close the door nor lock the clicks,
    // and the player has been told why.
    if (sweeps > 0 && !HasSweepsLeft(sweeps)) return;
    const int64_t stamina = sweeps > 0 ? int64_t{sweeps} * GetData().explore->GetData().stamina : stage->stamina;
    if (LessTili(VQData::Saturate(stamina))) return CallOffFight();

    const VQData::OpponentRow* opponent = OpponentOf(*stage, StarsOf(stage_id) - 1);
    Fight().SetStage({stage_id, opponent ? opponent->silver : 0, opponent ? opponent->experience : 0});
    SendData(MSG_GK_FIGHT{.stage_id = stage_id, .mode = mode});
}

bool CScenePveChapterNew::HasSweepsLeft(int times) {
    const int allowed = GetBackVIP().GetVipSweepTimes();
    const int used = GetBackGKInfo().GetCurrentSweepTimes();
    // The whole batch must fit: with 8 of 15 sweeps used, ten more are refused although seven are
    // left.
    if (int64_t{used} + times <= allowed) return true;
    MessageBox(GetLString(Text::kSweepsUsedUp, GetBackVIP().GetVIPLv(), allowed, used), Message::kClose);
    return false;
}

// --- Replies ---

bool CScenePveChapterNew::IsHeldReply(MsgId id) const {
    using enum MsgId;
    constexpr std::array kHeld{kUpdateGkIdR, kUpdateGkInfoR,          kGkFightR,   kGkRewardR,
                               kGetGkBoxR,   kGetSectionBreakRewardR, kGetTansuoR, kPowerR};
    return std::ranges::count(kHeld, id) > 0;
}

void CScenePveChapterNew::HandleMsg(Frame reply) {
    if (reply.Id() != MsgId::kGetTansuoR) return StageListScreen::HandleMsg(reply);
    reply.PassTo(this, &CScenePveChapterNew::OnRecvSearchR);
}

int CScenePveChapterNew::OnRecvGKFightR(const MSG_GK_FIGHT_R& msg) {
    if (msg.result != kSuccess) CallOffFight();
    return StageListScreen::OnRecvGKFightR(msg);
}

int CScenePveChapterNew::OnRecvGKGetBoxR(const MSG_GET_GK_BOK_R& msg) {
    const Stage* next = StageOf(int64_t{msg.stage_id} + 1);
    // Whatever its result: the server refuses the stage after the box when the box has not been opened.
    if (!next || !Root()) {
        CallOffFight();
    } else if (next->dialogue_id != 0) {
        Talk(next->id);
    } else {
        CloseDoorAndFight(next->id);
    }
    return StageListScreen::OnRecvGKGetBoxR(msg);
}

int CScenePveChapterNew::OnRecvSearchR(const MSG_GET_TANSUO_R& msg) {
    RewardList rewards;
    // This assigns the list, so it must come before the lines that add to it. Silver is listed
    // only together with experience.
    if (msg.exp > 0) rewards = {{RewardOrDrop::kAmount, 0, msg.exp}, {RewardOrDrop::kSilver, 0, msg.silver}};
    if (msg.card_id > 0) rewards.push_back({RewardOrDrop::kCard, msg.card_id, msg.card_count});
    if (msg.book_id > 0) rewards.push_back({RewardOrDrop::kBook, msg.book_id, msg.book_count});
    if (msg.item_id > 0) rewards.push_back({RewardOrDrop::kItem, msg.item_id, msg.item_count});

    if (!rewards.empty()) {
        GetPlayer().AddReward(std::move(rewards));
        auto* box = GetPlayer().IsRewardShowing() ? nullptr : VQBox::Open(CVQShowRewardBox::Create(), Root(), this);
        if (box) box->ShowPlayerRewardListFisrt();
    }
    OfferShopGuide();
    return 1;
}

// --- The chapter's rewards ---

int CScenePveChapterNew::OnRecvGKRewardR(const MSG_GK_REWARD_R& msg) {
    const Stage* node = StageOf(msg.stage_id);
    if (msg.result == kSuccess && node) {
        ShowReward(node->chapter->pass_card_id, node->id);
    } else {
        HideRewardGuide();
    }
    return StageListScreen::OnRecvGKRewardR(msg);
}

int CScenePveChapterNew::OnRecvGetSectionBreakRewardR(const MSG_GET_SECTION_BREAK_REWARD_R& msg) {
    StageListScreen::OnRecvGetSectionBreakRewardR(msg);
    RefreshCell(0);
    if (msg.result == kSuccess) ShowReward(msg.card_id, kNoStage);
    return 1;
}

// The stage id travels as the box's user data and comes back through `OnBoxData` to
// `OnRewardShown`, which frees the clicks and offers the chapter that follows.
void CScenePveChapterNew::ShowReward(int card_id, int stage_id) {
    if (card_id < 1 || !Root()) return;
    auto* reveal = VQBox::Open(VQBox::CVQBoxGetCardAnim::Create(card_id), ManagerLayer(), this);
    if (reveal) reveal->setUserData(stage_id);
}

void CScenePveChapterNew::OnRewardShown(int stage_id) {
    RefreshCell(0);
    HideRewardGuide();
    setClickUnable(false);
    const Stage* node = StageOf(stage_id);
    // The break reward ends here, its stage being `kNoStage`; so does the very last stage, which
    // has no successor to offer.
    if (!node || !StageOf(stage_id + 1)) return;
    next_chapter_box_ = MessageBox(GetLString(Text::kChapterCleared, node->chapter->name),
                                   Message::kOk | Message::kClose, stage_id + 1);
}

void CScenePveChapterNew::OnBoxData(VQBox::CVQBox& box, BoxCode code, const VQBox::BoxData& data) {
    if (&box == next_chapter_box_.get() && code == BoxCode::kOk) {
        // The frame must not see this one: a stage id may equal the user data of one of its own boxes.
        if (const Stage* next = StageOf(data.Int())) ShowChapter(next->chapter_number);
        return;
    }
    if (box.GetType() == EBOX_TYPE::kGetCardAnim) OnRewardShown(box.userData());
    if (box.GetType() == EBOX_TYPE::kMessage && code != BoxCode::kOk) GuideBackToMap();
    StageListScreen::OnBoxData(box, code, data);
}

// --- Around a fight ---

void CScenePveChapterNew::OnRecvFightBeginR() {
    // An empty value means that the chapter was passed before and no gain is to be announced; 0
    // starts the watch.
    stamina_gain_ = GetBackGKInfo().IsSectionPassed(chapter_id_) ? std::nullopt : std::optional(0);
}

int CScenePveChapterNew::OnRecvPowerR(const MSG_POWER_R& msg) {
    // Measured against the stamina held before the base handler gets the message. A rise of up to
    // 4 counts as regrown by itself: from 20 to 24 gives 0, from 20 to 25 gives 5.
    const int gain = VQData::Saturate(int64_t{msg.total} - GetUserInfo().stamina);
    if (stamina_gain_) stamina_gain_ = gain > kMostRegrownStamina ? gain : 0;
    return StageListScreen::OnRecvPowerR(msg);
}

void CScenePveChapterNew::LeaveFight(bool level_gained) {
    ShowNewStars();
    if (level_gained) AnnounceUnlockedModule();
    OfferShopGuide();
    // Taken out in any case, so the gain cannot be reported after a later fight. The guide is
    // asked first and, if it takes over, the message is dropped.
    const int gain = std::exchange(stamina_gain_, std::nullopt).value_or(0);
    if (!GuideAfterFight() && gain > 0 && GetBackGKInfo().IsSectionPassed(chapter_id_))
        MessageBox(GetLString(Text::kChapterStaminaGain, gain), Message::kClose);
}

void CScenePveChapterNew::AnnounceUnlockedModule() {
    const int level = GetUserInfo().level;
    const VQData::ModuleRow* module = level > kLastGuidedLevel ? GetData().modules->GetLevelData(level) : nullptr;
    if (!module) return;
    VisableNode(BottomMenu(), tag::kArenaButton, true);
    VisableNode(FrameRoot(), frame_tag::kArenaLock, false);
    MessageBoxOKCancel(GetLString(Text::kModuleOpened, module->name), kModuleOpenedBox);
}

}  // namespace VQScene
