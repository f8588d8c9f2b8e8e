// Recruitment, and the luck gauge that it fills. One card of every ten at once has the kind's promised star, and so has
// its first free card. The mark that tells the client to show a kind's stars is therefore always set.
#include "data/card_tables.h"
#include "data/data_manager.h"
#include "data/level_tables.h"
#include "lib/clock.h"
#include "net/card_messages.h"
#include "server/loot.h"
#include "server/world.h"

namespace server {
namespace {

using namespace VQMSG;
using VQData::RecruitRow;

constexpr int kBatch = 10;
// Only marks cards for show in ShowRecruits; it has no part in what is drawn.
constexpr int kLuckyStar = 4;

void SendGauge(Player& player) {
    const _DBINFO& info = player.Info();
    player.Send(MSG_RECRUIT_REWARD_INFO{.recruit_level = info.recruit_level,
                                        .recruit_points = info.recruit_points,
                                        .recruit_rewards = info.recruit_rewards});
}

// The level that is being filled; null once the gauge is full.
const VQData::RecruitGaugeRow* OpenLevelOf(const Player& player) {
    // Levels count from 0 and double as the index into recruit_rewards.
    const int level = player.Info().recruit_level;
    return level < kRecruitRewards ? player.Tables().recruit_gauge->GetData(level) : nullptr;
}

void FillGauge(Player& player, std::int64_t points) {
    _DBINFO& info = player.Info();
    const int level_before = info.recruit_level;
    points += info.recruit_points;
    for (const auto* level = OpenLevelOf(player); level && points >= level->points; level = OpenLevelOf(player)) {
        // The remainder carries over: with levels of 100 and 200 points, 80 stored and 250 new
        // points make 330, fill both levels and leave 30.
        points -= level->points;
        // The reward belongs to the level just filled, so it is marked before the level moves on.
        info.recruit_rewards[info.recruit_level] = 1;
        ++info.recruit_level;
    }
    // Points beyond the last level are dropped.
    info.recruit_points = OpenLevelOf(player) ? Capped(points) : 0;
    if (info.recruit_level != level_before) SendGauge(player);
}

// With free recruitments where they suffice, and else with gold.
bool PayFor(Player& player, const RecruitRow& row, int count) {
    I32& used = player.Info().recruits.free_used[row.kind - 1];
    I32& last_time = player.Info().recruits.last_free_time[row.kind - 1];
    // A last time of 0, never used, counts as cooled. Free turns are not mixed with gold: with one
    // free turn left, a batch of ten is paid for in full.
    const bool cooled = VQLib::Now() - last_time >= row.cooldown_seconds;
    if (!cooled || std::int64_t{row.free_per_day} - used < count)
        return player.Pay({.gold = std::int64_t{row.gold_price} * count});
    used += count;
    last_time = static_cast<int>(VQLib::Now());
    return true;
}

Gains Draw(World& world, const RecruitRow& row, int count, bool is_first) {
    // The promised card takes the place of an ordinary one: if the draw for a batch gives 6, the
    // seventh roll uses the promise box. The value -1 matches no roll.
    const int promised = is_first || count == kBatch ? world.Random().Below(count) : -1;
    Gains gains;
    for (int i = 0; i < count; ++i) gains += RollBox(world, i == promised ? row.promise_box_id : row.box_id);
    return gains;
}

void ShowRecruits(Player& player, const Gains& arrived) {
    for (MSG_GET_DATA_R& record : GainRecords(GainKind::kRecruit, arrived)) {
        for (size_t i = 0; i < record.cards.size(); ++i)
            record.lucky[i] = player.Tables().cards->GetData(record.cards[i])->star >= kLuckyStar;
        player.Send(record);
    }
}

int Recruit(Player& player, int kind, int count) {
    // The range check must come before kind - 1 is used as an index, here and in PayFor.
    const RecruitRow* row = kind >= 1 && kind <= kRecruitKinds ? player.Tables().recruitments->GetData(kind) : nullptr;
    if (!row || (count != 1 && count != kBatch)) return kRefused;
    const I32& last_free_time = player.Info().recruits.last_free_time[kind - 1];
    // This is a copy from before PayFor, while last_free_time is a reference and shows what PayFor
    // wrote. Only a free recruitment sets the time, so a first one paid with gold leaves the
    // promise for the first free one.
    const bool was_never_free = last_free_time == 0;
    if (!PayFor(player, *row, count)) return MSG_CARD_ZM_R::kNotEnoughGold;

    const bool is_first = was_never_free && last_free_time != 0;
    ShowRecruits(player, player.Grant(Draw(player.GetWorld(), *row, count, is_first)));
    // The gauge is filled before the update below, which reports the new level and points.
    FillGauge(player, std::int64_t{row->gauge_points} * count);
    int& recruits = player.GetRole().feats.recruits;
    recruits = Capped(std::int64_t{recruits} + count);

    const _DBINFO& info = player.Info();
    player.Send(MSG_UPDATE_ZM_R{
        .recruit_level = info.recruit_level, .recruit_points = info.recruit_points, .recruits = info.recruits});
    return kSuccess;
}

void OnRecruit(Player& player, const MSG_CARD_ZM& request) {
    const int result = Recruit(player, request.kind, request.count);
    player.Send(MSG_CARD_ZM_R{.kind = request.kind, .count = request.count, .result = result});
}

// Gives every reward that waits.
void OnClaim(Player& player, const MSG_GET_RECRUIT_REWARD&) {
    Gains gains;
    for (int level = 0; level < kRecruitRewards; ++level) {
        // Clearing the mark as it is read keeps a reward from being given twice.
        const bool waits = std::exchange(player.Info().recruit_rewards[level], 0) > 0;
        if (const auto* row = waits ? player.Tables().recruit_gauge->GetData(level) : nullptr)
            gains += {.gold = row->reward_gold, .cards = {row->reward_card_id}};
    }
    // Each row found adds a card, so an empty list means that nothing was gained. The gauge is
    // sent either way, which brings the client's marks up to date.
    if (!gains.cards.empty()) player.Award(GainKind::kRecruitReward, gains);
    SendGauge(player);
}

}  // namespace

void AddRecruitRules(Rules& rules) {
    rules.new_role.Add([](Player& player) { player.Info().recruits.marks.fill(1); });
    // Only the day's count is renewed. The time of the last free recruitment stays, so the
    // cooldown runs on across days and Recruit can still tell a first free card from a later one.
    rules.new_day.Add([](Player& player) { player.Info().recruits.free_used = {}; });
    rules.On(OnRecruit);
    rules.On(OnClaim);
}

}  // namespace server
