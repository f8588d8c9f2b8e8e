/*
 * Builds one table row for each entry of the reward table and colours it by the day's state in the
 * user data. A row's button sends a claim to the server and changes nothing by itself. The reply,
 * or a full state handed to the hub, is dealt with first, and the rows are then drawn again from
 * the shared user data.
 */
#include "scenes/events/seven_days_page.h"

#include "data/data_manager.h"
#include "lib/log.h"
#include "scenes/events/day_row.h"
#include "scenes/events/scene_activity.h"

namespace VQScene {

using namespace VQMSG;

namespace {

namespace tag {
constexpr int kClaimedStamp = 310;
}  // namespace tag

constexpr int kDays = 7;

}  // namespace

CSceneStart7DaysActivity::CSceneStart7DaysActivity(CSceneActivity& hub)
    : GiftListPage(hub, Poster::kSevenDays), days_(GetData().seven_day_rewards->GetDataIdList()) {
    ReloadRows();
}

void CSceneStart7DaysActivity::GetSignInConten() {
    CSceneBase::SendData(MSG_C2S_GET_NEW_SERVER_LOGIN_INFO{});
}

bool CSceneStart7DaysActivity::GetGameData(Frame frame) {
    if (const auto state = frame.As<MSG_S2C_REP_GET_NEW_SERVER_LOGIN_INFO>()) {
        Hub().OnRecevSignIn(*state);
    } else if (const auto reply = frame.As<MSG_S2C_REP_GET_NEW_SERVER_LOGIN_REWARD>()) {
        OnClaimed(*reply);
    } else {
        return false;
    }
    RedrawRows();
    return true;
}

void CSceneStart7DaysActivity::OnClaimed(const MSG_S2C_REP_GET_NEW_SERVER_LOGIN_REWARD& msg) {
    if (msg.result != kSuccess) return;
    // Days count from 1 in the message and from 0 in the array: day 7 goes to slot 6. Day 0 or 8
    // is logged and dropped, as it has no slot.
    if (msg.day < 1 || msg.day > kDays) {
        VQLib::LogProblem("------CSceneStart7DaysActivity----- p->nRewardIndex must 0~6!!");
        return;
    }
    GetUserInfo().seven_days[msg.day - 1] = GiftState::kClaimed;
}

engine::TableCell* CSceneStart7DaysActivity::tableCellAtIndex(VQUi::CVQTableView& table, int index) {
    VQUi::LayoutCell* cell = table.CellWithLayout("activityNewServer7DaysItem");
    const VQData::MilestoneRow* row = GetData().seven_day_rewards->GetDataByRewardIndex(days_[index]);
    if (!row) return cell;

    const int day = index + 1;
    const SevenDayStates& states = GetUserInfo().seven_days;
    // The reward table and the states can differ in length. A row beyond the states counts as not
    // due instead of reading past their end.
    const GiftState state = index < std::ssize(states) ? states[index] : GiftState::kNotDue;
    const auto claim = [day] { CSceneBase::SendData(MSG_C2S_GET_NEW_SERVER_LOGIN_REWARD{.day = day}); };
    DayRow{day, state, row->rewards, claim}.ShowIn(cell->Root());
    // The status and the stamp exclude each other, so both are set on each draw.
    VisableNode(cell->Root(), DayRow::kStatusTag, state != GiftState::kClaimed);
    VisableNode(cell->Root(), tag::kClaimedStamp, state == GiftState::kClaimed);
    return cell;
}

}  // namespace VQScene
