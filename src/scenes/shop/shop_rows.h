// The three faces of a row in the shop. One screen shows only one of them, so a reused row keeps its face.
#pragma once

#include "data/price.h"
#include "data/shop_tables.h"
#include "ui/views/table_view.h"

namespace VQScene {

void ShowCategoryRow(VQUi::LayoutCell& cell, const VQData::ShopTabRow& tab, int index);
void ShowRechargeRow(VQUi::LayoutCell& cell, const VQData::RechargeRow& product, bool grey);
void ShowGoodsRow(VQUi::LayoutCell& cell, const VQData::ItemRow& goods, const VQData::Prices& prices);
// Goods that are listed but not sold: their icon alone, with nothing left of what the row showed before.
void ShowUnfilledRow(VQUi::LayoutCell& cell, int goods_id);

}  // namespace VQScene
