#include "scenes/events/travel_page.h"

#include "data/travel_tables.h"
#include "scenes/events/scene_activity.h"
#include "scenes/travel/travel_boxes.h"

namespace VQScene {

using Trip = TravelWalk::Trip;

TravelPage::TravelPage(CSceneActivity& hub) : ActivityPage(hub, "travelLayer1"), walk_(hub) {
    walk_.Enter(Root(),
                {.on_move = [this] { OnClickedMove(); },
                 .on_ten_moves = [this] { OnClickedTenMoves(); },
                 .on_gains = [this](const RewardList& more) { gains_.insert(gains_.end(), more.begin(), more.end()); },
                 .on_end = [this] { OnRunEnded(); }},
                hub.BoxLayer());
}

void TravelPage::OnClickedMove() {
    const VQData::TravelSettings& fares = TravelWalk::Settings();
    const std::string name = GetLString(Text::kTravelOnce);
    if (TravelWalk::HasSilverMove()) {
        if (!Hub().LessMoneyBuyGoods(fares.silver_price, 0, name)) Start(Trip::kOneForSilver);
    } else if (!Hub().LessGoldBuyGoods(fares.gold_price, 1, name)) {
        Start(Trip::kOneForGold);
    }
}

void TravelPage::OnClickedTenMoves() {
    if (!Hub().LessGoldBuyGoods(TravelWalk::TenMovesPrice(), 1, GetLString(Text::kTravelTenTimes)))
        Start(Trip::kTenForGold);
}

void TravelPage::Start(Trip trip) {
    Hub().SetBottomTouchEnable(false);
    walk_.Start(trip);
}

void TravelPage::OnRunEnded() {
    Hub().SetBottomTouchEnable(true);
    const RewardList gains = std::exchange(gains_, {});
    if (auto* summary = VQBox::Open(CSceneTravel_Reward::Create(), Hub().BoxLayer(), &Hub())) {
        summary->AddReward(gains);
        summary->Show();
    }
}

}  // namespace VQScene
