/*
 * Lists the goods that have a price in arena points and buys them on request. The table's count
 * fills goods_, and the rows, the buttons and the purchase all find their goods there by row
 * index. CanAfford decides both how a row looks and whether a purchase is sent. The answer comes
 * back in two handlers, one for the result and one for the goods gained.
 */
#include "scenes/arena/exchange.h"

#include "core/guide_task.h"
#include "data/data_manager.h"
#include "data/item_ids.h"
#include "data/item_tables.h"
#include "state/player.h"
#include "ui/reward_slot.h"

namespace VQScene {

using namespace VQMSG;
using engine::Node;

namespace {

namespace tag {
constexpr int kRefresh = 150;
constexpr int kOwnPoints = 450;

// In a row.
constexpr int kExchange = 100;
constexpr int kCaption = 202;
constexpr int kName = 400;
constexpr int kPrice = 401;
constexpr int kDescription = 402;
constexpr int kIcon = 600;
constexpr int kShine = 601;
}  // namespace tag

constexpr int kLastArenaGuideStep = 6;

}  // namespace

int CSceneAthleticsJhpwDuihuan::Enter(const EnterData& data) {
    CSceneAthleticsJhpwBase::Enter(data);
    // Without a root there is nothing to build on, so the screen stops here but still reports 1.
    if (!Root()) return 1;
    purse_ = GetLYOINode("athleticsExchangeLayer");
    Root()->addChild(purse_);
    // This screen shows the purse in place of the standing that the shared frame brings.
    Root()->removeChildByTag(arena_tag::kStanding);
    InitButton(purse_, tag::kRefresh, [this] { OnClickedBtnShuaxin(); });
    EnableButton(Root(), arena_tag::kExchangeTab, false);
    ReloadTable();
    ShowPoints();
    return 1;
}

int CSceneAthleticsJhpwDuihuan::Update() {
    if (!CSceneAthleticsJhpwBase::Update()) return 0;
    // Drawn again at each update, so a change of points reaches the label and the buttons without
    // a handler of its own.
    ShowPoints();
    return 1;
}

// The goods are taken up anew at every count, so that the rows always follow the table of goods.
size_t CSceneAthleticsJhpwDuihuan::numberOfCellsInTableView(VQUi::CVQTableView&) {
    goods_ = GetData().items->GetPointsData();
    return goods_.size();
}

engine::TableCell* CSceneAthleticsJhpwDuihuan::tableCellAtIndex(VQUi::CVQTableView& table, int index) {
    const VQData::ItemRow& goods = *goods_[index];
    VQUi::LayoutCell* cell = table.CellWithLayout("athleticsExchangeItemLayer");
    Node* row = cell->Root();
    SetLabelString(row, tag::kName, goods.name);
    SetLabelNumber(row, tag::kPrice, goods.points_price);
    SetLabelString(row, tag::kDescription, goods.description);
    SetItemIcon_S(row, tag::kIcon, goods.id);
    VQUi::SetGoodsShine(row, tag::kShine, goods.animation);
    // A cell can be used again for another row, so the button is given the present index at every
    // fill.
    InitButton(row, tag::kExchange, [this, index] { OnClickedBtnExchange(index); });
    ShowAffordable(row, index);
    return cell;
}

bool CSceneAthleticsJhpwDuihuan::CanAfford(int index) const {
    // A row drawn before the last count may lie beyond the goods.
    if (index < 0 || index >= std::ssize(goods_)) return false;
    // The exact price is enough: 300 points buy goods at 300, and 299 do not.
    return GetFightAddPvpR().points >= goods_[index]->points_price;
}

void CSceneAthleticsJhpwDuihuan::ShowPoints() const {
    // A negative balance is shown as 0, while CanAfford compares the real number.
    SetLabelNumber(purse_, tag::kOwnPoints, std::max(0, GetFightAddPvpR().points.Get()));
    if (!Table()) return;
    for (engine::TableCell* cell : Table()->cellsInUse()) {
        // The cast holds because tableCellAtIndex makes every cell of this table with
        // CellWithLayout.
        ShowAffordable(static_cast<VQUi::LayoutCell*>(cell)->Root(), cell->index());
    }
}

void CSceneAthleticsJhpwDuihuan::ShowAffordable(Node* row, int index) const {
    EnableButton(row, tag::kExchange, CanAfford(index));
    SetNodeGray(Child(row, tag::kCaption), !CanAfford(index));
}

void CSceneAthleticsJhpwDuihuan::OnClickedBtnExchange(int index) const {
    // Asked again at the click, since the button shows the state of the last drawing; this also
    // keeps the index within goods_.
    if (CanAfford(index)) SendData(MSG_ITEM_BUY{.item_id = goods_[index]->id});
}

void CSceneAthleticsJhpwDuihuan::OnClickedBtnPVPRefresh() {
    GetPlayer().GetPVPNewbieTaskId() = kLastArenaGuideStep;
    SetTaskId(guide_task::kDone);
    VisableNode(Root(), arena_tag::kGuide, false);
}

int CSceneAthleticsJhpwDuihuan::OnRecvItemBuyR(const MSG_ITEM_BUY_R& msg) {
    if (msg.result != kSuccess) {
        MessageBox(Text::kExchangeRefused);
    } else if (msg.item_id != item_id::kHeroSummons) {  // Its card is shown in a box of its own.
        MessageBox(Text::kExchangeDone);
    }
    return 1;
}

int CSceneAthleticsJhpwDuihuan::OnRecvGetDataR(const MSG_GET_DATA_R& gain) {
    // Gains of another kind are taken without showing anything.
    if (gain.kind == GainKind::kPurchase) ShowRewards(OpenObtainedBoxes(gain), CVQShowRewardBox::Mode::kPlain);
    return 1;
}

}  // namespace VQScene
