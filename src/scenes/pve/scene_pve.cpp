/*
 * Shows the world map as a horizontal table of pages and turns taps on it into scene changes. Each
 * page is filled slot by slot from the chapter table and the player's progress, with slot keys
 * that count from 1 across all pages. A tap enters a chapter or a module at once, but a tower may
 * first ask a question: the tap stores the tower, the closed box sends a request, and the server's
 * reply opens the tower scene with the stored map key. The newbie guide lays its overlays over the
 * map and its first page.
 */
#include "scenes/pve/scene_pve.h"

#include "data/data_manager.h"
#include "data/stage_tables.h"
#include "data/world_map.h"
#include "scenes/pve/adventure_guide.h"
#include "scenes/pve/role_dialog.h"
#include "state/back_gk_info.h"
#include "state/back_tower_info.h"
#include "ui/views/page_view.h"

namespace VQScene {

using namespace VQMSG;
using VQData::ActionModuleRow;
using VQData::kSlotsPerPage;
using VQData::kStarsPerFight;
namespace act = engine::act;

namespace {

namespace tag {
constexpr int kPages = 600;
constexpr int kChapterGuide = 302;
constexpr int kSecondGuide = 303;

// In a page. The slots count on from the first of each kind.
constexpr int kMenu = 100;
constexpr int kFirstSlotButton = 1000;
// Shares the menu with the six slot buttons, which take 1000 to 1005, so a seventh slot would
// collide with it.
constexpr int kVisitor = 1006;
constexpr int kFirstPassedMark = 210;
constexpr int kFirstBrokenMark = 220;
constexpr int kFirstShutMark = 300;
constexpr int kFirstSlot = 600;
constexpr int kNames = 630;
constexpr int kFirstName = 6300;
constexpr int kChessGuide = 2000;

// In a slot.
constexpr int kCurrentMark = 200;
constexpr int kPicture = 201;
constexpr int kLabel = 400;
}  // namespace tag

constexpr engine::Color kOpenNameColor{208, 166, 133};
constexpr engine::Color kLockedNameColor{220, 220, 220};
constexpr engine::Point kPageShift{-20, 0};
constexpr float kBlinkSeconds = 0.8f;
// A touch that dragged the table further than this counts as a scroll, and OnClickedZj ignores it.
constexpr float kLongestTap = 10;

// The id of the question's text doubles as the id of its message box, which OnBoxData gets back in
// data.Int().
constexpr int kEnterTowerBox = static_cast<int>(Text::kTowerEnter);
constexpr int kResetTowerBox = static_cast<int>(Text::kTowerReset);

// The page of the stage that comes next.
int FurthestPage() {
    constexpr int kLastPage = 5;
    constexpr int kLastPagedStage = 266;
    const int reached = CVQPublic::GetUserInfo().stage_id;
    if (reached <= 0) return 0;
    const VQData::Tables& tables = CVQPublic::GetData();
    // With 266 reached, stage 267 is still looked up; from 267 on there is no lookup and the last
    // page is used. A missing row ends there too.
    const VQData::StageRow* next = reached > kLastPagedStage ? nullptr : tables.stages->GetData(reached + 1);
    if (!next) return kLastPage;
    const int position = tables.chapters->GetKeyByFightId(next->chapter_number);
    // A reward stage counts as one position further on. At six slots a page, position 5 gives 5 /
    // 6 = page 0, but for a reward (5 + 1) / 6 = page 1.
    return (next->type == VQData::StageRow::kReward ? position + 1 : position) / kSlotsPerPage;
}

std::string Vertical(const std::string& name) {
    std::string column = VQUi::CUiHelper::InsertChar(name, '\n').text;
    // pop_back on an empty string is undefined, so an empty result falls back to the plain name.
    // Otherwise the last character, expected to be a surplus line break, is dropped.
    if (column.empty()) return name;
    column.pop_back();
    return column;
}

void Blink(engine::Node* mark, bool blinks) {
    if (!mark) return;
    // A page may be filled again while its mark still blinks. Stopping and hiding first keeps
    // actions from piling up and clears a mark that is no longer current.
    mark->stopAllActions();
    mark->setVisible(false);
    if (!blinks) return;
    mark->runAction(
        act::forever(act::sequence({act::hide(), act::wait(kBlinkSeconds), act::show(), act::wait(kBlinkSeconds)})));
}

}  // namespace

const ActionModuleRow* ModuleOfSlot(int key) {
    // Despite its name this yields the id of an action module, with 0 for a slot that leads
    // nowhere at present.
    const int id = CVQPublic::GetData().chapters->IsSpecialMapCanEnter(key);
    return id == 0 ? nullptr : CVQPublic::GetData().action_modules->GetData(id);
}

// A kTower module matches none of these kinds, so nothing happens; OnClickedZj handles it because
// a tower also needs its map key.
void EnterModule(const ActionModuleRow& module) {
    if (module.kind == ActionModuleRow::kChess) SceneRoutes::EnterSceneChessMain();
    if (module.kind == ActionModuleRow::kActivities) SceneRoutes::EnterSceneActivity();
    if (module.kind == ActionModuleRow::kTravel) SceneRoutes::EnterSceneTravel();
}

int CScenePve::Enter(const EnterData& data) {
    CSceneMainBase::Enter(data);
    root_ = AddLayout("pveLayerNew");
    tower_ = {};

    table_ =
        VQUi::PlaceTable<VQUi::CVQTableViewEx>(root_, tag::kPages, this, VQUi::CVQScrollViewDirection::kHorizontal);
    table_->setRateAfterMoveEnd(VQUi::CVQScrollView::kPageFling);
    // The pages are loaded before the view is placed, because initViewPos clamps against the
    // table's minContainerOffset.
    table_->reloadData();
    const int page = data.Get<enter::WorldMap>().page;
    // kFurthestPage is a marker and not a page number; it asks for the page of the player's
    // progress.
    initViewPos(page == enter::WorldMap::kFurthestPage ? FurthestPage() : page);

    if (adventure_guide::CurrentStep() == adventure_guide::kOnMap)
        GetXSGuide(
            root_, tag::kChapterGuide, [this] { OnClickedBtnChapter(); }, [this] { OnClickedSkipGuide(); });
    return 1;
}

int CScenePve::Leave() {
    // The tap handlers test table_, so a tap that arrives after this does nothing.
    table_ = nullptr;
    return CSceneMainBase::Leave();
}

void CScenePve::initViewPos(int page) {
    // The content moves left as pages go up: in a view 640 wide, page 2 sits at -1280. The clamp
    // stops a page number that is too high at the last page. Zero is applied last, so the offset
    // is never positive.
    const float x = -static_cast<float>(page) * table_->getViewSize().width;
    table_->setContentOffset({std::min(0.f, std::max(x, table_->minContainerOffset().x)), 0});
}

// --- The pages ---

size_t CScenePve::numberOfCellsInTableView(VQUi::CVQTableView&) {
    // Rounds up so that a part-filled page still counts: with six slots a page, 31 chapters give
    // 36 / 6 = 6 pages and 30 give 35 / 6 = 5.
    return (GetData().chapters->GetSize() + kSlotsPerPage - 1) / kSlotsPerPage;
}

engine::TableCell* CScenePve::tableCellAtIndex(VQUi::CVQTableView& table, int page) {
    // Each page has a layout of its own, numbered from 1, so page 0 uses pveLayerItemNew1.
    VQUi::LayoutCell* cell = table.CellWithLayout(VQLib::Format("pveLayerItemNew%d", page + 1));
    engine::Node* layout = cell->Root();
    if (!layout) return cell;
    cell->setUserData(page + 1);
    layout->setPosition(kPageShift);

    // Turns page and slot, both from 0, into a key from 1: page 2, slot 3 gives 2 * 6 + 3 + 1 =
    // 16.
    for (int slot = 0; slot < kSlotsPerPage; ++slot) ShowSlot(layout, slot, page * kSlotsPerPage + slot + 1);
    InitMenuItemEx(Child(layout, tag::kMenu), tag::kVisitor, [this, page] { OnClickedVisitor(page); });
    if (page == 0) {
        // The chess guide is part of this page and not of root_, so the handlers that hide it need
        // the page itself.
        first_page_ = layout;
        SetXSGuide(
            guide_task::kGoToChess, layout, [this] { OnClickedBtnChess(); }, [this] { OnClickedSkipGuide(); });
    }
    return cell;
}

// Sets every mark both ways, on or off, because the layout may still show an earlier state. A key
// past the last chapter has no row, and its slot is hidden as a whole.
void CScenePve::ShowSlot(engine::Node* page, int slot, int key) {
    const VQData::ChapterRow* chapter = GetData().chapters->GetDataByKey(key);
    // Map positions count from 0 and keys from 1, hence the + 1.
    const int current_key = VQData::CurrentMapPosition(GetData(), GetUserInfo().stage_id) + 1;
    const bool open = chapter && key <= current_key;
    const bool special = GetData().chapters->IsSpecialMap(key);
    // Shut applies to special slots only, and apart from progress: a slot can be reached, and so
    // open, yet still shut.
    const bool shut = special && !GetData().chapters->IsSpecialMapCanEnter(key);
    const bool finished = chapter && !special && key < current_key;
    // All stars of all fights are needed: at 3 stars a fight, 8 fight nodes would take 24. Testing
    // finished first also keeps a null chapter from being read.
    const bool broken = finished && GetBackGKInfo().GetCurrentBreakNum(chapter->number) >=
                                        kStarsPerFight * GetData().stages->GetFightNodeNum(chapter->number);

    engine::Node* menu = Child(page, tag::kMenu);
    InitMenuItemEx(menu, tag::kFirstSlotButton + slot, [this, key] { OnClickedZj(key); });
    VisableNode(menu, tag::kFirstSlotButton + slot, open);
    VisableNode(page, tag::kFirstPassedMark + slot, finished && !broken);
    VisableNode(page, tag::kFirstBrokenMark + slot, broken);
    VisableNode(page, tag::kFirstShutMark + slot, shut);
    VisableNode(page, tag::kFirstSlot + slot, chapter != nullptr);

    engine::Node* names = Child(page, tag::kNames);
    VisableNode(names, tag::kFirstName + slot, chapter && !special);
    // The lines above have already hidden everything for an empty slot; from here on the row is
    // read.
    if (!chapter) return;
    if (engine::Label* name = InitLabel(names, tag::kFirstName + slot)) {
        name->setText(Vertical(chapter->name));
        name->setColor(open ? kOpenNameColor : kLockedNameColor);
    }

    engine::Node* place = Child(page, tag::kFirstSlot + slot);
    SetLabelString(place, tag::kLabel, chapter->label);
    SetNodeGray(Child(place, tag::kPicture), !open || shut);
    // Called for every slot, since the call with false is what stops an old blink.
    Blink(Child(place, tag::kCurrentMark), key == current_key);
}

// --- Taps ---

void CScenePve::OnClickedZj(int key) {
    const VQData::ChapterRow* chapter = GetData().chapters->GetDataByKey(key);
    if (!chapter || !table_ || table_->GetLastDragLength() > kLongestTap) return;
    if (!GetData().chapters->IsSpecialMap(key)) return EnterScenePveChapter(chapter->number);

    const ActionModuleRow* module = ModuleOfSlot(key);
    if (!module) return;
    // The tower gets its map key along with its id, because the tower scene uses the key to find
    // its way back to the right page.
    module->kind == ActionModuleRow::kTower ? OnClickedTower(key, module->target_id) : EnterModule(*module);
}

void CScenePve::OnClickedVisitor(int page) {
    if (table_ && !table_->WasDragged()) VQBox::Open(ScenePveRoleDialog::Create(page + 1), root_, this);
}

void CScenePve::OnBoxData(VQBox::CVQBox& box, VQBox::BoxCode code, const VQBox::BoxData& data) {
    if (code == VQBox::BoxCode::kOk && box.GetType() == VQBox::EBOX_TYPE::kMessage) {
        // Both questions lead to the same call; BeginTowerRun picks the request from the tower's
        // record, not from the box. For a kPveInfo box the number is a chapter instead.
        if (data.Int() == kEnterTowerBox || data.Int() == kResetTowerBox) BeginTowerRun();
    } else if (code == VQBox::BoxCode::kOk && box.GetType() == VQBox::EBOX_TYPE::kPveInfo) {
        EnterScenePveChapter(data.Int());
    }
    CSceneMainBase::OnBoxData(box, code, data);
}

// --- Towers ---

void CScenePve::OnClickedTower(int key, int tower_id) {
    // Kept because the answer to the question and the server's reply arrive later, and the reply
    // handlers take the map key from here.
    tower_ = {key, tower_id};
    // Relies on the caller having found a row for this key, as OnClickedZj does.
    const std::string& name = GetData().chapters->GetDataByKey(key)->name;
    const TowerInfo* record = GetBackTowerInfo().GetData(tower_id);
    const VQData::TowerRow* tower = GetData().towers->GetData(tower_id);
    constexpr int kButtons = Message::kOk | Message::kClose;

    // A run under way is entered without a question. No record or a free entry asks to enter, and
    // a reset that is left asks with its price, which depends on the resets used so far. With none
    // left the tap does nothing.
    if (record && record->open) {
        EnterScenePveTower(key, tower_id);
    } else if (!record || record->free_entries) {
        MessageBox(GetLString(Text::kTowerEnter, name), kButtons, kEnterTowerBox);
    } else if (tower && record->resets_used != tower->reset_limit) {
        MessageBox(GetLString(Text::kTowerReset, name, tower->ResetPrice(record->resets_used)), kButtons,
                   kResetTowerBox);
    }
}

// The server takes the price of a reset, and refuses one that the player cannot pay.
void CScenePve::BeginTowerRun() {
    // A tower without a record is entered for the first time; one with a record goes through the
    // reset request, even when the entry is free.
    if (!GetBackTowerInfo().GetData(tower_.tower_id)) return SendData(MSG_C2S_ENTRY_TOWER{.tower_id = tower_.tower_id});
    SendData(MSG_C2S_TOWER_FIGHT_RESET_CD{.tower_id = tower_.tower_id});
}

int CScenePve::OnRecvEnterTowerR(const MSG_S2C_REP_ENTRY_TOWER& msg) {
    if (msg.result == kSuccess) EnterScenePveTower(tower_.map_key, msg.tower_id);
    return CSceneMainBase::OnRecvEnterTowerR(msg);
}

int CScenePve::OnRecvTowerFightResetR(const MSG_S2C_REP_TOWER_FIGHT_RESET_CD& msg) {
    if (msg.result == kSuccess) EnterScenePveTower(tower_.map_key, msg.tower_id);
    return 1;
}

// --- The guide ---

void CScenePve::OnClickedBtnChapter() {
    // Must be set before the chapter opens, as the chapter shows its guide only at this step.
    adventure_guide::SetCurrentStep(adventure_guide::kInChapter);
    VisableNode(root_, tag::kChapterGuide, false);
    EnterScenePveChapter(adventure_guide::kChapter);
}

void CScenePve::OnClickedBtnChess() {
    VisableNode(first_page_, tag::kChessGuide, false);
    EnterSceneChessMain();
}

void CScenePve::OnClickedSkipGuide() {
    VisableNode(first_page_, tag::kChessGuide, false);
    SkipGuide(root_, {tag::kChapterGuide, tag::kSecondGuide});
}

}  // namespace VQScene
