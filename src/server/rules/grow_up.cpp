/*
 * Measures how far a role has come under each gift's condition and grants the gift once the target
 * is met. ProgressOf works the figure out afresh from the role's record whenever it is needed, so
 * the only state kept here is the set of gifts already claimed. OnAskProgress reports the figures
 * with the claimed gifts, and OnClaim judges a claim by the same function.
 */
#include "server/rules/grow_up.h"

#include "data/activity_tables.h"
#include "data/book_tables.h"
#include "data/card_tables.h"
#include "data/data_manager.h"
#include "data/stage_tables.h"
#include "server/area_state.h"
#include "server/loot.h"
#include "server/world.h"

namespace server {
namespace {

using namespace VQMSG;
using VQData::GrowUpRow;

constexpr int kUnranked = 9999;     // A rank meets every target at or above it, so 0 would meet them all.
constexpr int kWholeCatalogue = 0;  // in place of a sect or of a kind of book

struct GrowUpGifts {
    static constexpr const char* kKey = "grow_up";
    std::set<int> claimed;
    SAVED_FIELDS(GrowUpGifts, claimed)
};

int Count(const auto& range, const auto& predicate) {
    return static_cast<int>(std::ranges::count_if(range, predicate));
}

int FightsPassed(const Player& player, bool fully_broken) {
    return Count(std::views::values(player.GetRole().stages), [&](const _GK& record) {
        const VQData::StageRow* stage = player.Tables().stages->GetData(record.id);
        // A record alone is not enough: the stage must be a fight and lie no further than the
        // player's present stage. The stricter count also wants the stage fully broken.
        return stage && stage->IsFight() && record.id <= player.Info().stage_id &&
               (!fully_broken || record.break_level >= _GK::kFullyBroken);
    });
}

// Goes through the catalogue, not the collection, so a collected id that the catalogue lacks does
// not count.
int Collected(const std::vector<int>& catalogue, const std::set<int>& collection) {
    return Count(catalogue, [&](int id) { return collection.contains(id); });
}

// Measures as the client does, which works out the first seven conditions by itself.
int ProgressOf(const Player& player, GrowUpRow::Condition condition) {
    const Role& role = player.GetRole();
    switch (condition) {
        case GrowUpRow::kPlayerLevel:
            return role.info.level;
        case GrowUpRow::kStagesPassed:
        case GrowUpRow::kStagesBroken:
            return FightsPassed(player, condition == GrowUpRow::kStagesBroken);
        case GrowUpRow::kMeridianLevel:
            return role.info.meridian_level;
        case GrowUpRow::kChessProgress:
            return role.info.chess_progress;
        case GrowUpRow::kCardsCollected:
            return Collected(player.Tables().cards->GetCardsByJob(kWholeCatalogue), role.card_collection);
        case GrowUpRow::kBooksCollected:
            return Collected(player.Tables().books->GetBooksByType(kWholeCatalogue), role.book_collection);
        case GrowUpRow::kRecruitments:
            return role.feats.recruits;
        case GrowUpRow::kArenaWins:
            return role.feats.arena_wins;
        case GrowUpRow::kBestArenaRank:
            // A stored rank of 0 means that none has been reached yet.
            return role.feats.best_arena_rank > 0 ? role.feats.best_arena_rank : kUnranked;
        default: {
            const int level = GrowUpRow::CardLevelOf(condition);
            // Not a card condition either, so there is no progress to measure.
            if (level == 0) return -1;
            // Progress is the number of cards at or above the level in the condition. For level
            // 10, cards of levels 9, 10 and 12 give 2.
            return Count(std::views::values(role.cards), [level](const _CARD& card) { return card.level >= level; });
        }
    }
}

void OnAskProgress(Player& player, const MSG_C2S_GET_GROW_UP_REWARD_INFO&) {
    MSG_S2C_REP_GET_GROW_UP_REWARD_INFO info;
    int condition = info.kFirstCondition;
    // The slots of the reply stand for consecutive conditions from kFirstCondition on. Reordering
    // the enum would put figures in the wrong slots.
    for (I32& progress : info.progress) progress = ProgressOf(player, static_cast<GrowUpRow::Condition>(condition++));
    for (const int id : StateOf<GrowUpGifts>(player).claimed) info.claimed.Add(id);
    player.Send(info);
}

void OnClaim(Player& player, const MSG_C2S_GET_GROW_UP_REWARD& request) {
    const GrowUpRow* gift = player.Tables().grow_up_rewards->GetData(request.reward_id);
    // The insertion must stay last. It marks the gift as claimed, so it may run only once the
    // condition is met, and it yields false for a gift that was already in the set.
    const bool granted = gift && gift->IsMetBy(ProgressOf(player, gift->condition)) &&
                         StateOf<GrowUpGifts>(player).claimed.insert(gift->id).second;
    if (granted) player.Award(GainKind::kGrowUp, ContentsOf(gift->rewards));
    player.Send(MSG_S2C_REP_GET_GROW_UP_REWARD{.reward_id = request.reward_id, .result = ResultOf(granted)});
}

}  // namespace

void AddGrowUpRules(Rules& rules) {
    rules.On(OnAskProgress);
    rules.On(OnClaim);
}

}  // namespace server
