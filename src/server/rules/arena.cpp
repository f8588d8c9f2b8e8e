// The arena: fights for a place on the ladder, foes, bought fights, points, and the daily gift of a rank.
//
// A fight has no reply of its own to refuse it with: a refused one is answered with the true counters, so that the
// client's own check speaks the next time. The cool-down is shown and not enforced.
#include "server/rules/arena.h"

#include "data/arena_tables.h"
#include "data/data_manager.h"
#include "data/item_ids.h"
#include "data/module_table.h"
#include "data/shop_tables.h"
#include "lib/clock.h"
#include "server/area_state.h"
#include "server/rules/battle.h"
#include "server/rules/ladder.h"
#include "server/world.h"

namespace server {
namespace {

using namespace VQMSG;

// As many as the client shows.
constexpr size_t kFoesKept = 5;

struct Standing {
    static constexpr const char* kKey = "arena";
    int points = 0;
    int gift_day = 0;       // of the last gift taken
    std::vector<int> foes;  // who has beaten the player and not been beaten since, the latest first
    SAVED_FIELDS(Standing, points, gift_day, foes)
};

const VQData::ArenaSettings& Settings(const Player& player) {
    return player.Tables().arena->GetData();
}

VQData::VipRow Allowance(const Player& player) {
    const VQData::VipRow* row = player.Tables().vip_levels->GetData(player.GetRole().vip_level);
    return row ? *row : VQData::VipRow{};
}

// The gift's day begins at the hour at which it renews, not at midnight.
int GiftDay(const Player& player) {
    const auto [hours, minutes, seconds] = Settings(player).gift_renews;
    return VQLib::LocalDate(VQLib::Now() - (hours * std::time_t{3600} + minutes * std::time_t{60} + seconds));
}

void SendCounters(Player& player) {
    player.Info().arena.gift_taken = StateOf<Standing>(player).gift_day >= GiftDay(player);
    player.Send(MSG_FIGHT_PVP_INFO_R{.arena = player.Info().arena});
}

void NoteBestRank(Player& player, int rank) {
    int& best = player.GetRole().feats.best_arena_rank;
    if (best == 0 || rank < best) best = rank;
}

// The player's rank, which a newcomer gets here; 0 below the level at which the arena opens.
int Admit(Player& player, Ladder& ladder) {
    if (player.Info().level < player.Tables().modules->GetLevel(kModuleArena)) return 0;
    ladder.Join(player.Id());
    NoteBestRank(player, ladder.RankOf(player.Id()));
    return ladder.RankOf(player.Id());
}

// Sent only when asked for: the result of a fight takes the rank before it from the record before the last.
void OnGetStanding(Player& player, const MSG_FIGHT_ADD_PVP&) {
    Ladder ladder(player.GetWorld());
    const int rank = Admit(player, ladder);
    SendCounters(player);
    player.Send(
        MSG_FIGHT_ADD_PVP_R{.result = ResultOf(rank > 0), .rank = rank, .points = StateOf<Standing>(player).points});
}

void OnGetOpponents(Player& player, const MSG_FIGHT_GET_LIST&) {
    Ladder ladder(player.GetWorld());
    const int rank = Admit(player, ladder);
    MSG_FIGHT_GET_LIST_R reply{.result = ResultOf(rank > 0)};
    if (rank > 0) {
        auto slot = reply.opponents.begin();
        for (const int id : ladder.OpponentsOf(rank, reply.opponents.size())) *slot++ = ladder.Describe(id);
    }
    SendCounters(player);
    player.Send(reply);
}

void OnGetFoes(Player& player, const MSG_FIGHT_GET_CHOUREN&) {
    const Ladder ladder(player.GetWorld());
    const std::vector<int>& foes = StateOf<Standing>(player).foes;
    MSG_FIGHT_GET_CHOUREN_R reply{.result = kSuccess};
    for (size_t i = 0; i < foes.size(); ++i) reply.opponents.at(i) = ladder.Describe(foes[i]);
    SendCounters(player);
    player.Send(reply);
}

void OnGetRanking(Player& player, const MSG_FIGHT_GET_RANK&) {
    const Ladder ladder(player.GetWorld());
    MSG_FIGHT_GET_RANK_R ranking;
    for (int rank = 1; rank <= ladder.Size(); ++rank) {
        if (!ranking.entries.Add({.id = ladder.IdAt(rank), .rank = rank})) break;
    }
    player.Send(ranking);
    for (const RankEntry& entry : ranking.entries) {
        const Lineup team = ladder.TeamOf(entry.id);
        player.Send(MSG_FIGHT_RANK_PLAYER_R{.id = entry.id, .level = team.level, .name = team.name});
    }
}

void AddFoe(Player& loser, int winner_id) {
    std::vector<int>& foes = StateOf<Standing>(loser).foes;
    std::erase(foes, winner_id);
    foes.insert(foes.begin(), winner_id);
    foes.resize(std::min(foes.size(), kFoesKept));
}

void NoteWin(Player& player, int target_id) {
    Ladder ladder(player.GetWorld());
    ladder.NoteWin(player.Id(), target_id);
    NoteBestRank(player, ladder.RankOf(player.Id()));
    ++player.GetRole().feats.arena_wins;
    std::erase(StateOf<Standing>(player).foes, target_id);
    if (Player* loser = player.GetWorld().Find(target_id)) AddFoe(*loser, player.Id());
}

void SettleFight(Player& player, int target_id, bool won) {
    won ? NoteWin(player, target_id) : AddFoe(player, target_id);
    const VQData::ArenaSettings& settings = Settings(player);
    player.Grant({.silver = won ? settings.win_silver : settings.loss_silver});
    GrantArenaPoints(player, won ? settings.win_points : settings.loss_points);
}

void OnFight(Player& player, const MSG_FIGHT_PVP& request) {
    Ladder ladder(player.GetWorld());
    const int target_id = request.target_id;
    ArenaCounters& counters = player.Info().arena;
    const bool has_fight = counters.fights_today - counters.bought_today < Allowance(player).free_arena_fights;
    if (!has_fight || Admit(player, ladder) == 0 || target_id == player.Id() || ladder.RankOf(target_id) == 0) {
        // The count may have changed elsewhere since the client last heard it.
        return SendCounters(player);
    }

    ++counters.fights_today;
    counters.last_fight_time = static_cast<std::uint32_t>(VQLib::Now());
    StartBattle(player, {.enemy = ladder.TeamOf(target_id),
                         .automatic = true,
                         .on_over = [target_id](Player& fighter, bool won) { SettleFight(fighter, target_id, won); }});
    SendCounters(player);
}

void OnBuyFight(Player& player, const MSG_FIGHT_PVP_BUY&) {
    ArenaCounters& counters = player.Info().arena;
    const bool on_offer = counters.bought_today < Allowance(player).bought_arena_fights;
    if (on_offer && player.Pay({.gold = Settings(player).fight_gold_price})) ++counters.bought_today;
    SendCounters(player);
}

void GiveGift(Player& player, const VQData::RankRewardRow& row, int rank) {
    StateOf<Standing>(player).gift_day = GiftDay(player);
    if (const VQData::RankPointsRow* earned = player.Tables().rank_points->GetData(rank)) {
        GrantArenaPoints(player, earned->points);
    }
    Gains gift{.silver = row.silver, .gold = row.gold, .items = {{item_id::kInnerEnergy, row.inner_energy}}};
    gift.items[row.item.id] += row.item.count;
    player.Award(GainKind::kArenaGift, gift);
}

void OnTakeGift(Player& player, const MSG_FIGHT_PVP_GET_REWARD&) {
    Ladder ladder(player.GetWorld());
    const int rank = Admit(player, ladder);
    const VQData::RankRewardRow* row = rank > 0 ? player.Tables().rank_rewards->GetData(rank) : nullptr;
    const bool due = row && StateOf<Standing>(player).gift_day < GiftDay(player);
    if (due) GiveGift(player, *row, rank);
    SendCounters(player);
    player.Send(MSG_FIGHT_PVP_GET_REWARD_R{.result = ResultOf(due)});
}

void RenewFights(Player& player) {
    player.Info().arena.fights_today = 0;
    player.Info().arena.bought_today = 0;
}

}  // namespace

void GrantArenaPoints(Player& player, std::int64_t points) {
    int& total = StateOf<Standing>(player).points;
    total = Capped(total + points);
    player.Send(MSG_PVP_JIFEN_R{.points = total});
}

bool PayArenaPoints(Player& player, int price) {
    if (price < 0 || price > StateOf<Standing>(player).points) return false;
    GrantArenaPoints(player, -price);
    return true;
}

void AddArenaRules(Rules& rules) {
    rules.On(OnGetStanding);
    rules.On(OnGetOpponents);
    rules.On(OnGetFoes);
    rules.On(OnGetRanking);
    rules.On(OnFight);
    rules.On(OnBuyFight);
    rules.On(OnTakeGift);
    rules.new_day.Add(RenewFights);
}

}  // namespace server
