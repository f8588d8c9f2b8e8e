/*
 * Serves a long row of chess levels with a small ring of reused item views. Init lays out one
 * section for each level, sizes the scroll container to hold them and creates just enough items to
 * cover the view. Update then runs every frame, works out which sections are in view and has Bind
 * refill an item when its level changes. The level id kept as a button's user data ties the two
 * together: it tells Update what an item shows and tells a tap what was picked.
 */
#include "scenes/chess/chess_level_strip.h"

#include "core/vq_public.h"
#include "data/chess_tables.h"
#include "data/data_manager.h"
#include "net/records.h"

namespace VQScene {
namespace {

namespace tag {
constexpr int kPlainFrame = 100;
constexpr int kSelectedFrame = 101;
constexpr int kPicture = 102;
constexpr int kLock = 103;
constexpr int kName = 200;
constexpr int kButton = 300;
}  // namespace tag

constexpr std::string_view kItemLayout = "dragonSelectItemLayer1";
constexpr float kLongestTap = 10;
constexpr int kUnbound = -1;

}  // namespace

// With a progress of 3, levels 1 to 4 are open. The sum is taken in 64 bits, so the largest int
// cannot overflow.
bool ChessLevelStrip::IsUnlocked(int level_id) {
    return int64_t{CVQPublic::GetUserInfo().chess_progress} + 1 >= level_id;
}

// The button callbacks hold `this` and a reference into `items_`. After this call the strip must
// stay where it is and `items_` must keep its size, or they would dangle.
void ChessLevelStrip::Init(engine::ScrollView* view, const std::function<void(int)>& on_pick) {
    *this = {};
    item_width_ = GetLYOISize(kItemLayout).width;
    if (!view || item_width_ < 1) return;
    view_ = view;
    // Before the items' buttons, which would swallow the drag.
    view->setTouchPriority(engine::Menu::kDefaultPriority - 1);

    for (const auto& [id, level] : CVQPublic::GetData().chess_levels->GetData()) {
        sections_.push_back({id, sections_.size() * item_width_});
    }
    const engine::Size size = view->contentSize();
    view->container()->setContentSize({std::max(size.width, sections_.size() * item_width_), size.height});

    // As many items as fit whole, plus two for those cut off at the edges. A view 480 wide with
    // items 100 wide gets 4 + 2 = 6.
    items_.resize(static_cast<size_t>(size.width / item_width_) + 2);
    for (_ITEMUIDATA& item : items_) {
        item.node = GetLYOINode(kItemLayout);
        view->container()->addChild(item.node);
        SetUserData(item.node, tag::kButton, kUnbound);
        item.button = InitButton(item.node, tag::kButton, [this, &item, on_pick] {
            // A press that has dragged the strip 10 units or more is a scroll, not a pick.
            if ((view_->contentOffset() - offset_before_press_).length() < kLongestTap)
                on_pick(item.button->userData());
        });
    }

    // From the third level on, the one that the player has come to is centred.
    constexpr int kFirstCentred = 2;
    if (sections_.empty()) return;
    const int64_t reached = std::clamp<int64_t>(CVQPublic::GetUserInfo().chess_progress, 0, sections_.size() - 1);
    // With a view 480 wide, items 100 wide and `reached` 4, the offset is 240 - 450 = -210, which
    // brings the middle of the fifth item to 240.
    if (reached >= kFirstCentred) view->setContentOffset({size.width / 2 - (reached + 0.5f) * item_width_, 0});
}

void ChessLevelStrip::Update(int selected_level_id) {
    if (!view_) return;
    const auto is_pressed = [](const _ITEMUIDATA& item) { return item.button && item.button->isPressed(); };
    // The offset freezes while a button is down, so the tap callback can measure how far the strip
    // moved since the press.
    if (std::ranges::none_of(items_, is_pressed)) offset_before_press_ = view_->contentOffset();

    // A level keeps its item for as long as it is in view.
    const auto first = static_cast<size_t>(-view_->contentOffset().x / item_width_);
    for (size_t index = first; index < first + items_.size(); ++index) {
        // With 6 items and `first` 2, sections 2 to 7 are served, and section 7 takes item 1.
        const _ITEMUIDATA& item = items_[index % items_.size()];
        if (!item.button) continue;
        item.node->setVisible(index < sections_.size());
        if (index >= sections_.size()) continue;

        const _SECTIONDATA& section = sections_[index];
        // New items carry `kUnbound`, which differs from the level ids, so their first pass fills
        // them.
        if (item.button->userData() != section.level_id) Bind(item, section);
        VisableNode(item.node, tag::kSelectedFrame, section.level_id == selected_level_id);
        VisableNode(item.node, tag::kPlainFrame, section.level_id != selected_level_id);
    }
}

void ChessLevelStrip::Bind(const _ITEMUIDATA& item, const _SECTIONDATA& section) {
    const VQData::ChessLevelRow* level = CVQPublic::GetData().chess_levels->GetData(section.level_id);
    if (!level) return;
    item.node->setPosition({section.x, 0});
    item.button->setUserData(level->id);
    SetLabelString(item.node, tag::kName, level->name);
    VisableNode(item.node, tag::kLock, !IsUnlocked(level->id));
    const std::string frame = VQLib::Format("%d.png", level->picture);
    SetNodeGray(SetSprite(item.node, tag::kPicture, GetSpriteByPlist("data/scene/lyoResources/chess.plist", frame)),
                !IsUnlocked(level->id));
}

void ChessLevelStrip::SetTouchEnabled(bool enabled) {
    if (view_) view_->setTouchEnabled(enabled);
}

}  // namespace VQScene
