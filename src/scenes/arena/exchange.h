// The exchange, where the arena's points buy goods.
#pragma once

#include <vector>

#include "scenes/arena/tab_frame.h"

namespace VQData {
struct ItemRow;
}

namespace VQScene {

class CSceneAthleticsJhpwDuihuan : public CSceneAthleticsJhpwBase {
public:
    using CSceneAthleticsJhpwBase::CSceneAthleticsJhpwBase;

    int Enter(const EnterData& data) override;
    int Update() override;
    int OnRecvItemBuyR(const VQMSG::MSG_ITEM_BUY_R& msg) override;
    int OnRecvGetDataR(const VQMSG::MSG_GET_DATA_R& gain) override;

    size_t numberOfCellsInTableView(VQUi::CVQTableView&) override;
    engine::TableCell* tableCellAtIndex(VQUi::CVQTableView& table, int index) override;

    // Ends the guide at its last step in the arena.
    void OnClickedBtnPVPRefresh();
    // The goods on offer never change, so there is nothing to refresh.
    void OnClickedBtnShuaxin() {}

private:
    bool CanAfford(int index) const;
    void ShowPoints() const;
    void ShowAffordable(engine::Node* row, int index) const;
    void OnClickedBtnExchange(int index) const;

    engine::Weak<engine::Node> purse_;
    std::vector<const VQData::ItemRow*> goods_;
};

}  // namespace VQScene
