// The rows of a chapter, and the stars that fly into them.
#include "data/card_tables.h"
#include "data/data_manager.h"
#include "data/saturate.h"
#include "data/stage_tables.h"
#include "scenes/dialogue/npc_dialog.h"
#include "scenes/pve/scene_chapter.h"
#include "scenes/pve/stage_cell.h"
#include "state/back_gk_info.h"

namespace VQScene {

using namespace VQMSG;
using engine::Node;
namespace act = engine::act;

namespace {

// In the reward cell.
namespace tag {
constexpr int kClaim = 1000;
constexpr int kPassTitle = 200;
constexpr int kBreakTitle = 201;
constexpr int kClaimCaption = 202;
constexpr int kTakenMark = 203;
constexpr int kFirstFrame = 300;
constexpr int kLastFrame = 305;
constexpr int kCardName = 400;
constexpr int kCardCount = 401;
constexpr int kCardIcon = 600;
}  // namespace tag

constexpr std::string_view kStarSheet = "data/scene/images/skills/star.plist";
constexpr float kStarFrameSeconds = 1.f / 24;
constexpr float kStarRestSeconds = 0.5f;
constexpr int kLongSweep = 10;

// Fights and sweeps draw on one limit: with 10 allowed, 4 fought and 3 swept, 3 are left. A count
// past the limit gives 0, and a stage without a record has its full limit.
int TurnsLeftToday(const VQData::StageRow& stage) {
    const _GK* record = CVQPublic::GetBackGKInfo().GetData(stage.id);
    const int64_t used = record ? int64_t{record->fights_today} + record->sweeps_today : 0;
    return std::max(0, VQData::Saturate(stage.daily_limit - used));
}

}  // namespace

// --- Cells ---

std::string_view CScenePveChapterNew::LayoutOf(const Stage& stage) const {
    // The size callback and the cell callback both choose by this, so a row's height fits its
    // layout. Only a plain fight varies with the chapter: the boss layout in a boss chapter, the
    // small one elsewhere.
    switch (stage.type) {
        case Stage::kFight:
            return GetData().chapters->IsBossMap(chapter_id_) ? cell_layout::kBoss : cell_layout::kSmall;
        case Stage::kBox:
            return cell_layout::kSmall;
        case Stage::kReward:
            return cell_layout::kReward;
        default:
            return cell_layout::kLarge;
    }
}

engine::Size CScenePveChapterNew::tableCellSizeForIndex(VQUi::CVQTableView&, int index) {
    return GetLYOISize(LayoutOf(*shown_rows_[index]));
}

engine::TableCell* CScenePveChapterNew::tableCellAtIndex(VQUi::CVQTableView& table, int index) {
    const Stage& stage = *shown_rows_[index];
    VQUi::LayoutCell* cell = table.CellWithLayout(LayoutOf(stage));
    if (stage.type == Stage::kBox) {
        BoxCell(cell->Root(), stage);
    } else if (stage.type == Stage::kReward) {
        RewardCell(cell->Root(), stage);
    } else if (LayoutOf(stage) == cell_layout::kBoss) {
        BossCell(cell->Root(), stage);
    } else {
        NpcCell(cell->Root(), stage);
    }
    return cell;
}

bool CScenePveChapterNew::IsNodeInSearch(const Stage& stage) {
    return GetBackGKInfo().IsGuanQiaBreaked(stage.id);
}

bool CScenePveChapterNew::IsNodeInChat(const Stage& stage) {
    return stage.dialogue_id != 0 && !GetBackGKInfo().IsGuanQiaPassed(stage.id);
}

void CScenePveChapterNew::NpcCell(Node* cell, const Stage& stage) {
    using namespace cell_tag;
    const bool sweepable = IsNodeInSearch(stage);
    const int turns_left = TurnsLeftToday(stage);
    Node* menu = Child(cell, kMenu);
    // Sets handler, visibility and enabling together, for hidden buttons too, so that a cell
    // refilled after a change of state keeps nothing of the old one.
    const auto offer = [&](int button, bool shown, bool enabled, engine::Handler handler) {
        InitMenuItemEx(menu, button, Unlocked(std::move(handler)));
        VisableNode(menu, button, shown);
        EnableMenuItem(menu, button, enabled);
    };
    offer(kChat, stage.dialogue_id != 0, true,
          [this, &stage] { VQBox::Open(CScenePve_NpcDialog::Create(stage.id), Root()); });
    offer(kTalk, IsNodeInChat(stage), true, [this, &stage] { OnClickedTalk(stage); });
    // A stage still short of full stars can be fought whatever its turns; once it can be swept, a
    // fight needs a turn left, as a sweep does.
    offer(kFight, !IsNodeInChat(stage), IsNodeInFight(stage) || turns_left > 0,
          [this, &stage] { OnClickedFight(stage); });
    offer(kSweepOnce, sweepable, turns_left > 0, [this, &stage] { StartFight(stage.id, StageMode::kSweepOnce); });
    // Turns are checked here and the VIP right at the click: with 9 turns left the button is
    // disabled, while with 10 it may still answer with the hint.
    offer(kSweepTen, sweepable, turns_left >= kLongSweep, [this, &stage, cell] { OnClickedSweepTen(stage, cell); });
    SetLabelString(cell, kActionCaption, GetLString(IsNodeInChat(stage) ? Text::kStageTalk : Text::kStageFight));
    VisableNode(cell, kSweepOnceCaption, sweepable);
    VisableNode(cell, kSweepTenCaption, sweepable);
    VisableNode(cell, kSweepTenHint, false);

    SetLabelString(cell, kName, stage.name);
    SetLabelString(cell, kDescription, stage.description);
    // Once the stage can be swept, the figure is the cost of a single sweep.
    SetLabelNumber(cell, kStamina, sweepable ? GetData().explore->GetData().stamina : stage.stamina);
    SetLabelStringEx(cell, kTurnsLeft, "%d/%d", turns_left, stage.daily_limit);

    // With all three stars won, a seal takes their place.
    SetStar(cell, kFirstStarSocket, kLastStarSocket, sweepable ? 0 : kLastStarSocket - kFirstStarSocket + 1);
    SetStar(cell, kFirstStar, kLastStar, sweepable ? 0 : StarsOf(stage.id));
    VisableNode(cell, kAllStarsMark, sweepable);
    UpdateNpc(cell, stage);
}

void CScenePveChapterNew::UpdateNpc(Node* cell, const Stage& stage) {
    // The number of stars is the index of the next opponent: none won shows the first, one won the
    // second. With all won, the clamp in `OpponentOf` keeps the last.
    const VQData::OpponentRow* opponent = OpponentOf(stage, StarsOf(stage.id));
    if (!opponent) return;
    ShowOpponent(cell, *opponent, stage.type == Stage::kElite);
    SetLabelStringEx(cell, cell_tag::kPower, "%u", GetChapterPower(*opponent));
}

void CScenePveChapterNew::BoxCell(Node* cell, const Stage& box) {
    SetLabelString(cell, cell_tag::kName, box.name);
    SetLabelString(cell, cell_tag::kDescription, box.description);
    InitMenuItemEx(Child(cell, cell_tag::kMenu), cell_tag::kFight,
                   Unlocked([&box] { SendData(MSG_GET_GK_BOK{.stage_id = box.id}); }));
}

// One cell offers two rewards in turn: the pass reward first and, once that is taken, the break
// reward with its own title and card.
void CScenePveChapterNew::RewardCell(Node* cell, const Stage& node) {
    const VQBack::CBackGKInfo& progress = GetBackGKInfo();
    const bool pass_taken = progress.IsGetSectionPassReward(chapter_id_);
    const bool both_taken = pass_taken && progress.IsGetSectionBreakReward(chapter_id_);
    VisableNode(cell, tag::kPassTitle, !pass_taken);
    VisableNode(cell, tag::kBreakTitle, pass_taken);
    VisableNode(cell, tag::kClaimCaption, !both_taken);
    VisableNode(cell, tag::kTakenMark, both_taken);

    Node* menu = Child(cell, cell_tag::kMenu);
    InitMenuItemEx(menu, tag::kClaim, Unlocked([this, &node] { OnClickedReward(node); }));
    // Three cases: with the pass reward still there, enabled; with only the break reward left,
    // enabled once the chapter is fully broken; with both taken, disabled.
    EnableMenuItem(menu, tag::kClaim, !pass_taken || (!both_taken && progress.IsSectionBreaked(chapter_id_)));

    const VQData::CardRow* card =
        GetData().cards->GetData(pass_taken ? node.chapter->break_card_id : node.chapter->pass_card_id);
    if (!card) return;
    SetLabelString(cell, tag::kCardName, card->name);
    SetLabelString(cell, tag::kCardCount, "X1");
    SetCardIcon_S(cell, tag::kCardIcon, card->picture);
    SetColor(cell, tag::kFirstFrame, tag::kLastFrame, card->star);
}

// --- Stars ---

// Stars play above the list, and are clipped and scrolled with it.
void CScenePveChapterNew::PlaceStarLayer() {
    Node* area = Child(Root(), list_tag::kList);
    if (!area) return;
    auto* stencil = engine::make<engine::ColorLayer>(engine::kWhite);
    stencil->setContentSize(area->contentSize());
    star_layer_ = engine::make<engine::ClippingNode>(stencil);
    area->addChild(star_layer_, kListZOrder);
}

void CScenePveChapterNew::scrollViewDidScroll(VQUi::CVQScrollView& view) {
    const float offset = view.getContentOffset().y;
    // The offset is stored even while there is no layer, or the next shift would be too big. Going
    // from -200 to -170 moves the stars by 30.
    const engine::Point shift{0, offset - std::exchange(last_scroll_offset_, offset)};
    if (!star_layer_) return;
    for (Node* star : star_layer_->children()) star->setPosition(star->position() + shift);
}

int CScenePveChapterNew::OnRecvGKInfoR(const MSG_UPDATE_GKINFO_R& msg) {
    // The stars held now must be read before the base handler takes in the new records, or no gain
    // could be seen.
    std::vector<NewStar> listed;
    for (const _GK& record : msg.list) listed.push_back({record.id, StarsOf(record.id)});
    StageListScreen::OnRecvGKInfoR(msg);
    if (!Root()) return 1;

    UpdateChaperPb();
    for (const NewStar& stage : listed) {
        if (StarsOf(stage.stage_id) > stage.stars_before) {
            new_stars_.push_back(stage);
        } else {
            UpdateNode(stage.stage_id);
        }
    }
    // Behind the result of a fight nobody would see them.
    if (!Fight().IsFighting()) ShowNewStars();
    return 1;
}

void CScenePveChapterNew::ShowNewStars() {
    // The queue is emptied first, so each star is shown once, whether it comes straight from a
    // reply or, held back during a fight, from `LeaveFight`.
    for (const NewStar& star : std::exchange(new_stars_, {})) ShowStarAnim(star);
}

void CScenePveChapterNew::ShowStarAnim(NewStar star) {
    // Counted before the checks, since every way out, with or without a flight, ends in
    // `OnStartAnimEnd`, which counts down.
    ++flying_stars_;
    setClickUnable(true);
    const int stars = StarsOf(star.stage_id);
    const auto* cell =
        Table() ? dynamic_cast<VQUi::LayoutCell*>(Table()->cellAtIndex(IndexOf(star.stage_id))) : nullptr;
    const bool in_view = cell && cell->Root() && stars > star.stars_before;
    // Only the highest star flies: going from 0 to 2 stars, it heads for the second, and the first
    // is drawn when the cell is refreshed.
    Node* socket = in_view ? cell->Root()->childByTag(cell_tag::kFirstStar + stars - 1) : nullptr;
    const VQUi::FrameAnim flight = GetFrameAnimAction(kStarSheet, {.delay = kStarFrameSeconds});
    // A row scrolled out of sight or not listed has no cell to fly to, so its star ends at once
    // and the work after it is still done.
    if (!socket || !flight.sprite || !star_layer_) return OnStartAnimEnd(star.stage_id);

    star_layer_->addChild(flight.sprite);
    flight.sprite->setPosition(star_layer_->toLocal(socket->worldBox().center()));
    const auto land = act::call([this, id = star.stage_id] { OnStartAnimEnd(id); });
    // The hidden sprite stays through the rest, so that the cell is refreshed only after the star
    // has been seen in its place; it is removed last.
    flight.sprite->runAction(act::sequence({flight.action, act::hide(), act::on(socket, act::show()),
                                            act::wait(kStarRestSeconds), land, act::removeSelf()}));
}

// Each landing refreshes its own cell, but only the last one adds the next stage and frees the
// clicks. With two stars in flight together the count goes 2, 1, 0, and the list grows at 0.
void CScenePveChapterNew::OnStartAnimEnd(int stage_id) {
    UpdateNode(stage_id);
    if (--flying_stars_ > 0) return;
    AddNextChapterNode();
    RefreshCell(0);  // The last star of a chapter enables its reward.
    setClickUnable(false);
}

}  // namespace VQScene
