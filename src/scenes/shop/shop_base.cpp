/*
 * Builds the shop layout and moves its parts in and out. Enter places the list, and derived
 * screens then call SlideIn and SlideOut, which gather a move for the panel and each shown row and
 * pass them to RunSlide. The state in slide_ is set there and goes back to none in the end
 * callbacks; the back button works only in that state. Messages about items redraw the rows in
 * use.
 */
#include "scenes/shop/shop_base.h"

#include "data/data_manager.h"
#include "data/shop_tables.h"

namespace VQScene {

using engine::Node;
using engine::Point;
namespace act = engine::act;

namespace {

namespace tag {
constexpr int kList = 600;
constexpr int kBackPanel = 601;
constexpr int kMenu = 100;  // In the panel.
constexpr int kBack = 1000;
}  // namespace tag

constexpr int kGuideLevel = 4;
constexpr int kGuidedRow = 1;
constexpr float kStepSeconds = 0.1f;

// Puts the node `distance` to the right of its place, and gives the move back.
engine::ActionPtr MoveIn(Node* node, float distance, int steps) {
    if (!node) return nullptr;
    const Point place = node->position();
    node->setPosition(place + Point{distance, 0});
    return act::on(node, act::moveTo(kStepSeconds * static_cast<float>(steps), place));
}

// Moves by a distance rather than to a place, so it can start from wherever a slide in that was
// cut short has left the node.
engine::ActionPtr MoveOut(Node* node, float distance, int steps) {
    return act::on(node, act::moveBy(kStepSeconds * static_cast<float>(steps), {distance, 0}));
}

}  // namespace

int CSceneShopBase::Enter(const EnterData& data) {
    CSceneMainBase::Enter(data);
    slide_ = Slide::kNone;
    root_ = AddLayout("shopLayerNew");
    VisableNode(FrameRoot(), frame_tag::kShopGuide, false);
    OfferGuide();

    InitMenuItemEx(Child(BackPanel(), tag::kMenu), tag::kBack, [this] {
        if (slide_ == Slide::kNone) SlideOut();
    });
    SetOneTouchEnable(ES_SHOP_MAIN, false);

    // Needed before the table is placed and loaded, because cellSizeForTable answers with it.
    cell_size_ = GetLYOISize(kRowLayout);
    table_ = VQUi::PlaceTable(root_, tag::kList, this);
    table_->reloadData();
    return 1;
}

Node* CSceneShopBase::BackPanel() const {
    return Child(root_, tag::kBackPanel);
}

std::vector<int> CSceneShopBase::GoodsOfKind(int kind) {
    // These ids belong to the recharge table, so they must not be looked up among the items.
    if (kind == VQData::shop_kind::kRecharge) return GetData().recharges->GetItemId();
    return GetData().items->GetItemsByTypeId(kind);
}

VQData::Prices CSceneShopBase::GetFinialPrice(const VQData::ItemRow& goods) {
    // The result depends on today's purchases, so a price kept from before a purchase may be out
    // of date.
    return VQData::ShopPrices(goods, GetUserInfo().purchases_today);
}

void CSceneShopBase::RefreshRows() {
    if (table_) table_->updateUsedCell();
}

// --- The guide ---

void CSceneShopBase::OfferGuide() {
    // The guide's step is offered from level 4 on.
    if (GetUserInfo().level < kGuideLevel) return;
    ChangeTaskId(guide_task::kGoToShop, guide_task::kGoToRecruit);
    SetXSGuide(
        guide_task::kGoToRecruit, root_, [this] { FollowGuide(); }, [this] { EndGuide(root_); });
}

// Moves the task on and then acts as if the guided row, the second one, had been touched. Without
// that row the task still moves on.
void CSceneShopBase::FollowGuide() {
    VisableNode(root_, kFirstOverlay, false);
    ChangeTaskId(guide_task::kGoToRecruit, guide_task::kRecruit);
    if (engine::TableCell* cell = table_ ? table_->cellAtIndex(kGuidedRow) : nullptr) tableCellTouched(*table_, *cell);
}

// --- Sliding ---

// The layouts move inside their cells, which leaves the table free to scroll and reuse those meanwhile.
std::vector<Node*> CSceneShopBase::ShownRows() const {
    std::vector<Node*> rows;
    if (!table_) return rows;
    // Cells of another type than LayoutCell are left out and stay where they are.
    for (engine::TableCell* cell : table_->cellsInUse()) {
        if (const auto* row = dynamic_cast<VQUi::LayoutCell*>(cell)) rows.push_back(row->Root());
    }
    return rows;
}

// All moves start together and differ in length. With three rows the panel takes 0.4 s and the
// rows 0.3, 0.2 and 0.1 s, so the last row is in place first. The panel comes from the right, the
// rows from the left.
void CSceneShopBase::SlideIn() {
    const std::vector<Node*> rows = ShownRows();
    int steps = static_cast<int>(rows.size());
    engine::Actions moves;
    if (Node* panel = BackPanel()) moves.push_back(MoveIn(panel, panel->contentSize().width, steps + 1));
    for (Node* row : rows) moves.push_back(MoveIn(row, -cell_size_.width, steps--));
    RunSlide(Slide::kIn, std::move(moves), [this] { OnMoveInCallback(); });
}

// Here the times grow: the panel and the first row take 0.1 s, the third row 0.3 s.
void CSceneShopBase::SlideOut() {
    int steps = 1;
    engine::Actions moves;
    if (Node* panel = BackPanel()) moves.push_back(MoveOut(panel, panel->contentSize().width, steps));
    for (Node* row : ShownRows()) moves.push_back(MoveOut(row, -cell_size_.width, steps++));
    RunSlide(Slide::kOut, std::move(moves), [this] { OnMoveOutCallback(); });
}

// A row may be chosen before all have arrived, so a slide replaces the one under way.
void CSceneShopBase::RunSlide(Slide slide, engine::Actions moves, engine::Handler on_end) {
    if (!root_) return;
    slide_ = slide;
    // This also drops the end callback of the slide before, so only the latest slide reports its
    // end. The new callback waits for the longest move.
    root_->stopAllActions();
    root_->runAction(act::sequence({act::spawn(std::move(moves)), act::call(std::move(on_end))}));
}

// --- Messages ---

int CSceneShopBase::OnRecvGoldR(const VQMSG::MSG_GOLD_R& msg) {
    // Only a gain is animated, and only while the top bar is shown; spending just passes on to the
    // base class.
    if (msg.change > 0 && IsTopVisible()) ItemMoveAnim(ManagerLayer(), EOBJECT_SORTTYPE::kGold);
    return CSceneMainBase::OnRecvGoldR(msg);
}

// The rows tell how many are held, and whether a month or season card runs.
int CSceneShopBase::OnRecvItemUpdateR(const VQMSG::MSG_ITEM_UPDATE_R& msg) {
    CSceneMainBase::OnRecvItemUpdateR(msg);
    // Done after the base class has had the message, so the rows are drawn from the updated
    // record.
    if (msg.item.id != item_id::kEnergyGourd) RefreshRows();
    return 1;
}

}  // namespace VQScene
