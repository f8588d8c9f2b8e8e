/*
 * Lists the shop's tabs and leads from the tapped one to the screen for its kind. A tap only notes
 * the kind in chosen_kind_ and starts the slide out; OnMoveOutCallback then reads it to choose the
 * screen. A kind without goods gets a message and the list stays, except for the VIP kinds, which
 * are let through unchecked.
 */
#include "scenes/shop/shop_main.h"

#include "data/data_manager.h"
#include "scenes/shop/shop_rows.h"

namespace VQScene {

namespace shop_kind = VQData::shop_kind;

namespace {

namespace tag {
constexpr int kMenu = 100;  // Both in the back panel.
constexpr int kHint = 200;
}  // namespace tag

// Rows count from 0 and tab ids from 1, so row 0 shows tab 1. Callers have to allow for null.
const VQData::ShopTabRow* TabAt(int index) {
    return CVQPublic::GetData().shop_tabs->GetData(index + 1);
}

bool IsVipKind(int kind) {
    return kind == shop_kind::kVipPrivileges || kind == shop_kind::kVipPackages || kind == shop_kind::kVipDailyPackages;
}

}  // namespace

int CSceneShopMain::Enter(const EnterData& data) {
    CSceneShopBase::Enter(data);
    chosen_kind_ = kNoKind;
    VisableNode(BackPanel(), tag::kMenu, false);
    VisableNode(BackPanel(), tag::kHint, false);
    if (!data.Get<enter::ShopMain>().at_once) SlideIn();
    SetChangeSceneFinish();
    return 1;
}

size_t CSceneShopMain::numberOfCellsInTableView(VQUi::CVQTableView&) {
    return GetData().shop_tabs->GetSize();
}

engine::TableCell* CSceneShopMain::tableCellAtIndex(VQUi::CVQTableView& table, int index) {
    VQUi::LayoutCell* cell = table.CellWithLayout(kRowLayout);
    const VQData::ShopTabRow* tab = TabAt(index);
    // A missing tab is drawn from a default row, so a reused cell does not keep the name of
    // another tab.
    ShowCategoryRow(*cell, tab ? *tab : VQData::ShopTabRow{}, index);
    return cell;
}

void CSceneShopMain::tableCellTouched(VQUi::CVQTableView&, engine::TableCell& cell) {
    const VQData::ShopTabRow* tab = TabAt(cell.index());
    if (!tab || IsSlidingOut()) return;
    chosen_kind_ = tab->sells;
    // The VIP screens do not list goods from GoodsOfKind, so an empty result says nothing about
    // them.
    if (!IsVipKind(chosen_kind_) && GoodsOfKind(chosen_kind_).empty()) {
        MessageBox(Text::kShopCategoryEmpty);
    } else {
        SlideOut();
    }
}

void CSceneShopMain::OnMoveOutCallback() {
    CSceneShopBase::OnMoveOutCallback();
    switch (chosen_kind_) {
        case shop_kind::kRecruitment:
            return EnterLodge();
        case shop_kind::kVipPrivileges:
            return EnterPrerogativeFun();
        case shop_kind::kVipPackages:
            return EnterPrerogativePackage();
        case shop_kind::kVipDailyPackages:
            return EnterVIPDailyPackage();
        default:
            // Kinds without a case of their own, recharges included, share the goods screen, which
            // builds its list from the kind.
            return EnterShopGoods(chosen_kind_);
    }
}

}  // namespace VQScene
