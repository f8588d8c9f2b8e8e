/*
 * Fills one table with either goods, bought by message, or recharge products, paid through
 * GetBackPay(); kind_ decides which. A tap on goods runs through Buy and CanAfford to a
 * MSG_ITEM_BUY, and in_flight_ holds back further taps until that purchase has ended. The gourd
 * takes a longer way: a box asks first, and after a success the flag stays set until
 * kEnergyRewardShown leads to the offer of another. The id travels in the cell's user data from
 * drawing to tap, and in the box's data from question to answer.
 */
#include "scenes/shop/shop_goods.h"

#include <numeric>

#include "data/data_manager.h"
#include "lib/clock.h"
#include "net/month_card.h"
#include "scenes/shop/card_gold.h"
#include "scenes/shop/shop_rows.h"
#include "state/back_pay.h"
#include "state/player.h"

namespace VQScene {

using namespace VQMSG;
using item_id::kEnergyGourd;
using VQBox::BoxCode;

namespace {

namespace tag {
constexpr int kTitle = 400;  // In the back panel.
}  // namespace tag

constexpr int kTrainingAidCount = 10;
// Takes the place of the id in the user data of a row that cannot be bought.
constexpr int kNoGoods = 0;

bool IsCard(const VQData::RechargeRow& product) {
    return product.item_id == item_id::kMonthCard || product.item_id == item_id::kSeasonCard;
}

// Null also for the invitations, which only the inn deals in.
const VQData::ItemRow* GoodsForSale(int id) {
    const bool invitation = id >= item_id::kFirstInvitation && id <= item_id::kLastInvitation;
    return invitation ? nullptr : CVQPublic::GetData().items->GetData(id);
}

}  // namespace

// The table callbacks read kind_ and goods_, so both are in place before the base class's Enter
// runs. Clearing in_flight_ keeps a purchase left open on an earlier visit from blocking taps on
// this one.
int CSceneShopGoods::Enter(const EnterData& data) {
    kind_ = data.Get<enter::ShopGoods>().kind;
    goods_ = ListOfKind(kind_);
    in_flight_ = false;
    CSceneShopBase::Enter(data);

    for (const auto& [id, tab] : GetData().shop_tabs->GetData()) {
        if (tab.sells == kind_) SetLabelString(BackPanel(), tag::kTitle, tab.name);
    }
    EnableButton(TopBar(), frame_tag::kGoldButton, !SellsRecharges());
    SlideIn();
    return 1;
}

void CSceneShopGoods::OnMoveOutCallback() {
    CSceneShopBase::OnMoveOutCallback();
    EnterShopMain(false);
}

// --- The list ---

std::vector<int> CSceneShopGoods::ListOfKind(int kind) {
    if (kind == 0) return {};
    // Training aids are not looked up: their ids are taken to be 1 to 10, in that order.
    if (kind == VQData::shop_kind::kTrainingAids) {
        std::vector<int> ids(kTrainingAidCount);
        std::iota(ids.begin(), ids.end(), 1);
        return ids;
    }
    std::vector<int> ids = GoodsOfKind(kind);
    if (kind == VQData::shop_kind::kSupplies) {
        // Each pass puts its item in front, so the one named last comes first: {5, gourd, 9}
        // becomes {gourd, 5, 9} and then {basket, gourd, 5, 9}. Erasing beforehand prevents a
        // double entry, and the insertion adds the item even if GoodsOfKind did not return it.
        for (const int foremost : {kEnergyGourd, item_id::kPieceBasket}) {
            std::erase(ids, foremost);
            ids.insert(ids.begin(), foremost);
        }
    }
    return ids;
}

engine::TableCell* CSceneShopGoods::tableCellAtIndex(VQUi::CVQTableView& table, int index) {
    VQUi::LayoutCell* cell = table.CellWithLayout(kRowLayout);
    const int id = goods_[index];
    cell->setUserData(id);
    if (const VQData::RechargeRow* product = SellsRecharges() ? GetData().recharges->GetData(id) : nullptr) {
        const bool card_runs = IsRunning(GetUserInfo().month_card, VQLib::LocalDate(VQLib::Now()));
        // The month card and the season card are judged by the same record, so while it runs both
        // rows are grey.
        ShowRechargeRow(*cell, *product, IsCard(*product) && card_runs);
    } else if (const VQData::ItemRow* goods = GoodsForSale(id)) {
        ShowGoodsRow(*cell, *goods, GetFinialPrice(*goods));
    } else {
        ShowUnfilledRow(*cell, id);
        // A tap now hands over 0, so an invitation in the list is not ordered by its id.
        cell->setUserData(kNoGoods);
    }
    return cell;
}

void CSceneShopGoods::tableCellTouched(VQUi::CVQTableView&, engine::TableCell& cell) {
    if (IsSlidingOut()) return;
    if (SellsRecharges()) {
        Recharge(cell.userData());
    } else if (!in_flight_) {
        Buy(cell.userData());
    }
}

// --- Buying ---

void CSceneShopGoods::Recharge(int product_id) {
    const VQData::RechargeRow* product = GetData().recharges->GetData(product_id);
    if (!product) return;
    // One end date serves both cards, so neither can be bought while the other runs. The last day
    // still counts: an end date equal to today refuses the payment.
    if (IsCard(*product) && GetUserInfo().month_card.end_date >= VQLib::LocalDate(VQLib::Now())) return;
    GetPlayer().GetBackPay().pay(product_id);
}

bool CSceneShopGoods::CanAfford(const VQData::ItemRow& goods) {
    const VQData::Prices prices = GetFinialPrice(goods);
    // A shortage of gold ends the check, so the player gets one box and not a second about silver.
    return !LessGoldBuyGoods(prices.gold, 1, goods.name) && !LessMoneyBuyGoods(prices.silver, 1, goods.name);
}

void CSceneShopGoods::Buy(int goods_id) {
    const VQData::ItemRow* goods = GetData().items->GetData(goods_id);
    // The flag takes the outcome of the checks, so unknown goods or a shortage leave the list
    // ready for the next tap.
    in_flight_ = goods && CanAfford(*goods);
    if (!in_flight_) return;
    if (goods_id != kEnergyGourd) return SendData(MSG_ITEM_BUY{.item_id = goods_id});

    const VQData::Prices prices = GetFinialPrice(*goods);
    // in_flight_ stays set while the question is open. The id comes back in OnBoxData, which
    // orders on OK and clears the flag on cancel.
    MessageBoxOKCancel(GetLString(Text::kBuyEnergyConfirm, prices.silver > 0 ? prices.silver : prices.gold), goods_id);
}

void CSceneShopGoods::OnConfirmed(int goods_id) {
    const VQData::ItemRow* goods = GetData().items->GetData(goods_id);
    if (!goods) return;
    // Checked afresh because the offer of another gourd also ends up here, with in_flight_ cleared
    // and nothing checked yet.
    in_flight_ = CanAfford(*goods);
    if (in_flight_) SendData(MSG_ITEM_BUY{.item_id = goods_id});
}

void CSceneShopGoods::OfferAnotherGourd(int energy_gained) {
    in_flight_ = false;
    if (const VQData::ItemRow* gourd = GetData().items->GetData(kEnergyGourd))
        MessageBoxOKCancel(GetLString(Text::kBuyEnergyAgain, energy_gained, GetFinialPrice(*gourd).gold), gourd->id);
}

void CSceneShopGoods::OnBoxData(VQBox::CVQBox& box, BoxCode code, const VQBox::BoxData& data) {
    CSceneShopBase::OnBoxData(box, code, data);
    if (IsLeave()) return;
    // Tested ahead of the box type, so the code is accepted from a box that is not a plain
    // message.
    if (code == BoxCode::kEnergyRewardShown) return OfferAnotherGourd(data.Int());
    if (box.GetType() != VQBox::EBOX_TYPE::kMessage) return;
    // An OK that carries shortage::kGold is no answer about goods and must not be passed on as an
    // item id.
    if (code == BoxCode::kOk && data.Int() != shortage::kGold) OnConfirmed(data.Int());
    if (code == BoxCode::kCancel && data.Int() == kEnergyGourd) in_flight_ = false;
}

// --- Messages ---

int CSceneShopGoods::OnGameData(Frame frame) {
    switch (frame.Id()) {
        case MsgId::kRepPayOrder:
            return frame.PassTo(this, &CSceneShopGoods::OnRecvRepPayOderR);
        case MsgId::kPayOrderStatus:
            return frame.PassTo(this, &CSceneShopGoods::OnRecvPayOrderStatusR);
        case MsgId::kRepMonthCardGetGold:
            return frame.PassTo(this, &CSceneShopGoods::OnRecvGetMonthCard);
        default:
            return CSceneShopBase::OnGameData(frame);
    }
}

// The purchase of a gourd ends later, when its energy has been shown.
int CSceneShopGoods::OnRecvItemBuyR(const MSG_ITEM_BUY_R& msg) {
    // A gourd that could not be bought goes to the other branch, as no energy will be shown that
    // could end the purchase later.
    if (msg.item_id == kEnergyGourd && msg.result == kSuccess) {
        // Stored before the refresh, so whatever the rows derive from the count is up to date.
        GetUserInfo().purchases_today = msg.purchases_today;
        RefreshRows();
    } else {
        in_flight_ = false;
    }
    return 1;
}

int CSceneShopGoods::OnRecvResetUserInfo(const MSG_S2C_RESET_USER_INFO& msg) {
    CSceneShopBase::OnRecvResetUserInfo(msg);
    RefreshRows();
    return 1;
}

int CSceneShopGoods::OnRecvGetMonthCard(const MSG_S2C_REP_MONTH_CARD_GET_GOLD& msg) {
    if (TakeCardGold(msg, ManagerLayer(), this)) RefreshRows();
    return 1;
}

}  // namespace VQScene
