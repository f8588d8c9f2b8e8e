// The page of the month and season cards: it sells either one, and hands out the daily gold of the one that runs.
#pragma once

#include "net/inventory_messages.h"
#include "net/shop_messages.h"
#include "scenes/events/activity_page.h"

namespace VQScene {

class SceneActivityOfWelfare : public ActivityPage {
public:
    explicit SceneActivityOfWelfare(CSceneActivity& hub);

    void OnShown() override { Refresh(); }
    bool GetGameData(VQMSG::Frame frame) override;

    int OnRecvGetMonthCard(const VQMSG::MSG_S2C_REP_MONTH_CARD_GET_GOLD& msg);
    int OnRecvItemUpdateR(const VQMSG::MSG_ITEM_UPDATE_R& msg);

    static int GetResidueDay();

private:
    void Refresh();
};

}  // namespace VQScene
