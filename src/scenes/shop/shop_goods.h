// The goods of one kind, bought from the server one at a time; or the recharge products, paid through the channel.
#pragma once

#include "scenes/shop/shop_base.h"

namespace VQScene {

class CSceneShopGoods : public CSceneShopBase {
public:
    using CSceneShopBase::CSceneShopBase;

    int Enter(const EnterData& data) override;
    int OnGameData(VQMSG::Frame frame) override;
    void OnBoxData(VQBox::CVQBox& box, VQBox::BoxCode code, const VQBox::BoxData& data) override;

    size_t numberOfCellsInTableView(VQUi::CVQTableView&) override { return goods_.size(); }
    engine::TableCell* tableCellAtIndex(VQUi::CVQTableView& table, int index) override;
    void tableCellTouched(VQUi::CVQTableView&, engine::TableCell& cell) override;

    int OnRecvItemBuyR(const VQMSG::MSG_ITEM_BUY_R& msg) override;
    int OnRecvResetUserInfo(const VQMSG::MSG_S2C_RESET_USER_INFO& msg) override;
    int OnRecvGetMonthCard(const VQMSG::MSG_S2C_REP_MONTH_CARD_GET_GOLD& msg);
    // What was paid for arrives in messages of its own.
    int OnRecvRepPayOderR(const VQMSG::MSG_S2C_REP_PAY_ORDER&) { return 1; }
    int OnRecvPayOrderStatusR(const VQMSG::MSG_S2C_PAY_ORDER_STATUS&) { return 1; }

private:
    static std::vector<int> ListOfKind(int kind);

    bool SellsRecharges() const { return kind_ == enter::ShopGoods::kRecharge; }
    void OnMoveOutCallback() override;

    static void Recharge(int product_id);
    void Buy(int goods_id);
    void OnConfirmed(int goods_id);
    void OfferAnotherGourd(int energy_gained);
    // When the player cannot, a box tells them so.
    bool CanAfford(const VQData::ItemRow& goods);

    int kind_ = 0;
    std::vector<int> goods_;
    bool in_flight_ = false;  // From the tap on a row until that purchase has ended.
};

}  // namespace VQScene
