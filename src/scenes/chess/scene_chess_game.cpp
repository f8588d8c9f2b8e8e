/*
 * Runs one chess level from entry to result. A touch selects a piece and moves it on the board;
 * the move may erase pieces and earn points and energy, and otherwise brings a new drop, whose
 * pieces appear one after another and may erase in turn. After a move and after a finished drop
 * the board is judged, and a win or loss leads through a short delay to the result box. The phase
 * guards this path: moves, erasures and the ending need `kPlaying`. Earnings go to the shared
 * model first and are copied back here for display.
 */
#include "scenes/chess/scene_chess_game.h"

#include "core/guide_task.h"
#include "core/sound.h"
#include "data/chess_tables.h"
#include "data/data_manager.h"
#include "data/saturate.h"
#include "lib/clock.h"
#include "lib/log.h"
#include "scenes/chess/chess_boxes.h"
#include "scenes/dialogue/npc_dialog.h"
#include "state/back_qiju.h"
#include "state/player.h"

namespace VQScene {

using namespace engine;
using VQBox::BoxCode;
using VQWav::SOUND_TYPE;

namespace {

namespace tag {
constexpr int kMenu = 100;
constexpr int kClose = 100100;
constexpr int kTool = 100101;
constexpr int kTitle = 200;
constexpr int kPoints = 201;
constexpr int kEnergy = 202;
constexpr int kGossip = 203;
constexpr int kFirstPreview = 300;
constexpr int kFirstPreviewPiece = 300100;
constexpr int kPreviewPieceStride = 1000;
constexpr int kGossipFrame = 306;
constexpr int kPointsBar = 307;
constexpr int kBoard = 400;
constexpr int kSparkGoal = 400100;
constexpr int kFloatingPoints = 401;
constexpr int kFloatingCombo = 402;
constexpr int kDemonstration = 5000;
// In the tutorial's layer.
constexpr int kTutorialMenu = 1;
constexpr int kWatchAgain = 1;
constexpr int kGoOn = 2;
}  // namespace tag

constexpr int kPreviewCount = 6;
constexpr int kFewPieces = 8;
constexpr int kResultZOrder = 192;
// How long the demonstration runs before the tutorial's question is shown.
constexpr float kDemonstrationSeconds = 12;
// Leaves the player a moment to see the final move before the result covers the board.
constexpr float kLastLookSeconds = 1.5f;
constexpr float kCountingSeconds = 0.05f;

constexpr VQUi::DigitFont kPointsFont{"data/scene/images/font/chessnum.plist", "jf-%d.png"};
constexpr VQUi::DigitFont kComboFont{"data/scene/images/font/battlenum.plist", "pg-%d.png"};

const VQData::ChessLevelRow* LevelRow(int id) {
    return CVQPublic::GetData().chess_levels->GetData(id);
}

}  // namespace

int CSceneChessGame::Enter(const EnterData& data) {
    CSceneBase::Enter(data);
    // Kept unchanged while the level runs: the tutorial's buttons enter the scene again with it,
    // and the ending finds its level row through it.
    entered_with_ = data.Get<VQMSG::_QJ>();
    board_ = {};
    phase_ = Phase::kWatching;
    waiting_.clear();
    dropping_ = false;
    // A resumed board may already have earned something. `first_points_` keeps that as the base
    // for OnKeyBack, `points_` follows the model and `shown_points_` counts up towards it.
    first_points_ = shown_points_ = points_ = GetBackQiJu().GetCurrentJF();
    first_energy_ = shown_energy_ = energy_ = GetBackQiJu().GetCurrentGetZQ();

    root_ = AddLayout("dragonPlayLayerNew1");
    if (!root_) return 0;
    const bool is_tutorial = GetTaskId() == guide_task::kChessTutorial;
    Node* menu = Child(root_, tag::kMenu);
    InitMenuItemEx(menu, tag::kClose,
                   [this] { leave_box_ = MessageBox(Text::kChessLeave, Message::kSave | Message::kDiscard); });
    EnableMenuItem(menu, tag::kClose, !is_tutorial);
    EnableMenuItem(menu, tag::kTool, false);
    VisableNode(root_, tag::kEnergy, !is_tutorial);
    VisableNode(root_, tag::kDemonstration, is_tutorial);
    SetLabelString(root_, tag::kTitle, GetLString(Text::kChessLevel, entered_with_.level_id.Get()));
    SetGossip({});

    // Created before StartGame, because the first drop runs its animation on this view.
    view_ = make<ChessBoardView>();
    if (Node* board = Child(root_, tag::kBoard)) board->addChild(view_);
    // Before the cells' menus, which would swallow the touch, and without keeping it from the screen's own.
    ManagerLayer()->setTouchPriority(Menu::kDefaultPriority - 1);
    ManagerLayer()->setSwallowsTouches(false);
    root_->schedule(
        "count", [this](float) { CountUp(); }, kCountingSeconds);

    if (const auto* level = LevelRow(entered_with_.level_id)) {
        // The tutorial gets an empty record and stays in `kWatching`, so touches do nothing while
        // the demonstration plays.
        board_ = {is_tutorial ? VQMSG::_QJ{} : entered_with_,
                  {level->target_points, level->pieces_per_drop, level->extra_moves}};
        if (!is_tutorial) StartGame();
    }
    if (is_tutorial) InitTutorial();
    Draw();
    PlaySound(SOUND_TYPE::kChessMusic);
    return 1;
}

int CSceneChessGame::Leave() {
    selection_.reset();
    // Undoes what Enter changed on the manager layer, which is not this scene's own.
    ManagerLayer()->setTouchPriority(0);
    ManagerLayer()->setSwallowsTouches(true);
    CSceneBase::Leave();
    PlaySound(SOUND_TYPE::kHubMusic);
    return 1;
}

int CSceneChessGame::Update() {
    if (!CSceneBase::Update()) return 0;
    if (!GetPlayer().IsDlgDis()) Draw();
    return 1;
}

// The board goes back to how it was entered, and so do its earnings, or the same lines could be made again and again.
int CSceneChessGame::OnKeyBack() {
    if (phase_ == Phase::kFinished) return 1;  // The outcome is about to be reported.
    // Takes back what was earned since entry: entered with 40 points and now at 65, the model gets
    // -25.
    GetBackQiJu().AddGetJF(first_points_ - points_);
    GetBackQiJu().AddGetZQ(first_energy_ - energy_);
    EnterSceneChessMain();
    return 1;
}

void CSceneChessGame::OnBoxData(VQBox::CVQBox& box, BoxCode code, const VQBox::BoxData& data) {
    if (box.GetType() == VQBox::EBOX_TYPE::kNpcDialog) {
        // The result's guide has waited for the dialogue to close. The exchange clears the
        // pointer, so a second dialogue does not start it again.
        if (CChessGameResultDialog* result = std::exchange(result_box_, nullptr)) result->InitXSGuide();
        return;
    }
    if (&box == leave_box_.get()) return LeaveBoard(code == BoxCode::kOk);
    // Whatever code the result box reports, the way leads back to the main chess screen.
    if (dynamic_cast<CChessGameResultDialog*>(&box)) return EnterSceneChessMain();
    CSceneBase::OnBoxData(box, code, data);
}

// A board is given up by saving an empty one.
void CSceneChessGame::LeaveBoard(bool keep) {
    if (!keep) ClearBoard();
    // In the tutorial there is no game to save, and after the report the record has already been
    // cleared. `kFinished` still saves, as its outcome has not been reported yet.
    if (phase_ == Phase::kPlaying || phase_ == Phase::kFinished) SaveChessData();
    EnterSceneChessMain();
}

// The layout plays the demonstration by itself.
void CSceneChessGame::InitTutorial() {
    VQLib::Log("time={}", VQLib::Now());
    Node* question = AddLayout("guideLayerChesses");
    if (!question) return;
    question->setVisible(false);
    question->runAction(act::sequence({act::wait(kDemonstrationSeconds), act::show()}));

    Node* menu = Child(question, tag::kTutorialMenu);
    // The board is captured by value, so the callback does not depend on this scene's member while
    // the scene is entered again.
    InitMenuItemEx(menu, tag::kWatchAgain, [board = entered_with_] { EnterSceneChessGame(board); });
    InitMenuItemEx(menu, tag::kGoOn, [board = entered_with_] {
        // The task has to change first: Enter reads it to choose between the tutorial and the
        // game.
        SetTaskId(guide_task::kChessPlay);
        EnterSceneChessGame(board);
    });
}

// --- Playing ---

void CSceneChessGame::StartGame() {
    // Set before the drop, since EraseAroundChess and UpdateGame do their work only in this phase.
    phase_ = Phase::kPlaying;
    board_.RandomNextRoundChess();
    // A board that is already under way keeps its pieces and gets no opening drop.
    if (!board_.IsStarted()) DropChess();
}

// Serves two ways of moving. The player can tap a piece and then an empty cell, or drag the piece
// and let go over its target. A touch outside the cells or outside play is declined.
bool CSceneChessGame::touchBegan(const Touch& touch) {
    const std::optional<POINT> cell = view_ && phase_ == Phase::kPlaying ? view_->CellAt(touch.location) : std::nullopt;
    if (!cell) return false;
    if (board_.IsEmpty(*cell)) {
        MoveChess(*cell);
    } else {
        UpdataMoveStatus(*cell);
    }
    return true;
}

void CSceneChessGame::touchMoved(const Touch& touch) {
    if (!selection_ || !view_) return;
    selection_->hovered = view_->CellAt(touch.location);
    selection_->path.clear();
    // The path is worked out anew for the cell under the finger. It stays empty over a cell that
    // the piece cannot reach.
    if (selection_->hovered) selection_->path = board_.Reach(selection_->piece).GetEndPath(*selection_->hovered);
}

void CSceneChessGame::touchEnded(const Touch& touch) {
    // Drops the drag's path and hovered cell but keeps the piece selected. If the move below is
    // refused, the player can still tap a target.
    touchCancelled(touch);
    if (const std::optional<POINT> cell = view_ ? view_->CellAt(touch.location) : std::nullopt) MoveChess(*cell);
}

void CSceneChessGame::touchCancelled(const Touch&) {
    if (selection_) UpdataMoveStatus(selection_->piece);
}

// The piece is taken by value on purpose: callers pass `selection_->piece`, and the reset below
// destroys that object before the cell is used.
void CSceneChessGame::UpdataMoveStatus(POINT piece) {
    selection_.reset();
    // Beside the piece, the selection holds the free cells that it cannot reach.
    if (!board_.IsEmpty(piece)) selection_ = {piece, board_.Reach(piece).GetNoEnd()};
}

void CSceneChessGame::MoveChess(POINT target) {
    if (phase_ != Phase::kPlaying || !selection_ || !board_.Move(selection_->piece, target)) return;
    selection_.reset();
    if (board_.Supply() <= kFewPieces) {
        // With 5 pieces left in supply the text says 5; at 0 it gives the extra moves instead. An
        // erasure below may replace it with the reward's text.
        SetGossip(GetLString(Text::kChessMovesLeft, board_.Supply() > 0 ? board_.Supply() : board_.ExtraMovesLeft()));
    }
    const bool erased = EraseAroundChess(target);
    // UpdateGame stands first in the condition so that the board is judged after an erasing move
    // too. A move that erases brings no regular drop and keeps the combo; any other move that
    // leaves the game going does the opposite.
    if (UpdateGame(kLastLookSeconds) == ChessBoard::State::kGoingOn && !erased) {
        DropChess();
        board_.ResetCombo();
    }
}

void CSceneChessGame::DropChess() {
    const std::vector<POINT> dropped = board_.DropChess();
    waiting_.insert(waiting_.end(), dropped.begin(), dropped.end());
    // One chain of animations at a time. While it runs, new cells just join `waiting_`, and the
    // chain picks them up.
    if (!dropping_ && !waiting_.empty()) ShowNextDropped();
}

void CSceneChessGame::ShowNextDropped() {
    // Cleared before the board is judged: if the last piece emptied the board, UpdateGame drops
    // again, and DropChess starts a new chain only when this is false.
    dropping_ = !waiting_.empty();
    if (!dropping_) {
        UpdateGame(0);
        return;
    }
    const POINT cell = waiting_.back();
    waiting_.pop_back();
    // Each piece is checked for a line once it has appeared, and then calls for the next. The cell
    // is captured by value, as it has already left `waiting_`.
    const auto settle = [this, cell] {
        EraseAroundChess(cell);
        ShowNextDropped();
    };
    view_->runAction(act::sequence({view_->AppearAction(cell), act::call(settle)}));
}

bool CSceneChessGame::EraseAroundChess(POINT cell) {
    // Read before the erasure, so that the reward is looked up with the combo as it stood until
    // now.
    const int combo = board_.Combo();
    // Pieces of a drop may still be appearing after the game has ended. They erase nothing and
    // earn nothing.
    const std::vector<POINT> erased = phase_ == Phase::kPlaying ? board_.EraseAroundChess(cell) : std::vector<POINT>();
    if (erased.empty()) return false;

    // A dropped piece may have erased the one that the player holds, or opened new ways for it.
    if (selection_) UpdataMoveStatus(selection_->piece);
    view_->ShowErased(erased, GetNodePosition(view_->parent(), tag::kSparkGoal));
    UpdateReward(combo, static_cast<int>(erased.size()));
    PlaySound(SOUND_TYPE::kChessClear);
    return true;
}

void CSceneChessGame::UpdateReward(int combo, int erased) {
    const VQData::ChessRewardRow* reward = GetData().chess_rewards->GetData(combo, erased);
    if (!reward) return;
    SetGossip(reward->gossip);

    VQBack::CBackQiJu& model = GetBackQiJu();
    model.AddGetJF(reward->points);
    // The product is taken in 64 bits and a negative one becomes 0 before Saturate narrows it. An
    // energy of 5 with a multiple of 3 adds 15.
    model.AddGetZQ(VQData::Saturate(std::max<int64_t>(0, int64_t{reward->inner_energy} * model.GetQJMultiple())));
    // The totals are read back from the model instead of being added up here, so both agree.
    points_ = model.GetCurrentJF();
    energy_ = model.GetCurrentGetZQ();

    AddDigits(BeginFloating(tag::kFloatingPoints), kPointsFont, fmt::format("+{}", std::max(reward->points, 0)));
    // The floating text counts the lines beyond the first: a combo of 2 shows +1, one of 3 shows
    // +2.
    if (combo < 2) return;
    Node* holder = BeginFloating(tag::kFloatingCombo);
    Sprite* word = GetSpriteByPlist(kComboFont.sheet, "qj-lianji-1.png");
    if (!holder || !word) return;
    word->setAnchor({1, 0});
    holder->addChild(word);
    AddDigits(holder, kComboFont, fmt::format("+{}", combo - 1));
}

ChessBoard::State CSceneChessGame::UpdateGame(float delay) {
    using enum ChessBoard::State;
    const ChessBoard::State state = board_.Judge(points_);
    // Once the phase has left `kPlaying`, a late call from the drop chain gets the state but
    // cannot schedule a second ending.
    if (phase_ != Phase::kPlaying) return state;

    // An emptied board would leave the player nothing to move, so it gets a drop even after an
    // erasing move.
    if (state == kGoingOn && board_.EmptyCount() == ChessBoard::Cells().size()) DropChess();
    if (state == kWon || state == kLost) {
        // Changed at once, not after the delay, so that touches are refused and the back key does
        // nothing while the result is pending.
        phase_ = Phase::kFinished;
        EnableMenuItem(Child(root_, tag::kMenu), tag::kClose, false);
        selection_.reset();
        root_->runAction(
            act::sequence({act::wait(delay), act::call([=, this] { state == kWon ? GameWin() : GameFail(); })}));
    }
    return state;
}

// --- Ending ---

void CSceneChessGame::GameWin() {
    VQUi::GuideHelper::ChangeTaskId(guide_task::kChessPlay, guide_task::kChessFinished);
    SaveChessData();
    SendData(VQMSG::MSG_CHESS_WIN{.won = 1, .points = points_});

    GetData().chess_levels->ReloadData();
    // Looked up after the reload, so no row pointer is held across it.
    const VQData::ChessLevelRow* level = LevelRow(entered_with_.level_id);
    // With a win energy of 50 and a bonus of 20 from a supply of 10 on, ending with 12 gives 70
    // and ending with 9 gives 50.
    const int bonus = level && board_.Supply() >= level->bonus_supply ? level->bonus_energy : 0;
    ShowResult(true, level ? VQData::Sum(level->win_energy, bonus) : 0);
}

// A loss reports 0 points and no win energy, but ShowResult still sends the energy that the lines
// earned.
void CSceneChessGame::GameFail() {
    VQUi::GuideHelper::ChangeTaskId(guide_task::kChessPlay, guide_task::kChessFinished);
    SendData(VQMSG::MSG_CHESS_WIN{.won = 0, .points = 0});
    ShowResult(false, 0);
}

void CSceneChessGame::ShowResult(bool won, int win_energy) {
    phase_ = Phase::kReported;
    // Added before the send, so that a win's energy goes out together with that of the lines.
    // `energy_` is left as it was, which lets the result list the two amounts apart.
    GetBackQiJu().AddGetZQ(win_energy);
    GetBackQiJu().SendCurrentGetZQ();
    // Now, not when the box is answered: the back key must not leave a finished board to be played on.
    GetBackQiJu().GetQiJuData() = {};

    const VQData::ChessLevelRow* level = LevelRow(entered_with_.level_id);
    const VQData::ChessLevelRow* next = LevelRow(VQData::Sum(entered_with_.level_id, 1));
    const ChessResult result{energy_, win_energy, next ? next->target_points : 0, won};
    result_box_ = VQBox::Open(CChessGameResultDialog::Create(result), root_, this, kResultZOrder);

    const int dialogue = !level ? 0 : won ? level->win_dialogue_id : level->fail_dialogue_id;
    // The result's guide starts when the dialogue closes, or at once if none is due. A game that
    // finished the guide's play step has just moved the task to `kChessFinished`, and so skips the
    // dialogue.
    if (dialogue > 0 && GetTaskId() != guide_task::kChessFinished) {
        VQBox::Open(CChessGossipNpcDialog::Create(dialogue), root_, this, kResultZOrder);
    } else if (result_box_) {
        result_box_->InitXSGuide();
    }
}

void CSceneChessGame::SaveChessData() {
    GetBackQiJu().SendSaveCurrenQJ(board_.Record());
}

// Clears the model's record as well as the board, since the main chess screen reads that record to
// offer a resume.
void CSceneChessGame::ClearBoard() {
    board_ = {};
    GetBackQiJu().GetQiJuData() = {};
}

// --- Showing ---

void CSceneChessGame::Draw() {
    if (!view_) return;
    view_->Show(board_, selection_, waiting_);

    const std::vector<ChessType>& next = board_.NextPieces();
    for (int i = 0; i < kPreviewCount; ++i) {
        const bool comes = i < std::ssize(next);
        // Each preview slot has its own block of tags: slot 2 starts at 300100 + 2 * 1000 =
        // 302100. The colour is passed counted from 1.
        const int first = tag::kFirstPreviewPiece + tag::kPreviewPieceStride * i;
        VisableNode(root_, tag::kFirstPreview + i, comes);
        if (!comes) continue;
        SetColor(Child(root_, tag::kFirstPreview + i), first, first + ChessBoard::kColours - 1,
                 static_cast<int>(next[i]) + 1);
    }

    const int target = board_.GetLevel().target_points;
    if (Node* bar = Child(root_, tag::kPointsBar)) {
        // 30 of 120 points scale the bar to 0.25. Above the target it stays at 1, and without a
        // target it is full.
        bar->setScale(target > 0 ? std::clamp(static_cast<float>(points_) / target, 0.f, 1.f) : 1, 1);
    }
    SetLabelStringEx(root_, tag::kPoints, "%d/%d", shown_points_, target);
    SetLabelNumber(root_, tag::kEnergy, shown_energy_);
}

// Raises each number by one per tick, 20 a second. A total below the shown number is taken over at
// once.
void CSceneChessGame::CountUp() {
    shown_points_ = shown_points_ < points_ ? shown_points_ + 1 : points_;
    shown_energy_ = shown_energy_ < energy_ ? shown_energy_ + 1 : energy_;
}

void CSceneChessGame::SetGossip(std::string_view text) {
    SetLabelString(root_, tag::kGossip, text);
    VisableNode(root_, tag::kGossipFrame, !text.empty());
}

// Empties the holder, and shows it for a second.
Node* CSceneChessGame::BeginFloating(int holder_tag) {
    Node* holder = Child(root_, holder_tag);
    if (!holder) return nullptr;
    holder->removeAllChildren();
    // An earlier fade may still be running or may have left the holder transparent. Without the
    // stop and the reset, the new digits would vanish early or not show.
    holder->stopAllActions();
    holder->setOpacity(255);
    holder->runAction(act::sequence({act::wait(0.7f), act::fadeOut(0.3f)}));
    return holder;
}

}  // namespace VQScene
