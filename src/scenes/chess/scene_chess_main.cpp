/*
 * Lets the player choose a chess level and start or resume a board. Picking a level in the strip
 * refills the details and decides whether the start button works. Starting goes straight to the
 * game if the model holds an unfinished board; otherwise it leads through a box to a request, and
 * the server's reply opens the game. The rules and a step-by-step guide lie over the same screen.
 * The current task id drives the guide, so the order in which tasks are changed and guides offered
 * matters.
 */
#include "scenes/chess/scene_chess_main.h"

#include "data/chess_tables.h"
#include "data/data_manager.h"
#include "data/item_ids.h"
#include "scenes/chess/chess_boxes.h"
#include "scenes/dialogue/npc_dialog.h"
#include "state/back_item.h"
#include "state/back_qiju.h"

namespace VQScene {

using namespace VQMSG;
using VQBox::BoxCode;

namespace {

namespace tag {
constexpr int kMenu = 200;
constexpr int kStart = 200100;
constexpr int kRules = 200101;
constexpr int kIdleChess = 200102;
constexpr int kTitle = 300;
constexpr int kName = 301;
constexpr int kDescription = 302;
constexpr int kFirstPieceCount = 303;
constexpr int kGoal = 308;
constexpr int kBonusCondition = 309;
constexpr int kBonusEnergy = 310;
constexpr int kStartCaption = 400;
constexpr int kResumeCaption = 401;
constexpr int kStrip = 1000;
constexpr int kStartGuide = 2001;
constexpr int kConfirmGuide = 2002;
constexpr int kDetails = 5000;
// In a page of the rules.
constexpr int kPageMenu = 100;
constexpr int kPagePicture = 101;
constexpr int kClosePage = 1;
}  // namespace tag

constexpr std::string_view kRulesLayout = "dragonRuleLayerNew";
constexpr size_t kRulePages = 4;
constexpr int kGuideDialogue = 100066;
// The text's id also serves as the message box's user data, by which OnBoxData recognises the box.
constexpr int kPiecesShort = static_cast<int>(Text::kChessPiecesShort);

// A record without a positive level id means that there is no board. The game scene resets the
// record when a board ends or is given up.
bool IsBoardInProgress() {
    return CVQPublic::GetBackQiJu().GetQiJuData().level_id > 0;
}

}  // namespace

int CSceneChessMain::Enter(const EnterData& data) {
    CSceneMainBase::Enter(data);
    root_ = AddLayout("dragonSelectLayer1");
    rules_ = nullptr;
    SetTopVisible(false);
    SetOneTouchEnable(ES_CHESS_MAIN, false);
    SetChangeSceneFinish();

    const int progress = GetUserInfo().chess_progress;
    engine::Node* menu = Child(root_, tag::kMenu);
    InitMenuItemEx(menu, tag::kStart, [this] { OnMenuItemStart(); });
    InitMenuItemEx(menu, tag::kRules, [this] { ShowRules(true); });
    InitMenuItemEx(menu, tag::kIdleChess, EnterSceneChessOnHook);
    EnableMenuItem(menu, tag::kIdleChess, progress > 0);

    strip_.Init(InitScrollView(root_, tag::kStrip), [this](int level_id) { ShowSectionData(level_id); });
    // Selects the level after the player's progress, held to the table's size. In a table of 20
    // levels, a progress of 3 selects level 4, and a progress of 20 selects 19 + 1 = 20.
    ShowSectionData(std::min(std::max(progress, 0), GetData().chess_levels->GetSize() - 1) + 1);
    // Fills the strip's items right away instead of waiting for the first frame's Update.
    strip_.Update(selected_level_id_);

    // A guide that was left during the tutorial, or that has just led here, takes up again at
    // `kChessEnter`.
    ChangeTaskId(guide_task::kChessTutorial, guide_task::kChessEnter);
    ChangeTaskId(guide_task::kGoToChess, guide_task::kChessEnter);
    if (GetTaskId() == guide_task::kChessEnter) {
        // The guides wait behind this dialogue; OnBoxData offers them when it closes.
        VQBox::Open(CScenePve_NpcDialog::Create(-kGuideDialogue), root_, this);
    } else {
        OfferGuides();
    }
    return 1;
}

int CSceneChessMain::Update() {
    if (!CSceneMainBase::Update()) return 0;
    strip_.Update(selected_level_id_);
    return 1;
}

int CSceneChessMain::OnKeyBack() {
    EnterSceneMain();
    return 1;
}

void CSceneChessMain::OnBoxData(VQBox::CVQBox& box, BoxCode code, const VQBox::BoxData& data) {
    // Returns before the controls are enabled, as opening this dialogue did not disable them.
    if (box.GetType() == VQBox::EBOX_TYPE::kNpcDialog) return OfferGuides();
    // Undoes what OpenEntryBox did, whichever way the box was answered.
    EnableControls(true);
    if (dynamic_cast<CEntryChessGameDialog*>(&box)) {
        // The game does not start here: OnRecvQJInfo enters it when the reply brings the board.
        if (code == BoxCode::kOk) SendData(MSG_CHESS_SELECT{.level_id = data.Int()});
    } else if (code == BoxCode::kOk && box.userData() == kPiecesShort) {
        EnterShopGoods(enter::ShopGoods::kSupplies);
    } else {
        CSceneMainBase::OnBoxData(box, code, data);
    }
}

// The board to play comes from the reply. The activity's multiplier and time window are stored
// before the game is entered.
int CSceneChessMain::OnRecvQJInfo(const MSG_CHESS_SELECT_R& msg) {
    if (!CSceneMainBase::OnRecvQJInfo(msg)) return 0;
    SetQJActivityData(msg.multiplier, msg.window_start, msg.window_end);
    EnterSceneChessGame(msg.board);
    return 1;
}

void CSceneChessMain::ShowSectionData(int level_id) {
    // A locked level can be selected too. The strip then marks it, while its details stay blank
    // and the start button is off.
    selected_level_id_ = level_id;
    const VQData::ChessLevelRow* level = GetData().chess_levels->GetData(level_id);
    const bool open = level && ChessLevelStrip::IsUnlocked(level_id);

    EnableMenuItem(Child(root_, tag::kMenu), tag::kStart, open);
    VisableNode(root_, tag::kStartCaption, !IsBoardInProgress());
    VisableNode(root_, tag::kResumeCaption, IsBoardInProgress());
    SetNodeGray(Child(root_, tag::kStartCaption), !open);
    if (engine::Layer* details = InitCLayer(root_, tag::kDetails)) details->setTouchEnabled(open);
    // Relies on the label tags running on without a gap from `kTitle` (300) to `kBonusEnergy`
    // (310). A new label outside that range would keep the previous level's text.
    for (int label = tag::kTitle; label <= tag::kBonusEnergy; ++label) SetLabelString(root_, label, "");
    if (!open) return;

    SetLabelString(root_, tag::kTitle, GetLString(Text::kChessLevel, level_id));
    SetLabelString(root_, tag::kName, level->name);
    SetLabelString(root_, tag::kDescription, level->description);
    for (int colour = 0; colour < _QJ::kColours; ++colour) {
        // Shows the pieces held against those needed: 12 held and 10 needed reads 12/10.
        SetLabelStringEx(root_, tag::kFirstPieceCount + colour, "%d/%d",
                         GetBackItem().GetItemNun(item_id::kChessPieces[colour]), level->pieces[colour]);
    }
    SetLabelStringEx(root_, tag::kGoal, "%s%d", level->goal_text, level->target_points);
    SetLabelString(root_, tag::kBonusCondition, GetLString(Text::kChessBonusCondition, level->bonus_supply));
    SetLabelNumber(root_, tag::kBonusEnergy, level->bonus_energy);
}

bool CSceneChessMain::IsChessEnough() const {
    const VQData::ChessLevelRow* level = GetData().chess_levels->GetData(selected_level_id_);
    // Compares the two lists pair by pair with "at least" in place of equality. Holding 5 and 3
    // where 4 and 3 are needed passes that test; lists of different lengths fail.
    return level && std::ranges::equal(item_id::kChessPieces, level->pieces,
                                       [](int piece, int taken) { return GetBackItem().GetItemNun(piece) >= taken; });
}

void CSceneChessMain::OnMenuItemStart() {
    // Comes before the check of the pieces, so an unfinished board can be resumed without holding
    // a new set. It is resumed whichever level is selected.
    if (IsBoardInProgress()) return EnterSceneChessGame(GetBackQiJu().GetQiJuData());
    if (IsChessEnough()) return OpenEntryBox();
    MessageBox(Text::kChessPiecesShort, Message::kOk | Message::kClose, kPiecesShort);
}

void CSceneChessMain::OpenEntryBox() {
    // The controls go off only if the box did open, because it is the box's answer that turns them
    // on again.
    if (VQBox::Open(CEntryChessGameDialog::Create(selected_level_id_), root_, this)) EnableControls(false);
}

// The screen's menu, the bottom bar's and the strip.
void CSceneChessMain::EnableControls(bool enabled) {
    if (engine::Layer* menu = InitCLayer(root_, tag::kMenu)) menu->setTouchEnabled(enabled);
    if (engine::Menu* menu = BottomMenu()) menu->setTouchEnabled(enabled);
    strip_.SetTouchEnabled(enabled);
}

// --- The rules ---

void CSceneChessMain::ShowRules(bool shown) {
    for (engine::Node* node : {root_.get(), FrameRoot()}) {
        if (node) node->setVisible(!shown);
    }
    // An earlier table is removed on showing as well as on hiding, so two cannot lie on top of
    // each other.
    if (VQUi::CVQTableView* old = std::exchange(rules_, nullptr)) old->removeFromParent();
    if (!shown) {
        ChangeTaskId(guide_task::kGoToChess, guide_task::kChessEnter);
        // Offers the start guide once the page is gone and the screen that it points at is visible
        // again.
        return OfferGuide(root_, tag::kStartGuide, guide_task::kChessEnter);
    }
    rules_ = VQUi::CVQTableView::create(this, root_->contentSize());
    rules_->setVerticalFillOrder(VQUi::CVQTableView::FillOrder::kTopDown);
    ManagerLayer()->addChild(rules_);
    rules_->reloadData();
}

size_t CSceneChessMain::numberOfCellsInTableView(VQUi::CVQTableView&) {
    return kRulePages;
}

engine::Size CSceneChessMain::cellSizeForTable(VQUi::CVQTableView&) {
    return GetLYOISize(kRulesLayout);
}

engine::TableCell* CSceneChessMain::tableCellAtIndex(VQUi::CVQTableView& table, int index) {
    VQUi::LayoutCell* cell = table.CellWithLayout(kRulesLayout);
    // The pictures are numbered from 1, so index 0 shows 1.png.
    SetImageHelper(cell->Root(), tag::kPagePicture, VQLib::Format("data/scene/images/chess_rule/%d.png", index + 1));
    // Each page has a close button of its own, and any of them closes the whole table.
    InitMenuItemEx(Child(cell->Root(), tag::kPageMenu), tag::kClosePage, [this] { ShowRules(false); });
    return cell;
}

// --- The guide ---

void CSceneChessMain::OfferGuides() {
    OfferGuide(root_, tag::kStartGuide, guide_task::kChessEnter);
    OfferGuide(FrameRoot(), frame_tag::kHomeGuide, guide_task::kChessFinished);
}

// A click on any overlay arrives at OnClickedBtnChess, which goes by the current task and not by
// the overlay. Skipping hides the two overlays on this screen before the guide is dropped.
void CSceneChessMain::OfferGuide(engine::Node* parent, int overlay_tag, int task) {
    const auto skip = [this] {
        HideTaskLayer(GetTaskId(), root_, tag::kStartGuide);
        HideTaskLayer(GetTaskId(), root_, tag::kConfirmGuide);
        OnClickedSkipGuide();
    };
    SetXSGuide(
        overlay_tag, task, parent, [this] { OnClickedBtnChess(); }, skip);
}

// Takes the guide one step on: first the entry box with a second overlay for confirming, then the
// request for the level, and after the game the way back to the main screen.
void CSceneChessMain::OnClickedBtnChess() {
    HideTaskLayer(guide_task::kChessEnter, root_, tag::kStartGuide);
    HideTaskLayer(guide_task::kChessTutorial, root_, tag::kConfirmGuide);
    HideTaskLayer(guide_task::kChessFinished, FrameRoot(), frame_tag::kHomeGuide);

    switch (GetTaskId()) {
        case guide_task::kChessEnter:
            OpenEntryBox();
            // The task has to be `kChessTutorial` by the time the game is entered, since its Enter
            // plays the demonstration for that task.
            SetTaskId(guide_task::kChessTutorial);
            return OfferGuide(root_, tag::kConfirmGuide, guide_task::kChessTutorial);
        case guide_task::kChessTutorial:
            // On the guided way this message asks for the level, in place of the one that
            // OnBoxData sends for the entry box.
            return SendData(MSG_CHESS_GUIDE_SELECT{.level_id = selected_level_id_});
        case guide_task::kChessFinished:
            SetTaskId(guide_task::kGoToHero);
            return EnterSceneMain();
        default:
            return;
    }
}

}  // namespace VQScene
