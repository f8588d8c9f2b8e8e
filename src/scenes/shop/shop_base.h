// What the shop's two screens share: the layout, a list whose rows slide in and out, the prices and the guide's step.
#pragma once

#include <vector>

#include "data/price.h"
#include "scenes/core/scene_main_base.h"
#include "ui/views/table_view.h"

namespace VQScene {

class CSceneShopBase : public CSceneMainBase, public VQUi::CVQTableViewDataSource, public VQUi::CVQTableViewDelegate {
public:
    using CSceneMainBase::CSceneMainBase;

    int Enter(const EnterData& data) override;
    int OnRecvGoldR(const VQMSG::MSG_GOLD_R& msg) override;
    int OnRecvItemUpdateR(const VQMSG::MSG_ITEM_UPDATE_R& msg) override;

    engine::Size cellSizeForTable(VQUi::CVQTableView&) override { return cell_size_; }

    // What the goods cost this player now.
    static VQData::Prices GetFinialPrice(const VQData::ItemRow& goods);

protected:
    static constexpr std::string_view kRowLayout = "shopItemLayerNew";

    // The ids of the goods under a tab, or of the recharge products.
    static std::vector<int> GoodsOfKind(int kind);

    // The strip with the title and the back button.
    engine::Node* BackPanel() const;
    void RefreshRows();
    void SlideIn();
    void SlideOut();
    bool IsSlidingOut() const { return slide_ == Slide::kOut; }
    virtual void OnMoveInCallback() { slide_ = Slide::kNone; }
    // An override goes on to the next screen.
    virtual void OnMoveOutCallback() { slide_ = Slide::kNone; }

private:
    enum class Slide { kNone, kIn, kOut };

    void OfferGuide();
    void FollowGuide();
    std::vector<engine::Node*> ShownRows() const;
    void RunSlide(Slide slide, engine::Actions moves, engine::Handler on_end);

    engine::Weak<engine::Node> root_;
    engine::Weak<VQUi::CVQTableView> table_;
    engine::Size cell_size_;
    Slide slide_ = Slide::kNone;
};

}  // namespace VQScene
