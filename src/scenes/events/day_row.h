// A day in the list of the sign-in or of the seven-day login: its number, up to five rewards, and the button that
// claims them. It fills a layout with a <day-row>.
#pragma once

#include "data/rewards.h"
#include "engine/button.h"
#include "net/codes.h"

namespace VQScene {

struct DayRow {
    static constexpr int kStatusTag = 300;  // A sprite that each list fills in its own way.

    void ShowIn(engine::Node* root) const;

    int day = 0;
    VQMSG::GiftState state = VQMSG::GiftState::kNotDue;
    VQData::Rewards rewards;
    engine::Handler on_claim;
};

}  // namespace VQScene
