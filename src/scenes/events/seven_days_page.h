// The hub's page of the seven-day login: a reward for each of a newcomer's first days, claimed in any order.
#pragma once

#include <vector>

#include "net/event_messages.h"
#include "scenes/events/gift_list_page.h"

namespace VQScene {

class CSceneStart7DaysActivity : public GiftListPage {
public:
    explicit CSceneStart7DaysActivity(CSceneActivity& hub);

    bool GetGameData(VQMSG::Frame frame) override;
    // Asks the server for the state of the days.
    static void GetSignInConten();

    size_t numberOfCellsInTableView(VQUi::CVQTableView&) override { return days_.size(); }
    engine::TableCell* tableCellAtIndex(VQUi::CVQTableView& table, int index) override;

private:
    static void OnClaimed(const VQMSG::MSG_S2C_REP_GET_NEW_SERVER_LOGIN_REWARD& msg);

    std::vector<int> days_;  // The keys of the table's rows.
};

}  // namespace VQScene
