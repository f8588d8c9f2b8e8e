// Looking at the screen and touching it.
#include <ranges>

#include <fmt/ranges.h>

#include "engine/director.h"
#include "engine/edit_box.h"
#include "scenes/core/scene_main_base.h"
#include "scenes/core/scene_manager.h"
#include "support/game.h"

namespace test {

using engine::Node;
using engine::Point;
using engine::Pressable;

namespace {

namespace tag {
constexpr int kMessagePanel = 600;
constexpr int kMenu = 100;
constexpr int kOk = 1000;
constexpr int kCancel = 1001;
}  // namespace tag

// All touches share this finger, so each `began` has to be followed by `ended` or `cancelled`
// before the next one.
constexpr int kFinger = 1;
constexpr int kGuideTargetPriority = -10000;

engine::TouchDispatcher& Touches() {
    return engine::director().touches();
}

// Puts a parent before its children and keeps the order of siblings. `LastShown` relies on this to
// find what is drawn on top. The node that the walk starts from is left out.
void Collect(const Node& parent, std::vector<Node*>& nodes) {
    for (Node* child : parent.children()) {
        nodes.push_back(child);
        Collect(*child, nodes);
    }
}

// A node counts as inside itself. The climb ends at null when the ancestor is not met.
bool IsInside(const Node* node, const Node* ancestor) {
    while (node && node != ancestor) node = node->parent();
    return node != nullptr;
}

// The last of the nodes that is shown and passes the test.
template <class T, class Test>
T* LastShown(const std::vector<T*>& nodes, Test test) {
    const auto found =
        std::find_if(nodes.rbegin(), nodes.rend(), [&](T* node) { return node->isShown() && test(*node); });
    return found == nodes.rend() ? nullptr : *found;
}

// A button without a handler takes a touch and does nothing with it, which shields what lies
// beneath. Other layers that claim touches, such as a list around the target, do not count.
bool IsBlocker(const engine::Layer* layer) {
    const auto* button = dynamic_cast<const Pressable*>(layer);
    return button && !button->hasHandler();
}

std::string NameOf(Path path) {
    return fmt::format("{{{}}}", fmt::join(path, ", "));
}

}  // namespace

// --- Looking ---

Game::ESTATUS Game::Screen() const {
    const VQScene::CSceneBase* screen = GetScene().GetCurrScene();
    return screen ? screen->GetStatus() : ES_NULL;
}

Node* Game::ScreenRoot() const {
    for (Node* child : GetScene().children()) {
        // The in-game frame may be a child of the scene with timelines as well, so it is passed
        // over by identity.
        if (child->timelines() && child != FrameRoot()) return child;
    }
    return nullptr;
}

Node* Game::FrameRoot() const {
    const auto* screen = dynamic_cast<VQScene::CSceneMainBase*>(GetScene().GetCurrScene());
    return screen ? screen->FrameRoot() : nullptr;
}

VQBox::CVQBox* Game::TopBox() const {
    return LastShown(NodesOf<VQBox::CVQBox>(), [](const Node&) { return true; });
}

std::vector<Node*> Game::AllNodes(const Node* within) const {
    std::vector<Node*> nodes;
    Collect(within ? *within : GetScene(), nodes);
    return nodes;
}

std::vector<Node*> Game::Matches(Path path, const Node* within) const {
    std::vector<Node*> matches;
    for (Node* node : AllNodes(within)) {
        // The path needs at least one tag, as the first is read unchecked.
        if (node->tag() != *path.begin()) continue;
        // Once a step finds no child, `node` stays null for the rest of the path, and the
        // candidate is dropped.
        for (int tag : path | std::views::drop(1)) node = node ? node->childByTag(tag) : nullptr;
        if (node) matches.push_back(node);
    }
    return matches;
}

Node* Game::Find(Path path, const Node* within) const {
    // From a given node, the path that starts right below it is the one meant.
    const Node* direct = within;
    // Stays null without `within`, and then equals none of the matches. A direct hit is returned
    // even when it is hidden or when another match is drawn later.
    for (int tag : path) direct = direct ? direct->childByTag(tag) : nullptr;
    const std::vector<Node*> matches = Matches(path, within);
    if (const auto found = std::ranges::find(matches, direct); found != matches.end()) return *found;

    Node* shown = LastShown(matches, [](const Node&) { return true; });
    // Falls back to a hidden match, so that callers can tell a hidden node from a missing one.
    return shown || matches.empty() ? shown : matches.back();
}

std::vector<Node*> Game::FindAll(Path path, const Node* within) const {
    std::vector<Node*> matches = Matches(path, within);
    std::erase_if(matches, [](const Node* node) { return !node->isShown(); });
    // Y grows upwards, so its negative puts higher rows first, and x orders a row. Centers at
    // (300, 500), (100, 500) and (200, 700) come out as (200, 700), (100, 500), (300, 500).
    std::ranges::stable_sort(matches, {}, [](const Node* node) {
        const Point center = node->worldBox().center();
        return std::pair(-center.y, center.x);
    });
    return matches;
}

Node* Game::FindText(std::string_view text, const Node* within) const {
    using engine::TextNode;
    const std::vector<TextNode*> labels = NodesOf<TextNode>(within);
    // An exact match wins wherever it is drawn: "10" finds the label "10" even if "100" lies above
    // it.
    if (Node* exact = LastShown(labels, [&](const TextNode& label) { return label.text() == text; })) return exact;
    return LastShown(labels, [&](const TextNode& label) { return label.text().find(text) != std::string::npos; });
}

Node& Game::Require(Path path, const Node* within) const {
    Node* node = Find(path, within);
    if (!node) Fail("there is no " + NameOf(path));
    return *node;
}

bool Game::IsShown(Path path, const Node* within) const {
    return Require(path, within).isShown();
}

bool Game::IsEnabled(Path path, const Node* within) const {
    const auto* button = dynamic_cast<Pressable*>(&Require(path, within));
    if (!button) Fail(NameOf(path) + " is no button");
    return button->isEnabled();
}

std::string Game::TextOf(Path path, const Node* within) const {
    Node* node = &Require(path, within);
    // A button is asked last, and answers with its title. `Fail` does not return, so the function
    // needs no value after it.
    if (const auto* label = dynamic_cast<engine::TextNode*>(node)) return label->text();
    if (const auto* box = dynamic_cast<engine::EditBox*>(node)) return box->text();
    if (auto* button = dynamic_cast<Pressable*>(node)) return button->title()->text();
    Fail(NameOf(path) + " has no text");
}

std::vector<std::string> Game::ShownTexts(const Node* within) const {
    std::vector<std::string> texts;
    for (const engine::TextNode* label : NodesOf<engine::TextNode>(within)) {
        if (label->isShown() && !label->text().empty()) texts.push_back(label->text());
    }
    return texts;
}

Node* Game::GuideTarget() const {
    // Recognises the guide's button by its touch priority alone; the last shown one at or below
    // the limit is taken.
    return LastShown(NodesOf<engine::Button>(),
                     [](const engine::Button& button) { return button.touchPriority() <= kGuideTargetPriority; });
}

// --- Touching ---

void Game::Press(Node& node, std::string_view name) {
    // Everything that can be told without touching is checked first, so that the error names the
    // real cause and nothing has been pressed yet.
    if (!node.isShown()) Fail(fmt::format("{} is hidden", name));
    const engine::Touch touch{kFinger, node.worldBox().center()};
    if (!engine::Rect({}, engine::director().designSize()).contains(touch.location)) {
        Fail(fmt::format("{} is off the screen", name));
    }
    const auto* button = dynamic_cast<Pressable*>(&node);
    if (button && !button->isEnabled()) Fail(fmt::format("{} is disabled", name));
    if (button && !button->hasHandler()) Fail(fmt::format("{} has no handler", name));
    // A button behind a box is found out by the touch below. Any other node has no pressed state
    // to ask, so its place in the tree decides.
    if (!button && TopBox() && !IsInside(&node, TopBox())) Fail(fmt::format("{} lies behind a box", name));

    Touches().began(touch);
    const std::vector<engine::Layer*> claimants = Touches().claimants(kFinger);
    // After `began` a button must itself be pressed, or something else took the touch. For other
    // nodes it is enough that no button without a handler claimed it.
    if (button ? !button->isPressed() : std::ranges::any_of(claimants, IsBlocker)) {
        // Cancelling lifts the finger without a press, so a failed tap leaves nothing held down.
        Touches().cancelled(touch);
        Fail(fmt::format("{} is covered", name));
    }
    Touches().ended(touch);
    Settle();
}

void Game::Tap(Path path, const Node* within) {
    // The wait plays frames that may destroy the node, so it is held weakly and the path is looked
    // up only afterwards.
    const engine::Weak<const Node> scope = within;
    Wait(kReadingSeconds);
    if (within && !scope) Fail("the node that held " + NameOf(path) + " is gone");
    Press(Require(path, scope), NameOf(path));
}

void Game::Tap(std::string_view text, const Node* within) {
    const engine::Weak<const Node> scope = within;
    Wait(kReadingSeconds);
    // A scope that has gone must not reach `FindText` as null, which would search the whole screen
    // instead.
    Node* label = within && !scope ? nullptr : FindText(text, scope);
    if (!label) Fail(fmt::format("nothing reads \"{}\"", text));

    // A caption stands for the button that it belongs to.
    Node* target = label;
    while (target && !dynamic_cast<Pressable*>(target)) target = target->parent();
    // Text without a button around it is pressed at its own center, for handlers that are not
    // buttons.
    Press(target ? *target : *label, fmt::format("\"{}\"", text));
}

void Game::Tap(Node* node) {
    const engine::Weak<Node> target = node;
    Wait(kReadingSeconds);
    // Covers both a null argument and a node that was destroyed during the wait.
    if (!target) Fail("the node to tap is missing");
    Press(*target, fmt::format("the node with tag {}", target->tag()));
}

void Game::TapOk() {
    // Gives the box up to 36 frames to open. The search is then bound to the top box, as the same
    // tags may occur elsewhere.
    WaitUntil([this] { return TopBox<VQBox::CVQBoxMessage>(); }, kReadingSeconds);
    Tap({tag::kMessagePanel, tag::kMenu, tag::kOk}, TopBox());
}

void Game::TapCancel() {
    WaitUntil([this] { return TopBox<VQBox::CVQBoxMessage>(); }, kReadingSeconds);
    Tap({tag::kMessagePanel, tag::kMenu, tag::kCancel}, TopBox());
}

void Game::TapGuide() {
    Wait(kReadingSeconds);
    Node* target = GuideTarget();
    if (!target) Fail("the guide points at nothing");
    Press(*target, "the guide's target");
}

void Game::TapAt(Point point) {
    Wait(kReadingSeconds);
    Touch(point);
    Settle();
}

// Checks nothing and plays no frame between landing and lifting.
void Game::Touch(Point point) {
    Touches().began({kFinger, point});
    Touches().ended({kFinger, point});
}

bool Game::CanTap(Node* node) {
    const auto* button = dynamic_cast<Pressable*>(node);
    if (!button) Fail("there is no such button");
    const engine::Touch touch{kFinger, button->worldBox().center()};
    Touches().began(touch);
    const bool pressed = button->isPressed();
    // Cancelled rather than ended, so the handler does not run.
    Touches().cancelled(touch);
    return pressed;
}

void Game::Drag(Point from, Point distance, float seconds) {
    Wait(kReadingSeconds);
    Touches().began({kFinger, from});
    // At least one frame, so even a drag of 0 seconds moves the finger before lifting it.
    const int frames = std::max(1, static_cast<int>(seconds / kFrameSeconds));
    for (int frame = 1; frame <= frames; ++frame) {
        // Each position is worked out from the start, not added to the last: over 4 frames a
        // distance of 100 gives 25, 50, 75 and 100. The last move is thus where the finger lifts.
        Touches().moved({kFinger, from + distance * (static_cast<float>(frame) / static_cast<float>(frames))});
        Step();
    }
    Touches().ended({kFinger, from + distance});
    Settle();
}

void Game::Type(Path path, std::string_view text, const Node* within) {
    Tap(path, within);
    // Taken from the focus and not from the path, which proves that the tap really opened the
    // editing.
    engine::EditBox* box = engine::director().textFocus();
    if (!box) Fail(NameOf(path) + " takes no typing");
    while (!box->text().empty()) box->deleteBackward();
    // The old text was deleted first because inserting adds to what is there.
    box->insert(text);
    box->endEditing();
    Settle();
}

void Game::PressBack() {
    Touches().backKey();
    Settle();
}

}  // namespace test
