/*
 * Plays the game as the guide directs, in a loop of looking and acting. NextMove lets game time
 * pass until AskedMove finds something to do, Make carries it out, and FollowGuide repeats the two
 * until a given task, or rest, is reached. No node is carried from looking to acting: a move is
 * only a kind, and Make finds its target again. While following a pointer, Make also checks that
 * the highlight lies over controls and that the way out of the guide covers none.
 */
#include "journey/newcomer.h"

#include <fmt/ranges.h>

#include "scenes/battle/scene_fight.h"
#include "support/chess_player.h"
#include "ui/views/table_view.h"

namespace test {

using engine::Node;
using engine::Pressable;
using engine::Rect;
using VQBox::EBOX_TYPE;

namespace {

constexpr engine::Point kAnywhere{320, 500};
constexpr std::string_view kTryChess = "我来试试";
constexpr std::string_view kSkip = "跳过引导";
constexpr float kGlanceSeconds = 0.4f;
constexpr float kRestSeconds = 3;
constexpr float kLongestWait = 300;
constexpr int kMostMoves = 80;
constexpr int kMostTaps = 40;

float AreaOf(const Rect& box) {
    return box.size.width * box.size.height;
}

float SharedArea(const Rect& a, const Rect& b) {
    const float width = std::min(a.right(), b.right()) - std::max(a.left(), b.left());
    const float height = std::min(a.top(), b.top()) - std::max(a.bottom(), b.bottom());
    // Each side is clamped before multiplying; for boxes apart in both directions, two negative
    // differences would otherwise give a positive area.
    return std::max(0.f, width) * std::max(0.f, height);
}

bool IsControl(const Node* node) {
    const auto* button = dynamic_cast<const Pressable*>(node);
    return button ? button->isEnabled() : dynamic_cast<const engine::TableCell*>(node) != nullptr;
}

// A row counts when its list answers a tap on it.
bool TakesTouch(const Node* node) {
    // Stricter than IsControl: an enabled button without a handler does not count here.
    if (const auto* button = dynamic_cast<const Pressable*>(node)) return button->isEnabled() && button->hasHandler();
    if (!dynamic_cast<const engine::TableCell*>(node)) return false;
    for (const Node* above = node->parent(); above; above = above->parent()) {
        // The nearest table view above the cell decides; one further out is not asked.
        if (const auto* table = dynamic_cast<const VQUi::CVQTableView*>(above)) return table->hasCellDelegate();
    }
    return false;
}

// A node counts as inside itself. With a null ancestor the answer is false.
bool IsInside(const Node* node, const Node* ancestor) {
    while (node && node != ancestor) node = node->parent();
    return node != nullptr;
}

// What can be seen of the node, within the lists and other clips around it.
Rect ShownPart(const Node& node) {
    Rect shown = node.worldBox();
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (const std::optional<Rect> clip = above->clipRect()) shown = shown.intersection(*clip);
    }
    return shown;
}

std::string NameOf(const Node& control, const std::vector<engine::Label*>& labels) {
    const auto inside = std::ranges::find_if(labels, [&](const engine::Label* label) {
        return !label->text().empty() && IsInside(label, &control) && label->isShown();
    });
    return inside != labels.end() ? std::string((*inside)->text()) : fmt::format("tag {}", control.tag());
}

}  // namespace

// --- Looking ---

std::optional<Newcomer::Move> Newcomer::NextMove() {
    // Only an unbroken quiet stretch counts as rest: a box, a guide target or the chess screen
    // sets it back to zero, even when none of them asks for a move yet. A screen that stays so for
    // over 300 seconds of game time ends in the exception, which lists the texts shown.
    for (float waited = 0, rested = 0; rested < kRestSeconds; waited += kGlanceSeconds) {
        if (waited > kLongestWait) throw std::runtime_error(fmt::format("stuck: {}", fmt::join(ShownTexts(), " | ")));
        Glance();
        VQBox::CVQBox* box = TopBox();
        const Node* target = GuideTarget();
        if (const std::optional<Move> move = AskedMove(box, target)) return move;
        rested = box || target || Screen() == ES_CHESS_GAME ? 0 : rested + kGlanceSeconds;
    }
    return std::nullopt;
}

std::optional<Newcomer::Move> Newcomer::AskedMove(VQBox::CVQBox* box, const Node* target) {
    // The order of these checks matters. Dialogues and card animations are tapped through even
    // while the guide has a target, and a target outranks everything below, even when it is not
    // ready and the answer is to wait.
    if (box && box->GetType() == EBOX_TYPE::kNpcDialog) return Move::kListen;
    if (box && box->GetType() == EBOX_TYPE::kGetCardAnim) return Move::kAdmire;
    if (target) {
        // While an effect plays, an overlay's target is switched off, or is nothing or the whole screen.
        const float width = target->worldBox().size.width;
        const bool points = IsControl(target) && width > 0 && width < options.frame_size.width;
        return points ? std::optional(Move::kFollow) : std::nullopt;
    }
    // A fight whose result is shown falls through and is closed like any other box.
    if (const auto* fight = dynamic_cast<VQScene::CSceneFight*>(box); fight && !fight->IsResultShown()) {
        return fight->AwaitsPlayer() && !fight->IsAuto() ? std::optional(Move::kFight) : std::nullopt;
    }
    if (box) return WayOut(box) ? std::optional(Move::kCloseBox) : std::nullopt;
    if (Screen() != ES_CHESS_GAME) return std::nullopt;
    if (Shows(kTryChess)) return Move::kLeaveLesson;
    return BestMove(ShownBoard()) ? std::optional(Move::kPlayChess) : std::nullopt;
}

// Every box has its way out on the left, if it has more than one button.
Node* Newcomer::WayOut(const Node* box) {
    std::vector<Pressable*> buttons = NodesOf<Pressable>(box);
    std::erase_if(buttons, [](const Pressable* button) { return !button->isShown() || !button->hasHandler(); });
    std::ranges::stable_sort(buttons, {}, [](const Node* button) { return button->worldBox().center().x; });
    // The buttons are sorted from left to right, so this is the leftmost one that can be tapped
    // now. Null means none can be yet, and AskedMove then waits.
    const auto found = std::ranges::find_if(buttons, [this](Node* button) { return CanTap(button); });
    return found == buttons.end() ? nullptr : *found;
}

// Controls that lie mostly inside the highlight fill a good part of it.
bool Newcomer::IsOverControls(const Node& highlight) const {
    constexpr float kMostly = 0.6f;
    constexpr float kGoodPart = 0.4f;
    float filled = 0;
    for (const Node* node : NodesOf<Node>(TopBox())) {
        // Nodes that share the highlight's parent are skipped, so that the highlight cannot vouch
        // for itself.
        if (!IsControl(node) || !node->isShown() || node->parent() == highlight.parent()) continue;
        const float shared = SharedArea(node->worldBox(), highlight.worldBox());
        // A control of 100 by 50 with 4000 of its 5000 inside passes the bound of 3000 and adds
        // 4000. That is enough for a highlight of 8000, which needs 3200.
        if (shared >= kMostly * AreaOf(node->worldBox())) filled += shared;
    }
    return filled >= kGoodPart * AreaOf(highlight.worldBox());
}

std::vector<std::string> Newcomer::ControlsUnderTheWayOut() const {
    std::vector<std::string> found;
    const std::vector<engine::Label*> labels = NodesOf<engine::Label>();
    for (const engine::Label* caption : labels) {
        if (caption->text() != kSkip || !caption->isShown()) continue;
        // The caption sits in its button, and the button in the overlay, so two steps up lead to
        // the overlay whose own nodes are left out below.
        const Node* overlay = caption->parent()->parent();
        const Rect way_out = caption->parent()->worldBox();
        // A box takes every touch, so only its own controls lie within reach.
        const Node* within = TopBox() && IsInside(overlay, TopBox()) ? TopBox() : nullptr;
        for (const Node* node : NodesOf<Node>(within)) {
            if (!TakesTouch(node) || !node->isShown() || IsInside(node, overlay)) continue;
            // Only the unclipped part counts, so a row scrolled out of its list is not reported
            // although its box may overlap.
            if (AreaOf(ShownPart(*node).intersection(way_out)) > 0) found.push_back(NameOf(*node, labels));
        }
    }
    return found;
}

// --- Acting ---

void Newcomer::Glance() {
    Step(kGlanceSeconds);
}

void Newcomer::Press(Node* button) {
    // Null is expected here, since WayOut and GuideTarget may find nothing by the time of the
    // press.
    if (!button || !CanTap(button)) throw std::runtime_error(fmt::format("no way on at task {}", GetTaskId()));
    Touch(button->worldBox().center());
    Settle();
}

void Newcomer::Make(Move move) {
    // These two glances let 0.8 seconds pass after the move was chosen, so each case below looks
    // up its box or target afresh.
    Glance();
    Glance();
    switch (move) {
        case Move::kFollow: {
            ASSERT_TRUE(GuideTarget());
            // A pointer may come before the row that it points at has moved in under it.
            for (float waited = 0; waited < kRestSeconds && GuideTarget() && !IsOverControls(*GuideTarget());
                 waited += kGlanceSeconds)
                Glance();
            // The pointer may have gone during the wait, and the next line dereferences it.
            ASSERT_TRUE(GuideTarget());
            EXPECT_TRUE(IsOverControls(*GuideTarget())) << "the guide points at no control at task " << GetTaskId();
            const std::vector<std::string> covered = ControlsUnderTheWayOut();
            EXPECT_TRUE(covered.empty()) << "at task " << GetTaskId() << " the way out covers "
                                         << fmt::format("{}", fmt::join(covered, ", "));
            return Press(GuideTarget());
        }
        case Move::kListen:
        case Move::kAdmire: {
            const engine::Weak<Node> box = TopBox();
            // The weak handle keeps the taps to this one box. After 40 taps the loop gives up
            // without an error, and the next NextMove judges what is left.
            for (int taps = 0; taps < kMostTaps && box && box->parent(); ++taps) {
                Glance();
                Touch(kAnywhere);
            }
            return Settle();
        }
        case Move::kCloseBox:
            return Press(WayOut(TopBox()));
        case Move::kFight:
            // Once the fight runs by itself, AskedMove asks for nothing more until the result is
            // shown.
            return Tap("自动");
        case Move::kLeaveLesson:
            return Tap(kTryChess);
        case Move::kPlayChess:
            return PlayChess(*this);
    }
}

void Newcomer::FollowGuide(std::optional<int> task, const std::function<void()>& before_each_move) {
    for (int moves = 0; const std::optional<Move> move = NextMove(); ++moves) {
        // The task alone does not end the loop: the guide must also be pointing, so a dialogue
        // that opens at that task is still played. An empty `task` equals no id.
        if (move == Move::kFollow && GetTaskId() == task) return;
        // Eighty moves may be made in one call; being asked for another one throws.
        if (moves == kMostMoves) throw std::runtime_error(fmt::format("the guide circles at task {}", GetTaskId()));
        if (before_each_move) before_each_move();
        Make(*move);
    }
}

void Newcomer::GoHome() {
    Wait(kReadingSeconds);
    Node* settings = FindText("设置", FrameRoot());
    ASSERT_TRUE(settings) << "the bottom bar is hidden";
    // A last effect may still hold the screen.
    WaitUntil([&] { return CanTap(settings->parent()); }, kRestSeconds);
    Press(settings->parent());
    Tap("首页", FrameRoot());
    EXPECT_EQ(Screen(), ES_MAIN);
}

}  // namespace test
