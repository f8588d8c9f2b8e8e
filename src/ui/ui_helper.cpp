// Layouts, controls, labels, geometry and colour. Pictures and frame animations are in ui_helper_pictures.cpp.
#include "ui/ui_helper.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/vq_public.h"
#include "engine/assets.h"
#include "engine/director.h"
#include "engine/edit_box.h"
#include "engine/layout.h"
#include "engine/scroll_view.h"
#include "lib/utf8.h"

namespace VQUi {

using engine::Handler;
using engine::Node;
using engine::Point;
using engine::Size;

namespace {

constexpr std::string_view kResourceRoot = "data/scene/";
constexpr std::string_view kInvalidTextMark = "??";

// Appends the separator after every character, the last one too: "ab" with '-' gives "a-b-". Stops
// at the first malformed byte and returns what came before it, marked as not valid.
CUiHelper::CopiedText CopyCharacters(std::string_view text, std::string_view separator) {
    CUiHelper::CopiedText copy;
    while (!text.empty()) {
        const std::string_view rest = text;
        const bool replaced = VQLib::TakeCharacter(text) == VQLib::kReplacementCharacter;
        const size_t length = rest.size() - text.size();
        // U+FFFD written in the text itself takes three bytes in UTF-8 and is kept; a replacement
        // that used up a single byte stands for a malformed one.
        if (replaced && length == 1) return {copy.text, false};
        copy.text.append(rest.substr(0, length)).append(separator);
    }
    return copy;
}

}  // namespace

// Layouts

Node* CUiHelper::GetLYOINode(std::string_view name) {
    return engine::loadLayout(fmt::format("data/scene/lyoResources/{}/{}.lyoi", CVQPublic::GetLYOI(), name),
                              kResourceRoot);
}

CUiHelper::Layout CUiHelper::GetLYOINodeEx(std::string_view name) {
    Node* root = GetLYOINode(name);
    return {root, root ? root->timelines() : nullptr};
}

Size CUiHelper::GetLYOISize(std::string_view name) {
    const Node* root = GetLYOINode(name);
    return root ? root->contentSize() : Size{};
}

void CUiHelper::ReportMissingChild(const Node& parent, int tag) {
    std::string path = std::to_string(tag);
    // Climbs to the layout's root, known by its timelines, whose own tag is left out: a missing
    // 1000 in a menu 100 right under the root is reported as "100/1000".
    for (const Node* node = &parent; node && !node->timelines(); node = node->parent()) {
        path = fmt::format("{}/{}", node->tag(), path);
    }
    engine::reportMissing("tag", path);
}

engine::ScrollView* CUiHelper::InitScrollView(Node* parent, int tag) {
    return Child<engine::ScrollView>(parent, tag);
}

engine::EditBox* CUiHelper::InitEditBox(Node* parent, int tag) {
    Node* placeholder = Child(parent, tag);
    if (!placeholder) return nullptr;
    const Point position = placeholder->position();
    const Point anchor = placeholder->anchor();
    const int z_order = placeholder->zOrder();
    placeholder->removeFromParent(false);

    auto* box = engine::make<engine::EditBox>(placeholder->contentSize(), placeholder);
    box->setAnchor(anchor);
    box->setPosition(position);
    parent->addChild(box, z_order, tag);
    return box;
}

// Any child

void CUiHelper::VisableNode(Node* parent, int tag, bool visible) {
    if (Node* child = Child(parent, tag)) child->setVisible(visible);
}

bool CUiHelper::IsVisableNode(Node* parent, int tag) {
    const Node* child = Child(parent, tag);
    return child && child->isVisible();
}

Point CUiHelper::GetNodePosition(Node* parent, int tag) {
    const Node* child = Child(parent, tag);
    return child ? child->position() : Point{};
}

void CUiHelper::SetNodePosition(Node* parent, int tag, Point position) {
    if (Node* child = Child(parent, tag)) child->setPosition(position);
}

void CUiHelper::SetUserData(Node* parent, int tag, int data) {
    if (Node* child = Child(parent, tag)) child->setUserData(data);
}

int CUiHelper::GetUserData(Node* parent, int tag) {
    const Node* child = Child(parent, tag);
    // A missing child gives 0, which a caller cannot tell from a stored 0.
    return child ? child->userData() : 0;
}

// Controls and labels

engine::Button* CUiHelper::InitButton(Node* parent, int tag, Handler handler) {
    auto* button = Child<engine::Button>(parent, tag);
    if (button) button->setHandler(std::move(handler));
    return button;
}

void CUiHelper::InitButtonEx(Node* parent, int tag, Handler handler) {
    InitButton(parent, tag, std::move(handler));
}

engine::MenuItem* CUiHelper::InitMenuItemEx(Node* menu, int tag, Handler handler) {
    auto* item = Child<engine::MenuItem>(menu, tag);
    if (item) item->setHandler(std::move(handler));
    return item;
}

void CUiHelper::EnableButton(Node* parent, int tag, bool enabled) {
    if (auto* button = Child<engine::Button>(parent, tag)) button->setEnabled(enabled);
}

void CUiHelper::EnableMenuItem(Node* menu, int tag, bool enabled) {
    if (auto* item = Child<engine::MenuItem>(menu, tag)) item->setEnabled(enabled);
}

void CUiHelper::SetButtonString(std::string_view text, engine::Pressable* button) {
    if (button) button->setTitle(text);
}

void CUiHelper::SetButtonStringEx(Node* parent, int tag, std::string_view text) {
    SetButtonString(text, Child<engine::Pressable>(parent, tag));
}

void CUiHelper::SetLabelString(Node* parent, int tag, std::string_view text) {
    if (auto* label = Child<engine::TextNode>(parent, tag)) label->setText(text);
}

void CUiHelper::SetLabelNumber(Node* parent, int tag, int64_t number) {
    SetLabelString(parent, tag, std::to_string(number));
}

bool CUiHelper::SetScrollContent(engine::ScrollView* view, Node* content) {
    if (!view || !content) return false;
    content->setAnchor({});
    content->setPosition({});
    view->container()->addChild(content);
    view->container()->setContentSize(content->contentSize());
    // The container must have the content's size by now, as the least offset is worked out from
    // it. A view 300 high with content 500 high has a least y of -200, and that offset brings the
    // content's top to the view's top.
    const Point least = view->minContainerOffset();
    view->setContentOffset({0, least.y});
    return least.x < 0 || least.y < 0;
}

void CUiHelper::SetStar(Node* parent, int first, int last, int n) {
    // Shows the first n: with tags 200 to 205 and n = 3, 200 to 202 show; 0 hides all.
    for (int tag = first; tag <= last; ++tag) VisableNode(parent, tag, tag - first < n);
}

void CUiHelper::SetColor(Node* parent, int first, int last, int n) {
    // Shows just the n-th, counted from 1: with tags 300 to 304, n = 3 leaves 302 alone visible,
    // and 0 or 6 hides all.
    for (int tag = first; tag <= last; ++tag) VisableNode(parent, tag, tag - first + 1 == n);
}

engine::ProgressTimer* CUiHelper::InitProgressBar(engine::Sprite* sprite) {
    // Grows from the left edge and in width only: the midpoint's x is 0 and the rate has no y.
    return InitProgressBarEx(sprite, engine::ProgressTimer::Type::kBar, {0, 1}, {1, 0});
}

engine::ProgressTimer* CUiHelper::InitProgressBarEx(engine::Sprite* sprite, engine::ProgressTimer::Type type,
                                                    Point midpoint, Point rate) {
    if (!sprite) return nullptr;
    auto* timer = engine::make<engine::ProgressTimer>(*sprite);
    timer->setPosition(sprite->position());
    timer->setAnchor(sprite->anchor());
    timer->setScale(sprite->scaleX(), sprite->scaleY());
    timer->setType(type);
    timer->setMidpoint(midpoint);
    timer->setBarChangeRate(rate);
    // From here on the timer stands in the tree under the sprite's tag, and the sprite is out of
    // it. A sprite without a parent leaves the timer without one too.
    TakePlace(*sprite, *timer);
    return timer;
}

void CUiHelper::TakePlace(Node& old_node, Node& new_node) {
    Node* parent = old_node.parent();
    if (!parent) return;
    // A new child is drawn last among its equals, so those that were drawn over the old one are added again.
    const std::vector<Node*> siblings = parent->children();
    // `siblings` is a copy, since this changes the parent's own list.
    old_node.removeFromParent();
    parent->addChild(&new_node, old_node.zOrder(), old_node.tag());
    // Setting the same z order again puts a sibling last among its equals. From A, old, B, C the
    // new node first makes A, B, C, new; moving B and then C gives A, new, B, C. Siblings of
    // another z order need no change.
    for (auto later = std::ranges::find(siblings, &old_node) + 1; later != siblings.end(); ++later) {
        if ((*later)->zOrder() == old_node.zOrder()) (*later)->setZOrder(old_node.zOrder());
    }
}

// Text

CUiHelper::CopiedText CUiHelper::InsertChar(std::string_view text, char separator) {
    return CopyCharacters(text, {&separator, 1});
}

CUiHelper::CopiedText CUiHelper::CheckStringCode(std::string_view text, bool mark) {
    CopiedText copy = CopyCharacters(text, {});
    if (mark && !copy.valid) copy.text += kInvalidTextMark;
    return copy;
}

// Geometry

Point CUiHelper::GetNodeWorldPos(const Node* node) {
    Point position;
    // Adds up positions alone: scale, rotation and anchors of the ancestors do not enter.
    for (; node; node = node->parent()) position += node->position();
    return position;
}

Point CUiHelper::GetNodeWorldCenterPos(const Node* node) {
    if (!node || node->ignoresAnchor()) return GetNodeWorldPos(node);
    // Back from the anchor to the corner, then on to the middle: a node of 40 by 20 at {100, 50}
    // with anchor {0, 0} gives {120, 60}.
    return GetNodeWorldPos(node) - node->anchorInPoints() + node->contentSize().center();
}

bool CUiHelper::IsNodeInScreen(const Node* node) {
    if (!node) return false;
    const Size size{node->contentSize().width * node->scaleX(), node->contentSize().height * node->scaleY()};
    const Point anchor = node->ignoresAnchor() ? Point{} : node->anchor();
    // The size includes the node's own scale: 100 by 50 at scale 2, centred on {0, 0}, has its
    // corner at {-100, -50} and still counts as on screen, because a part of it is.
    const Point corner = GetNodeWorldPos(node) - Point{anchor.x * size.width, anchor.y * size.height};
    return engine::Rect{corner, size}.intersects({{}, engine::director().designSize()});
}

Point CUiHelper::GetScreenCenter() {
    return engine::director().designSize().center();
}

// Colour

std::vector<Node*> CUiHelper::ColorCarriers(Node* node) {
    if (!node) return {};
    // Nothing below a carrier is searched, so its children get no colour or action of their own.
    if (node->carriesColor()) return {node};
    std::vector<Node*> carriers;
    for (Node* child : node->children()) std::ranges::copy(ColorCarriers(child), std::back_inserter(carriers));
    return carriers;
}

void CUiHelper::SetNodeTint(Node* node, engine::Color color) {
    for (Node* carrier : ColorCarriers(node)) carrier->setColor(color);
}

void CUiHelper::SetNodeGray(Node* node, bool grey) {
    if (!node) return;
    // Ungreying takes the shader off each node, even one that was there before the grey; the
    // overload with `saved` brings such shaders back.
    node->setShader(grey ? engine::director().assets().greyShader() : nullptr);
    for (Node* child : node->children()) SetNodeGray(child, grey);
}

void CUiHelper::SetNodeGray(Node* node, SavedShaders& saved, bool grey) {
    if (!node) return;
    // Entries whose node has died go before `entry` is looked up, since erasing would invalidate
    // it.
    std::erase_if(saved, [](const auto& entry) { return !entry.first; });
    const auto entry = std::ranges::find(saved, node, [](const auto& candidate) { return candidate.first.get(); });
    if (grey) {
        // Saved once: greying a grey node again must not store the grey shader as its own.
        if (entry == saved.end()) saved.emplace_back(node, node->shader());
        node->setShader(engine::director().assets().greyShader());
    } else if (entry != saved.end()) {
        // Forgotten once restored, so that the next greying saves the shader of that time. A node
        // without an entry keeps the shader it has.
        node->setShader(entry->second);
        saved.erase(entry);
    }
    for (Node* child : node->children()) SetNodeGray(child, saved, grey);
}

}  // namespace VQUi
