// The shop's first screen: one row for each of its tabs.
#pragma once

#include "scenes/shop/shop_base.h"

namespace VQScene {

class CSceneShopMain : public CSceneShopBase {
public:
    using CSceneShopBase::CSceneShopBase;

    int Enter(const EnterData& data) override;

    size_t numberOfCellsInTableView(VQUi::CVQTableView&) override;
    engine::TableCell* tableCellAtIndex(VQUi::CVQTableView& table, int index) override;
    void tableCellTouched(VQUi::CVQTableView&, engine::TableCell& cell) override;

private:
    static constexpr int kNoKind = -1;

    void OnMoveOutCallback() override;

    int chosen_kind_ = kNoKind;
};

}  // namespace VQScene
