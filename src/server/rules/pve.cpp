// Stages and chapters: fights for stars, sweeps, boxes, the rewards of chapters and map pages, and the daily income.
#include <ranges>

#include "data/data_manager.h"
#include "data/shop_tables.h"
#include "data/stage_tables.h"
#include "data/world_map.h"
#include "server/area_state.h"
#include "server/rules/battle.h"
#include "server/rules/spoils.h"
#include "server/world.h"

namespace server {
namespace {

using namespace VQMSG;
using VQData::kStarsPerFight;
using VQData::StageRow;

// Chapters are keyed by chapter number and hold a mark for each of the two card rewards. The
// second field holds ids of page reward rows, put in when a chapter is passed and removed when the
// reward is claimed.
struct Adventure {
    static constexpr const char* kKey = "adventure";
    std::map<int, SectionInfo> chapters;  // those whose rewards have been taken
    std::set<int> waiting_page_rewards;
    SAVED_FIELDS(Adventure, chapters, waiting_page_rewards)
};

// --- Progress ---

const StageRow* StageOf(const Player& player, int id, StageRow::Type type) {
    const StageRow* stage = player.Tables().stages->GetData(id);
    // Asking for kFight accepts every row for which IsFight() holds, whatever its exact type;
    // another type must match exactly. Null covers both an unknown id and a stage of the wrong
    // kind, so handlers can pass in a request's id as it is.
    return stage && (stage->type == type || (type == StageRow::kFight && stage->IsFight())) ? stage : nullptr;
}

int StarsOf(const Player& player, int stage_id) {
    const auto record = player.GetRole().stages.find(stage_id);
    // The stored level runs one behind the stars: level 0 is one star, level 1 two. A record that
    // exists therefore counts as at least one star, and only a missing one as none.
    return record == player.GetRole().stages.end() ? 0 : std::clamp(record->second.break_level + 1, 1, kStarsPerFight);
}

// The fewest stars that the player has in any fight of the chapter.
int ChapterStars(const Player& player, int chapter_number) {
    int stars = kStarsPerFight;
    for (const StageRow& stage : player.Tables().stages->Rows()) {
        if (stage.chapter_number == chapter_number && stage.IsFight())
            stars = std::min(stars, StarsOf(player, stage.id));
    }
    return stars;
}

// Stages come in order, but a chapter's reward may be left for later.
bool IsWithinReach(const Player& player, const StageRow& stage) {
    // With a reward at 11, stage 12 opens once 10 has been reached; with another kind of stage at
    // 11, 11 itself must be reached first.
    const int steps_back = StageOf(player, stage.id - 1, StageRow::kReward) ? 2 : 1;
    return player.Info().stage_id >= stage.id - steps_back;
}

void Reach(Player& player, const StageRow& stage) {
    // Progress only moves forward, so winning an earlier stage again or taking an old reward
    // leaves it where it is.
    if (player.Info().stage_id >= stage.id) return;
    player.Info().stage_id = stage.id;
    player.Send(MSG_UPDATE_GKID_R{.stage_id = stage.id});
}

void SendStage(Player& player, const _GK& record) {
    player.SendList<MSG_UPDATE_GKINFO_R>(std::views::single(record));
}

// --- Fights and sweeps ---

const VQData::Opponent* NextOpponent(const Player& player, const StageRow& stage) {
    // The stars already won pick the opponent: none gives opponents[0], one gives opponents[1].
    // With all stars won the index stays on the last, whose spoils a sweep also rolls.
    return player.Tables().opponents->GetData(stage.opponents[std::min(StarsOf(player, stage.id), kStarsPerFight - 1)]);
}

bool HasTurnsLeft(const Player& player, const StageRow& stage, int turns) {
    const auto record = player.GetRole().stages.find(stage.id);
    const bool fresh = record == player.GetRole().stages.end();
    // Fights and sweeps share the daily limit, and a batch is refused whole: with a limit of 10
    // and one fight won, ten sweeps would make 11 and fail, while a single sweep passes.
    return (fresh ? 0 : record->second.fights_today + record->second.sweeps_today) + turns <= stage.daily_limit;
}

void OnChapterPassed(Player& player, const VQData::ChapterRow& chapter) {
    player.Grant({.stamina = chapter.pass_stamina});
    if (const auto* visitor = player.Tables().page_rewards->GetDataBySectionId(chapter.number)) {
        StateOf<Adventure>(player).waiting_page_rewards.insert(visitor->id);
        player.Send(MSG_S2C_ADD_PVE_HOME_PAGE_REWARD{.id = visitor->id});
    }
}

// Every win adds a star.
void RecordWin(Player& player, const StageRow& stage) {
    // Must be read before operator[] creates the record: an existing record already counts as one
    // star, so a first win could no longer be told from a later one.
    const int stars_before = StarsOf(player, stage.id);
    _GK& record = player.GetRole().stages[stage.id];
    record.id = stage.id;
    // The old star count is the new level: a first win stores 0, which reads as one star, and a
    // second stores 1, which reads as two.
    record.break_level = std::min(stars_before, _GK::kFullyBroken);
    record.fights_today = record.fights_today + 1;
    Reach(player, stage);
    SendStage(player, record);
    // Only a fight's first star can lift the chapter's lowest count from 0, so later wins do not
    // pass the chapter again.
    if (stars_before == 0 && ChapterStars(player, stage.chapter_number) > 0) OnChapterPassed(player, *stage.chapter);
}

// What lay in the box before a stage comes with the stage's first win, whose result can show it.
Gains SpoilsOfWin(Player& player, const StageRow& stage, const VQData::Opponent& opponent) {
    Gains spoils = SpoilsOf(player.GetWorld(), opponent);
    const StageRow* box = StageOf(player, stage.id - 1, StageRow::kBox);
    // Having no stars is taken as the first win, so this must run before RecordWin stores the
    // record.
    if (box && StarsOf(player, stage.id) == 0) spoils += GiftOf(player.GetWorld(), box->gift_id);
    return spoils;
}

bool Fight(Player& player, const StageRow& stage) {
    const VQData::Opponent* opponent = NextOpponent(player, stage);
    if (!opponent || !IsWithinReach(player, stage) || !HasTurnsLeft(player, stage, 1)) return false;
    // Payment comes last, as it is the one check that takes something away. Nothing here returns
    // the stamina after a defeat, but a defeat uses no turn, since only RecordWin counts one.
    if (!player.Pay({.stamina = stage.stamina})) return false;

    // The callbacks refer to the stage and opponent rows without copying them, so the rows must
    // outlive the battle. The player comes as an argument instead of being captured.
    const auto award = [&stage, opponent](Player& fighter, bool won) {
        if (won) fighter.Award(GainKind::kStageFight, SpoilsOfWin(fighter, stage, *opponent));
    };
    const auto record = [&stage](Player& fighter, bool won) {
        if (won) RecordWin(fighter, stage);
    };
    StartBattle(player, {.enemy = LineupOf(player.Tables(), *opponent), .on_decided = award, .on_over = record});
    return true;
}

// The report of a sweep has room for one kind of goods and for no shards, and a sweep gives no more than it tells.
void SweepOnce(Player& player, const VQData::Opponent& opponent) {
    Gains spoils = SpoilsOf(player.GetWorld(), opponent);
    MSG_GET_TANSUO_R report{.silver = Capped(spoils.silver), .exp = Capped(spoils.exp)};
    Gains told{.silver = spoils.silver, .exp = spoils.exp};
    if (!spoils.cards.empty()) {
        told.cards = {spoils.cards.front()};
        report.card_id = spoils.cards.front();
        report.card_count = 1;
    }
    if (!spoils.books.empty()) {
        told.books = {spoils.books.front()};
        report.book_id = spoils.books.front();
        report.book_count = 1;
    }
    if (!spoils.items.empty()) {
        // The draw is over the kinds of item, not their counts, and the drawn kind is given with
        // its whole count. Cards and books take their first entry instead.
        const int drawn = player.GetWorld().Random().Below(static_cast<int>(spoils.items.size()));
        const auto [id, count] = *std::next(spoils.items.begin(), drawn);
        told.items = {{id, count}};
        report.item_id = id;
        report.item_count = Capped(count);
    }
    player.Grant(told);
    player.Send(report);
}

bool MaySweep(const Player& player, int times) {
    const VQData::VipRow* vip = player.Tables().vip_levels->GetData(player.GetRole().vip_level);
    std::int64_t sweeps = times;
    // The allowance covers the sweeps of all stages together: with 12 allowed and 5 made today,
    // one more passes, but ten would make 15 and fail.
    for (const _GK& record : player.GetRole().stages | std::views::values) sweeps += record.sweeps_today;
    return vip && sweeps <= vip->sweeps && (times == 1 || vip->sweeps_ten);
}

bool Sweep(Player& player, const StageRow& stage, int times) {
    const VQData::Opponent* opponent = NextOpponent(player, stage);
    if (!opponent || StarsOf(player, stage.id) < kStarsPerFight) return false;
    if (!MaySweep(player, times) || !HasTurnsLeft(player, stage, times)) return false;
    if (!player.Pay({.stamina = std::int64_t{times} * player.Tables().explore->GetData().stamina})) return false;

    // The record exists, because a stage without one has no stars and was refused above.
    _GK& record = player.GetRole().stages.at(stage.id);
    record.sweeps_today = record.sweeps_today + times;
    SendStage(player, record);
    for (int sweep = 0; sweep < times; ++sweep) SweepOnce(player, *opponent);
    return true;
}

void OnStage(Player& player, const MSG_GK_FIGHT& request) {
    // Stays false for an unknown stage or mode. For a fight, success means that the battle was
    // started, not that it was won.
    bool done = false;
    if (const StageRow* stage = StageOf(player, request.stage_id, StageRow::kFight)) {
        if (request.mode == StageMode::kFight) done = Fight(player, *stage);
        if (request.mode == StageMode::kSweepOnce) done = Sweep(player, *stage, 1);
        if (request.mode == StageMode::kSweepTen) done = Sweep(player, *stage, 10);
    }
    player.Send(MSG_GK_FIGHT_R{.result = ResultOf(done)});
}

// --- Rewards ---

void OnBox(Player& player, const MSG_GET_GK_BOK& request) {
    const StageRow* box = StageOf(player, request.stage_id, StageRow::kBox);
    const bool passed = box && IsWithinReach(player, *box);
    // Opening a box only moves progress on, which the next stage needs; the gift itself comes with
    // that stage's first win. Opening it again succeeds and changes nothing.
    if (passed) Reach(player, *box);
    player.Send(MSG_GET_GK_BOK_R{.result = ResultOf(passed), .stage_id = request.stage_id});
}

// Gives the card once, to a player who has so many stars in every fight of the chapter.
bool TakeChapterCard(Player& player, const StageRow& node, int stars, I32 SectionInfo::*taken, int card_id) {
    if (ChapterStars(player, node.chapter_number) < stars) return false;
    // The star check comes first so that a refused player leaves no blank chapter behind:
    // operator[] adds an entry, and SendAdventure would send it at login.
    SectionInfo& chapter = StateOf<Adventure>(player).chapters[node.chapter_number];
    // The member pointer selects the mark to test and set, so the pass card and the break card are
    // each given once, independently of each other.
    if (chapter.*taken != 0) return false;

    chapter.id = node.chapter_number;
    chapter.*taken = 1;
    player.Grant({.cards = {card_id}});
    player.SendList<MSG_SECTION_INFO>(std::views::single(chapter));
    Reach(player, node);
    return true;
}

void OnPassReward(Player& player, const MSG_GK_REWARD& request) {
    const StageRow* node = StageOf(player, request.stage_id, StageRow::kReward);
    const bool taken =
        node && TakeChapterCard(player, *node, 1, &SectionInfo::pass_reward_taken, node->chapter->pass_card_id);
    player.Send(MSG_GK_REWARD_R{.result = ResultOf(taken), .stage_id = request.stage_id});
}

void OnBreakReward(Player& player, const MSG_GET_SECTION_BREAK_REWARD& request) {
    const StageRow* node = StageOf(player, request.stage_id, StageRow::kReward);
    const int card_id = node ? node->chapter->break_card_id : 0;
    const bool taken =
        node && TakeChapterCard(player, *node, kStarsPerFight, &SectionInfo::break_reward_taken, card_id);
    player.Send(MSG_GET_SECTION_BREAK_REWARD_R{.result = ResultOf(taken), .card_id = taken ? card_id : 0});
}

void OnPageReward(Player& player, const MSG_C2S_GET_PVE_HOME_PAGE_REWARD& request) {
    const VQData::PageRewardRow* visitor = player.Tables().page_rewards->GetData(request.id);
    // The erase both checks and takes: it returns 0 when the reward does not wait, so a repeated
    // request gives nothing.
    if (!visitor || StateOf<Adventure>(player).waiting_page_rewards.erase(visitor->id) == 0) return;
    player.Award(GainKind::kReward, GiftOf(player.GetWorld(), visitor->gift_id));
    player.Send(MSG_S2C_DELETE_PVE_HOME_PAGE_REWARD{.id = visitor->id});
}

void OnDailyIncome(Player& player, const MSG_GET_PVE_DAILY_REWARD&) {
    // The mark is cleared as it is read, so a second claim finds nothing. Stars count as they
    // stand at the claim: 100 a day with 2 stars gives 200.
    const bool waits = std::exchange(player.Info().daily_income_waiting, 0) != 0;
    if (waits) {
        Gains income;
        for (const StageRow& stage : player.Tables().stages->Rows())
            income.silver += std::int64_t{stage.daily_income} * StarsOf(player, stage.id);
        player.Award(GainKind::kReward, income);
    }
    player.Send(MSG_GET_PVE_DAILY_REWARD_R{.result = ResultOf(waits)});
}

// --- Moments ---

void SendStages(Player& player) {
    player.SendList<MSG_UPDATE_GKINFO_R>(player.GetRole().stages | std::views::values);
}

void SendAdventure(Player& player) {
    SendStages(player);
    const Adventure& adventure = StateOf<Adventure>(player);
    player.SendList<MSG_SECTION_INFO>(adventure.chapters | std::views::values);
    for (const int id : adventure.waiting_page_rewards) player.Send(MSG_S2C_ADD_PVE_HOME_PAGE_REWARD{.id = id});
}

void RenewStages(Player& player) {
    std::map<int, _GK>& stages = player.GetRole().stages;
    for (_GK& stage : stages | std::views::values) stage.sweeps_today = stage.fights_today = 0;
    // The mark is set, not added to, so days left unclaimed do not pile up. A role without a stage
    // record has nothing waiting until a later day begins.
    player.Info().daily_income_waiting = !stages.empty();
    SendStages(player);
}

}  // namespace

void AddPveRules(Rules& rules) {
    rules.login.Add(SendAdventure);
    rules.new_day.Add(RenewStages);
    rules.On(OnStage);
    rules.On(OnBox);
    rules.On(OnPassReward);
    rules.On(OnBreakReward);
    rules.On(OnPageReward);
    rules.On(OnDailyIncome);
}

}  // namespace server
