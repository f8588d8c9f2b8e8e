/*
 * Fills three boxes of the chess game: the question before a level, the result after it, and a
 * page of tips. Each initLayer loads its layout, fills in the labels and ties the buttons to
 * handlers, and it fails at once if the layout cannot be loaded. The first two boxes decide
 * nothing themselves: they report a code, and whoever opened them acts on it. The tips report
 * nothing and just close.
 */
#include "scenes/chess/chess_boxes.h"

#include "core/guide_task.h"
#include "core/sound.h"
#include "data/chess_tables.h"
#include "data/data_manager.h"
#include "net/records.h"

using VQBox::BoxCode;

namespace {

namespace entry_tag {
constexpr int kPlayerName = 100;
constexpr int kFirstCount = 200;
constexpr int kMenu = 300;
constexpr int kCancel = 300100;
constexpr int kOk = 300101;
}  // namespace entry_tag

namespace result_tag {
constexpr int kEnergy = 102;
constexpr int kNextTarget = 103;
constexpr int kMenu = 200;
constexpr int kBack = 200100;
constexpr int kStart = 200101;
// The marks of a win and of a loss are always switched the opposite way, so only one set shows.
constexpr int kWinMarks[] = {300, 302};
constexpr int kLossMarks[] = {301, 303};
}  // namespace result_tag

namespace tips_tag {
constexpr int kMenu = 100;
constexpr int kClose = 101;
}  // namespace tips_tag

}  // namespace

namespace VQScene {

bool CEntryChessGameDialog::initLayer() {
    if (!LoadLayout("dragonSelectconsmeLayer")) return false;
    SetLabelString(Root(), entry_tag::kPlayerName, GetUserInfo().name.View());
    // If the level has no row, the box still opens, and its counts keep the text of the layout.
    if (const VQData::ChessLevelRow* level = GetData().chess_levels->GetData(level_id_)) {
        for (int colour = 0; colour < std::ssize(level->pieces); ++colour) {
            // Tags follow the colours' order: the third colour, number 2, goes to label 202, as
            // "x12" for twelve pieces.
            SetLabelStringEx(Root(), entry_tag::kFirstCount + colour, "x%d", level->pieces[colour]);
        }
    }
    Node* menu = Child(Root(), entry_tag::kMenu);
    InitMenuItemEx(menu, entry_tag::kOk, [this] { ReportAndClose(BoxCode::kOk, level_id_); });
    // Cancelling reports the level too, so both answers carry the same data and differ only in the
    // code.
    InitMenuItemEx(menu, entry_tag::kCancel, [this] { ReportAndClose(BoxCode::kCancel, level_id_); });
    return true;
}

void CEntryChessGameDialog::initPriority() {
    CVQBox::initPriority();
    SetMenuTouchPriority(Child(Root(), entry_tag::kMenu));
}

bool CChessGameResultDialog::initLayer() {
    if (!LoadLayout("dragonResult")) return false;
    // The bonus is shown apart from what was collected, as in "120+30", and is left out when it is
    // zero.
    if (result_.won_energy > 0) {
        SetLabelStringEx(Root(), result_tag::kEnergy, "%d+%d", result_.collected_energy, result_.won_energy);
    } else {
        SetLabelNumber(Root(), result_tag::kEnergy, result_.collected_energy);
    }
    SetLabelNumber(Root(), result_tag::kNextTarget, result_.next_target);
    for (const int mark : result_tag::kWinMarks) VisableNode(Root(), mark, result_.won);
    for (const int mark : result_tag::kLossMarks) VisableNode(Root(), mark, !result_.won);

    Node* menu = Child(Root(), result_tag::kMenu);
    // After a win both buttons report kChessWon, so it does not matter which is pressed. Only
    // after a loss do they differ: this one goes back, the other tries again.
    InitMenuItemEx(menu, result_tag::kBack, [this] { Report(result_.won ? BoxCode::kChessWon : BoxCode::kChessBack); });
    InitMenuItemEx(menu, result_tag::kStart,
                   [this] { Report(result_.won ? BoxCode::kChessWon : BoxCode::kChessRetry); });
    PlaySound(result_.won ? VQWav::SOUND_TYPE::kWin : VQWav::SOUND_TYPE::kLose);
    return true;
}

void CChessGameResultDialog::initPriority() {
    CVQBox::initPriority();
    SetMenuTouchPriority(Child(Root(), result_tag::kMenu));
}

void CChessGameResultDialog::InitXSGuide() {
    // One callback hides the overlay and reports kChessBack; the other only ends the guide.
    const auto leave = [this] {
        VisableNode(Root(), kFirstOverlay, false);
        Report(BoxCode::kChessBack);
    };
    SetXSGuide(guide_task::kChessFinished, Root(), leave, [this] { EndGuide(Root()); });
}

}  // namespace VQScene

namespace VQBox {

bool CVQBoxChessOnHookTips::initLayer() {
    if (!LoadLayout("chessAiTips")) return false;
    // This exit() is the box's own method, not the C library's, which needs a status.
    InitMenuItemEx(Child(Root(), tips_tag::kMenu), tips_tag::kClose, [this] { exit(); });
    return true;
}

void CVQBoxChessOnHookTips::initPriority() {
    CVQBox::initPriority();
    SetMenuTouchPriority(Child(Root(), tips_tag::kMenu));
}

}  // namespace VQBox
