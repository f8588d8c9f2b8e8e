/*
 * Provides two boxes for travel: one shows a place with the chance of each prize, the other adds
 * up the rewards gained. The second loads hidden and gathers rewards through AddReward until Show
 * reveals it. A touch closes it, but only after its timeline has completed.
 */
#include "scenes/travel/travel_boxes.h"

#include "data/data_manager.h"
#include "data/item_ids.h"
#include "data/travel_tables.h"
#include "engine/layout.h"

namespace {

namespace tag {
constexpr int kPanel = 6000;
constexpr int kFirstView = 200;
constexpr int kLastView = 205;
constexpr int kPlaceName = 400;
constexpr int kFirstPrize = 410;
constexpr int kTotals = 100;
}  // namespace tag

// The id matters for items alone; the other types leave it at 0. The label is a tag below kTotals.
struct Total {
    RewardOrDrop::Type type;
    int id;
    int label;
};
constexpr Total kTotals[] = {
    {RewardOrDrop::kAmount, 0, 1},
    {RewardOrDrop::kItem, item_id::kInnerEnergy, 2},
    {RewardOrDrop::kSilver, 0, 3},
    {RewardOrDrop::kItem, item_id::kBluePiece, 4},
    {RewardOrDrop::kItem, item_id::kYellowPiece, 5},
    {RewardOrDrop::kItem, item_id::kRedPiece, 6},
    {RewardOrDrop::kItem, item_id::kGreenPiece, 7},
    {RewardOrDrop::kItem, item_id::kPurplePieceCase, 8},
};

}  // namespace

bool VQBox::CVQBoxTravelReward::initLayer() {
    const VQData::TravelPlaceRow* place = GetData().travel_places->GetData(place_);
    if (!place || !LoadLayout("travelDialogLayer")) return false;

    engine::Node* panel = Child(Root(), tag::kPanel);
    SetLabelString(panel, tag::kPlaceName, place->name);
    SetColor(panel, tag::kFirstView, tag::kLastView, place_ + 1);
    for (int prize = 0; prize <= VQData::TravelPlaceRow::kPurplePieceCase; ++prize) {
        // The share is rounded down, so a weight of 1 in 3 shows 33% and the column may add up to
        // less than 100. The product is 64 bits wide to keep a large weight from overflowing, and
        // the divisor is at least 1 in case the weights total zero.
        const int64_t percent = int64_t{100} * place->prizes[prize].weight / std::max(1, place->total_prize_weight);
        SetLabelString(panel, tag::kFirstPrize + prize, std::to_string(percent) + "%");
    }
    return true;
}

namespace VQScene {

bool CSceneTravel_Reward::initLayer() {
    if (!LoadLayout("activitytravelitemLayer")) return false;
    Root()->setVisible(false);
    Root()->timelines()->onCompleted([this] { unrolled_ = true; });
    return true;
}

void CSceneTravel_Reward::AddReward(const RewardList& rewards) {
    rewards_.insert(rewards_.end(), rewards.begin(), rewards.end());
}

void CSceneTravel_Reward::Show() {
    // With nothing to show, the box reports the same code as after a touch, so its owner is told
    // of the end either way.
    if (rewards_.empty()) return CloseAndReport(VQBox::BoxCode::kTravelRewardClosed);
    Root()->setVisible(true);
    FillLabels();
}

void CSceneTravel_Reward::OnTouch(const engine::Touch&) {
    // Summed again on each touch, so rewards added since Show are counted too.
    FillLabels();
    if (unrolled_) CloseAndReport(VQBox::BoxCode::kTravelRewardClosed);
}

void CSceneTravel_Reward::FillLabels() {
    for (const Total& total : kTotals) {
        int64_t sum = 0;
        for (const RewardOrDrop& reward : rewards_) {
            // Items must match by id, other types by type alone: two rewards of 2 and 3 blue
            // pieces put 5 under label 4. A line without a match shows 0.
            const bool same_goods = reward.type != RewardOrDrop::kItem || reward.id == total.id;
            if (reward.type == total.type && same_goods) sum += reward.count;
        }
        SetLabelNumber(Child(Root(), tag::kTotals), total.label, sum);
    }
}

}  // namespace VQScene
