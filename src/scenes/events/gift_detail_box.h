// What a grow-up gift or a VIP package holds. It reports `kTakePackage` with the id or `kCancel` with its user data,
// and then closes; however it goes, it reports `kLeftScreen`.
#pragma once

#include "state/reward_or_drop.h"
#include "ui/boxes/box.h"
#include "ui/views/table_view.h"

namespace VQScene {

class CSceneGrowUpBagDetail : public VQBox::CVQBox, public VQUi::CVQTableViewDataSource {
public:
    enum Package_DetailType { kGrowUpGift = 1, kVipPackage, kVipDailyPackage };

    static CSceneGrowUpBagDetail* Create(Package_DetailType type) { return Make<CSceneGrowUpBagDetail>(type); }
    explicit CSceneGrowUpBagDetail(Package_DetailType type) : type_(type) {}

    VQBox::EBOX_TYPE GetType() const override { return VQBox::EBOX_TYPE::kMessage; }
    // An id without a row shows an empty list.
    void ShowGift(int gift_id, bool can_take);

    engine::Size cellSizeForTable(VQUi::CVQTableView&) override { return {520, 186}; }
    size_t numberOfCellsInTableView(VQUi::CVQTableView&) override;
    engine::TableCell* tableCellAtIndex(VQUi::CVQTableView& table, int index) override;

private:
    bool initLayer() override;
    void initPriority() override;
    void onExit() override;
    RewardList ContentsOfGift() const;

    Package_DetailType type_;
    int gift_id_ = 0;
    RewardList rewards_;
    engine::Weak<VQUi::CVQTableView> table_;
};

}  // namespace VQScene
