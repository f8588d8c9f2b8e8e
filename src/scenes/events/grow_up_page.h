// The hub's page of the grow-up gifts: those that can be claimed, then those out of reach, then those taken.
#pragma once

#include "net/event_messages.h"
#include "scenes/events/gift_list_page.h"

namespace VQScene {

class CSceneGrowBagList : public GiftListPage {
public:
    explicit CSceneGrowBagList(CSceneActivity& hub);

    void OnShown() override;
    bool GetGameData(VQMSG::Frame frame) override;
    void OnBoxData(VQBox::CVQBox& box, VQBox::BoxCode code, const VQBox::BoxData& data) override;

    // The list is empty until this is set.
    void SetShowRewardTable(bool shown);
    void RefreshTableView();
    // Claim the gift of a row, and open its details.
    static void OnGetGiftMenu(int index);
    void OnShowGiftDetail(int index);

    size_t numberOfCellsInTableView(VQUi::CVQTableView&) override;
    engine::TableCell* tableCellAtIndex(VQUi::CVQTableView& table, int index) override;
    void tableCellTouched(VQUi::CVQTableView&, engine::TableCell& cell) override;
    void tableCellWillRemoved(VQUi::CVQTableView&, engine::TableCell& cell) override;

private:
    void OnClaimed(const VQMSG::MSG_S2C_REP_GET_GROW_UP_REWARD& msg);

    bool shows_rewards_ = false;
};

}  // namespace VQScene
