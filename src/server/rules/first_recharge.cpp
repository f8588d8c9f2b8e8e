/*
 * Counts the days on which NoteRecharge is called and lets the player claim boxes against that
 * count. The list sent to the client and Claim both take a box's status from StatusOf, so what is
 * shown as claimable is what can be claimed. Both kinds of box are measured by the same count of
 * days and differ in the table that holds their rewards.
 */
#include "server/rules/first_recharge.h"

#include "data/activity_tables.h"
#include "data/data_manager.h"
#include "lib/clock.h"
#include "server/area_state.h"
#include "server/loot.h"
#include "server/world.h"

namespace server {
namespace {

using namespace VQMSG;

struct RechargeDays {
    static constexpr const char* kKey = "recharge_days";
    int count = 0;
    int last_date = 0;
    // The kind is part of the key, since a day box and a total box may have the same number.
    std::set<std::pair<MrscBoxKind, int>> claimed;
    SAVED_FIELDS(RechargeDays, count, last_date, claimed)
};

BoxStatus StatusOf(Player& player, MrscBoxKind kind, int times) {
    const auto& days = StateOf<RechargeDays>(player);
    // Claimed is tested first, because a claimed box also satisfies the count below. With a count
    // of 3, unclaimed box 3 is claimable and box 4 is not reached.
    if (days.claimed.contains({kind, times})) return BoxStatus::kClaimed;
    return times <= days.count ? BoxStatus::kClaimable : BoxStatus::kNotReached;
}

void SendBoxes(Player& player) {
    const VQData::CDataMeiRiShouChong& table = *player.Tables().first_recharge_rewards;
    MSG_S2C_REP_GET_MRSC_INFO boxes;
    const auto add = [&](MrscBoxKind kind, int times) { boxes.list.Add({kind, times, StatusOf(player, kind, times)}); };
    for (const auto& [times, row] : table.GetData()) add(MrscBoxKind::kDay, times);
    for (int index = 0; index < table.GetSize_2(); ++index) add(MrscBoxKind::kTotal, table.GetExtraTimesByIndex(index));
    player.Send(boxes);
}

void OnAskBoxes(Player& player, const MSG_C2S_GET_MRSC_INFO&) {
    SendBoxes(player);
}

int Claim(Player& player, MrscBoxKind kind, int times) {
    using Reply = MSG_S2C_REP_GET_MRSC_REWARD;
    const VQData::CDataMeiRiShouChong& table = *player.Tables().first_recharge_rewards;
    const VQData::MilestoneRow* row = nullptr;
    if (kind == MrscBoxKind::kDay) row = table.GetDataByTimes(times);
    if (kind == MrscBoxKind::kTotal) row = table.GetDataByTimes_2(times);
    // A kind that is neither of the two leaves the row null and ends here too.
    if (!row) return Reply::kNoSuchGift;

    const BoxStatus status = StatusOf(player, kind, times);
    if (status == BoxStatus::kNotReached) return Reply::kLevelTooLow;
    if (status == BoxStatus::kClaimed) return kRefused;
    // The claim is recorded before the award, so a repeated request finds the box claimed.
    StateOf<RechargeDays>(player).claimed.emplace(kind, times);
    player.Award(GainKind::kFirstRecharge, ContentsOf(row->rewards));
    return kSuccess;
}

void OnClaim(Player& player, const MSG_C2S_GET_MRSC_REWARD& request) {
    const int result = Claim(player, request.kind, request.times);
    player.Send(MSG_S2C_REP_GET_MRSC_REWARD{.kind = request.kind, .times = request.times, .result = result});
}

}  // namespace

void NoteRecharge(Player& player) {
    auto& days = StateOf<RechargeDays>(player);
    const int today = VQLib::LocalDate(VQLib::Now());
    // A second order on the same day adds nothing, nor does one made after the clock was set back
    // to an earlier day.
    if (days.last_date >= today) return;
    days.last_date = today;
    ++days.count;
    SendBoxes(player);
}

void AddFirstRechargeRules(Rules& rules) {
    rules.On(OnAskBoxes);
    rules.On(OnClaim);
}

}  // namespace server
