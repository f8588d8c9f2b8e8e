/*
 * Runs the screen of one tower: a list of its floors with the highest on top, the fight or talk
 * for the current floor, and the sweep of the whole tower. The server's record decides what is
 * listed, and floors_ holds the floors passed plus the next one, so the list grows at the front as
 * the player climbs. Requests go out from the cells, and update messages bring the list into line.
 * The reward for clearing the tower is held back until the fight is left, then shown, and closing
 * it returns to the map page that the tower was entered from.
 */
#include "scenes/pve/scene_tower.h"

#include "data/data_manager.h"
#include "data/shop_tables.h"
#include "data/stage_tables.h"
#include "data/world_map.h"
#include "scenes/dialogue/npc_dialog.h"
#include "scenes/pve/stage_cell.h"
#include "state/back_tower_info.h"
#include "state/back_vip.h"

namespace VQScene {

using namespace VQMSG;
using engine::Node;

namespace {

namespace tag {
// Borrows the button for a single sweep, which floors do not offer; NpcCell moves it to the place
// of the fight button.
constexpr int kFloorTalk = cell_tag::kSweepOnce;
constexpr int kSweep = 1000;  // In the sweep cell.
constexpr int kSweepNote = 400;
}  // namespace tag

constexpr std::string_view kSweepLayout = "pveItemSweepTower";
// Also serves as a list length: ten rows in floors_ mean that the top floor is showing.
constexpr int kTopFloor = 10;

// Any result not listed gives no text, and OnRecvTowerSweepR then opens no box.
std::optional<std::string_view> SweepError(int result) {
    using Reply = MSG_S2C_REP_TOWER_FIGHT_ALL;
    switch (result) {
        case kRefused:
            return "fail, sweep unkonw erro !!";
        case Reply::kNeverCleared:
            return "havent  pass tower!!!!";
        case Reply::kNotEnoughStamina:
            return "power not enought !!!";
        case Reply::kVipTooLow:
            return "vip not enought!!!";
        case Reply::kCoolingDown:
            return " cooling down !!!!!";
        case Reply::kRunUnderWay:
            return "sweep need Node id 0!!";
        default:
            return std::nullopt;
    }
}

}  // namespace

int CScenePveTower::Enter(const EnterData& data) {
    StageListScreen::Enter(data);
    // Set before the list is placed and filled, because Record and the floor lookups go by this
    // tower's id.
    tower_ = data.Get<enter::Tower>();
    LoadLayout();
    DropProgressStrip();
    PlaceList();
    if (const VQData::ChapterRow* slot = GetData().chapters->GetSpecialData(tower_.map_key))
        ShowSlot(*slot, slot->name, "tower");
    ShowTower();
    return 1;
}

int CScenePveTower::Leave() {
    StageListScreen::Leave();
    // State of one visit must not leak into the next: a finished_ left true would disable every
    // floor, and held rewards would turn up in another tower.
    floors_.clear();
    clear_rewards_.clear();
    sweep_row_ = sweeping_ = finished_ = false;
    return 1;
}

// Keys count from 1, so the sixth slot is on the first page.
int CScenePveTower::MapPage() const {
    // Key 6 gives 5 / 6 = page 0 and key 7 gives page 1; the max keeps a key of 0 on page 0.
    return std::max(0, tower_.map_key - 1) / VQData::kSlotsPerPage;
}

// Gives an empty record for a tower that has none, so callers need no null check. It looks the
// tower up on each call and so follows the server's updates.
TowerInfo CScenePveTower::Record() const {
    const TowerInfo* record = GetBackTowerInfo().GetData(tower_.tower_id);
    return record ? *record : TowerInfo{};
}

// --- The list ---

void CScenePveTower::ShowTower() {
    // The sweep is offered only for a tower cleared before and with no floor passed in the present
    // run.
    sweep_row_ = Record().cleared && Record().floor == 0;
    floors_.clear();
    // The size only bounds the count; numbers that this tower lacks give null and are skipped.
    // Counting down puts the highest floor first, which the other methods rely on.
    for (int number = GetData().tower_floors->GetSize(); number >= 1; --number) {
        if (const Floor* floor = GetData().tower_floors->GetData(tower_.tower_id, number)) floors_.push_back(floor);
    }
    RemoveUnUseChapter();
    if (Table()) Table()->reloadData();
}

// Drops floors from the top until the first row is the next one to fight. With 3 passed, 10 down
// to 5 go, and it stops at 4 because 3 < 3 fails for the row below. With 0 passed only floor 1 is
// left, as the last row is never dropped.
void CScenePveTower::RemoveUnUseChapter() {
    while (floors_.size() >= 2 && Record().floor < floors_[1]->floor) floors_.erase(floors_.begin());
}

void CScenePveTower::AddNextChapterNode() {
    const int passed = Record().floor;
    const Floor* next = passed < kTopFloor ? GetData().tower_floors->GetData(tower_.tower_id, passed + 1) : nullptr;
    // After floor 4 is passed, floor 5 is added; a repeated update finds it listed and adds
    // nothing. Past the top there is no next floor.
    if (!next || IndexOf(next->floor) >= 0) return;
    // Row and cell are added as a pair, since cell indexes are positions in floors_.
    floors_.insert(floors_.begin(), next);
    InsertFirstCell();
}

// Takes 64 bits so that callers can ask for the floor above without overflow. Gives -1 for a floor
// that is not listed.
int CScenePveTower::IndexOf(int64_t floor) const {
    const auto row = std::ranges::find(floors_, floor, &Floor::floor);
    return row == floors_.end() ? -1 : static_cast<int>(row - floors_.begin());
}

// --- Cells ---

std::string_view CScenePveTower::LayoutOf(int index) const {
    // An index just past the floors is the sweep row, so the sweep stands at the bottom.
    if (index >= std::ssize(floors_)) return kSweepLayout;
    // The first row is large only when all ten floors are listed, that is when it is the top
    // floor. Cell size and cell both come from this choice and so agree.
    return index == 0 && std::ssize(floors_) == kTopFloor ? cell_layout::kLarge : cell_layout::kSmall;
}

engine::Size CScenePveTower::tableCellSizeForIndex(VQUi::CVQTableView&, int index) {
    return GetLYOISize(LayoutOf(index));
}

engine::TableCell* CScenePveTower::tableCellAtIndex(VQUi::CVQTableView& table, int index) {
    const std::string_view layout = LayoutOf(index);
    VQUi::LayoutCell* cell = table.CellWithLayout(layout);
    if (layout == kSweepLayout) {
        SweepCell(cell->Root(), cell->IsNew());
    } else {
        NpcCell(cell->Root(), *floors_[index], layout == cell_layout::kLarge);
    }
    return cell;
}

// Only the highest listed floor can be fought: with 4, 3, 2, 1 listed it is 4, as 5 is absent.
// Floor 11 is never listed, so finished_ is needed to close the top floor once it is beaten.
bool CScenePveTower::IsNodeInFight(const Floor& floor) const {
    return Record().open && !finished_ && IndexOf(int64_t{floor.floor} + 1) < 0;
}

void CScenePveTower::NpcCell(Node* cell, const Floor& floor, bool large) {
    using namespace cell_tag;
    const bool talks = floor.dialogue_id != 0;
    SetLabelString(cell, kName, floor.name);
    SetLabelString(cell, kDescription, floor.description);
    SetLabelNumber(cell, kStamina, floor.stamina);
    SetLabelString(cell, kActionCaption, GetLString(talks ? Text::kStageTalk : Text::kStageFight));
    ShowOpponent(cell, floor, large);

    // A floor has neither stars nor sweeps nor a daily limit.
    SetStar(cell, kFirstStarSocket, kLastStarSocket, 0);
    SetStar(cell, kFirstStar, kLastStar, 0);
    for (const int part :
         {kAllStarsMark, kSweepOnceCaption, kSweepTenCaption, kSweepTenHint, kTurnsLeft, kPower, kFigureCaptions}) {
        VisableNode(cell, part, false);
    }

    Node* menu = Child(cell, kMenu);
    // The captured floor is a row of the floor table and not an element of floors_, so it stays
    // put when floors are inserted or dropped.
    InitMenuItemEx(menu, kFight, Unlocked([this, &floor] { StartFight(floor.floor); }));
    InitMenuItemEx(menu, tag::kFloorTalk, Unlocked([this, &floor] { OnClickedTalk(floor); }));
    // Both buttons take the same place, and the dialogue id decides which of them shows.
    SetNodePosition(menu, tag::kFloorTalk, GetNodePosition(menu, kFight));
    VisableNode(menu, kChat, talks);
    VisableNode(menu, kFight, !talks);
    VisableNode(menu, tag::kFloorTalk, talks);
    VisableNode(menu, kTalk, false);
    VisableNode(menu, kSweepTen, false);
    EnableMenuItem(menu, kFight, IsNodeInFight(floor));
    EnableMenuItem(menu, tag::kFloorTalk, IsNodeInFight(floor));
}

void CScenePveTower::SweepCell(Node* cell, bool is_new) {
    // The label's own text is the format, so it is filled in only while the cell is new; later the
    // placeholder is gone.
    if (engine::Label* note = InitLabel(cell, tag::kSweepNote); note && is_new)
        note->setText(VQLib::Format(note->text(), GetData().vip_levels->GetVipSweepLevel()));
    Node* menu = Child(cell, cell_tag::kMenu);
    InitMenuItemEx(menu, tag::kSweep, Unlocked([this] { OnClickedSweep(); }));
    EnableMenuItem(menu, tag::kSweep, Record().open != 0);
}

// --- Requests ---

void CScenePveTower::OnClickedTalk(const Floor& floor) {
    talking_floor_ = floor.floor;
    // The dialog is given the id negated, so 12 goes in as -12; an id below zero goes in as 0.
    VQBox::Open(CScenePve_NpcDialog::Create(-std::max(0, floor.dialogue_id)), Root(), this);
}

void CScenePveTower::StartFight(int floor) {
    // Tells OnGameData to hold the reward for clearing the tower until this fight is left.
    sweeping_ = false;
    const Floor* row = GetData().tower_floors->GetData(tower_.tower_id, floor);
    // Checked before clicks are locked and the door closes, so a refusal leaves the screen usable.
    if (!row || LessTili(row->stamina)) return;
    setClickUnable(true);
    Fight().ShowCloseDoor();
    Fight().SetStage({.id = floor, .guardian_card_id = row->card_id, .tower = true});
    SendData(MSG_C2S_TOWER_FIGHT{.tower_id = tower_.tower_id, .floor = floor});
}

void CScenePveTower::OnClickedSweep() {
    // A sweep needs the stamina for the whole tower at once, not for one floor.
    if (LessTili(GetData().tower_floors->GetTowerAllPowerNeed(tower_.tower_id))) return;
    if (!GetBackVIP().CanSkipTowerOrNot()) {
        ShowMessageBox(GetLString(Text::kTowerSweepNeedsVip, GetData().vip_levels->GetVipSweepLevel()), "Tip",
                       Message::kClose, this);
        return;
    }
    // Set only after both checks, so a refused sweep does not change how rewards are handled.
    sweeping_ = true;
    SendData(MSG_C2S_TOWER_FIGHT_ALL{.tower_id = tower_.tower_id});
}

// --- Replies ---

// The reward for the top shows at once after a sweep, but after a fight only once its result has been closed.
int CScenePveTower::OnGameData(Frame frame) {
    const auto gain = frame.As<MSG_GET_DATA_R>();
    if (!gain || gain->kind != GainKind::kTowerClear) return StageListScreen::OnGameData(frame);
    if (sweeping_) return OnRecvGetDataR(*gain);
    clear_rewards_.push_back(*gain);
    return 1;
}

bool CScenePveTower::IsHeldReply(MsgId id) const {
    using enum MsgId;
    return id == kTowerInfo || id == kUpdateTowerInfo || id == kRepTowerFight || id == kRepTowerFightAll;
}

void CScenePveTower::HandleMsg(Frame reply) {
    if (reply.Id() != MsgId::kRepTowerFightAll) return StageListScreen::HandleMsg(reply);
    reply.PassTo(this, &CScenePveTower::OnRecvTowerSweepR);
}

int CScenePveTower::OnRecvTowerInfoR(const MSG_TOWER_INFO& msg) {
    // The base handler goes first so that the record read on the next line is the new one.
    StageListScreen::OnRecvTowerInfoR(msg);
    RefreshCell(IndexOf(int64_t{Record().floor} + 1));
    return 1;
}

int CScenePveTower::OnRecvUpdateTower(const MSG_S2C_UPDATE_TOWER_INFO& msg) {
    StageListScreen::OnRecvUpdateTower(msg);
    if (msg.tower.id != tower_.tower_id || !Table()) return 1;

    const int passed = msg.tower.floor;
    // The first floor passed ends the chance to sweep. ShowTower builds the list again and, with
    // the floor no longer 0, leaves the sweep row out.
    if (sweep_row_ && passed != 0) {
        ShowTower();
        return 1;
    }
    if (!sweep_row_) {
        // The top counts as beaten when the record says 10, or when it is back at 0 while all ten
        // floors are listed, meaning the run ended. The |= keeps a later update from undoing it.
        finished_ |= passed == kTopFloor || (passed == 0 && std::ssize(floors_) == kTopFloor);
        AddNextChapterNode();
    }
    Table()->updateUsedCell();
    return 1;
}

int CScenePveTower::OnRecvTowerFightR(const MSG_S2C_REP_TOWER_FIGNT& msg) {
    if (msg.result != kSuccess) CallOffFight();
    return StageListScreen::OnRecvTowerFightR(msg);
}

int CScenePveTower::OnRecvTowerSweepR(const MSG_S2C_REP_TOWER_FIGHT_ALL& msg) {
    if (const auto error = SweepError(msg.result)) ShowMessageBox(error, "ERRO", Message::kClose, this);
    return 1;
}

// Leaving a fight below the top keeps the rewards held. The exchange empties the list before the
// first one is shown, so none can show twice.
void CScenePveTower::LeaveFight(bool) {
    if (!finished_) return;
    for (const MSG_GET_DATA_R& reward : std::exchange(clear_rewards_, {})) OnRecvGetDataR(reward);
}

void CScenePveTower::OnBoxData(VQBox::CVQBox& box, VQBox::BoxCode code, const VQBox::BoxData& data) {
    const bool reward_shown =
        box.GetType() == VQBox::EBOX_TYPE::kGetCardAnim || box.GetType() == VQBox::EBOX_TYPE::kShowReward;
    // Only a closed reward leads back to the map; other boxes, such as the floor's talk, go to the
    // list screen's own handling.
    if (!reward_shown) return StageListScreen::OnBoxData(box, code, data);
    EnterScenePve(MapPage());
    CSceneMainBase::OnBoxData(box, code, data);
}

}  // namespace VQScene
