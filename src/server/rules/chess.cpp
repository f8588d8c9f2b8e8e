// The chess puzzle. The client plays it; the server hands out boards, keeps them, and pays for sums that are sealed.
#include <numeric>

#include "data/chess_tables.h"
#include "data/data_manager.h"
#include "data/item_ids.h"
#include "lib/clock.h"
#include "net/chess_seal.h"
#include "server/area_state.h"
#include "server/world.h"

namespace server {
namespace {

using namespace VQMSG;

constexpr int kTutorialLevel = 1;
constexpr int kTutorialTask = 50;
constexpr int kShortestLine = 4;

// Lines earn double for an hour each evening.
constexpr int kEveningMultiplier = 2;
constexpr int kEveningStart = 200000;
constexpr int kEveningEnd = 210000;

struct Chess {
    static constexpr const char* kKey = "chess";
    _QJ board;  // No level: none is open.
    int energy = 0;
    int timestamp = 0;
    int progress_at_start = 0;
    int payable_energy = 0;  // The most that the last outcome can have earned, until its report has been paid.
    std::map<int, int> best_points;
    bool tutorial_ended = false;  // The guide's free board is given until the tutorial's level has an outcome.
    SAVED_FIELDS(Chess, board, energy, timestamp, progress_at_start, payable_energy, best_points, tutorial_ended)
};

void OpenBoard(Player& player, const VQData::ChessLevelRow& level) {
    Chess& chess = StateOf<Chess>(player);
    chess.board = {.level_id = level.id, .combo = 1};
    std::ranges::copy(level.pieces, chess.board.supply.begin());
    chess.energy = chess.payable_energy = 0;
    // Each board has a timestamp of its own, so that a sealed sum fits no other.
    chess.timestamp = std::max(static_cast<int>(VQLib::Now()), chess.timestamp + 1);
    chess.progress_at_start = player.Info().chess_progress;
    player.Send(MSG_CHESS_SELECT_R{.multiplier = kEveningMultiplier,
                                   .window_start = kEveningStart,
                                   .window_end = kEveningEnd,
                                   .timestamp = chess.timestamp,
                                   .board = chess.board});
}

Cost PiecesFor(const VQData::ChessLevelRow& level) {
    Cost cost;
    for (size_t colour = 0; colour < level.pieces.size(); ++colour) {
        cost.items[item_id::kChessPieces[colour]] = level.pieces[colour];
    }
    return cost;
}

void OnSelect(Player& player, const MSG_CHESS_SELECT& request) {
    const VQData::ChessLevelRow* level = player.Tables().chess_levels->GetData(request.level_id);
    const bool may_start =
        level && level->id <= player.Info().chess_progress + 1 && StateOf<Chess>(player).board.level_id == 0;
    if (may_start && player.Pay(PiecesFor(*level))) return OpenBoard(player, *level);
    player.Send(MSG_CHESS_SELECT_R{.result = kRefused});
}

// Each outcome of a free board would pay, so there is no second one. A client that lost its connection during the
// tutorial may ask again, and have the board anew.
void OnGuideSelect(Player& player, const MSG_CHESS_GUIDE_SELECT&) {
    const VQData::ChessLevelRow* level = player.Tables().chess_levels->GetData(kTutorialLevel);
    const bool is_due = !StateOf<Chess>(player).tutorial_ended && player.Info().chess_progress < kTutorialLevel;
    if (level && is_due && player.Info().task_id == kTutorialTask) return OpenBoard(player, *level);
    player.Send(MSG_CHESS_SELECT_R{.result = kRefused});
}

// A board without a level gives the open one up.
void OnSave(Player& player, const MSG_CHESS_SAVE& request) {
    Chess& chess = StateOf<Chess>(player);
    const std::optional<SavedBoard> saved = UnsealBoard(request, chess.timestamp, player.Id());
    const bool accepted = saved && chess.board.level_id > 0 && saved->energy >= 0 &&
                          (saved->board.level_id == 0 || saved->board.level_id == chess.board.level_id);
    if (accepted) {
        chess.board = saved->board;
        chess.energy = saved->energy;
    }
    player.Send(MSG_CHESS_SAVE_R{.result = ResultOf(accepted)});
}

// As if every four pieces had made the best line there is, in the evening.
int MostEnergyFromLines(const VQData::CDataManager& tables, const VQData::ChessLevelRow& level) {
    std::int64_t best_line = 0;
    for (const auto& [key, line] : tables.chess_rewards->GetData()) {
        best_line = std::max<std::int64_t>(best_line, line.inner_energy);
    }
    const std::int64_t pieces = std::accumulate(level.pieces.begin(), level.pieces.end(), std::int64_t{0});
    return Capped(Capped(pieces / kShortestLine) * best_line * kEveningMultiplier);
}

// A win counts by the points of the board that was saved just before it.
void OnOutcome(Player& player, const MSG_CHESS_WIN& request) {
    Chess& chess = StateOf<Chess>(player);
    const VQData::ChessLevelRow* level = player.Tables().chess_levels->GetData(chess.board.level_id);
    const bool won = request.won != 0;
    const bool accepted =
        level && (!won || (request.points == chess.board.points && request.points >= level->target_points));
    if (accepted) {
        const std::int64_t prize = won ? std::int64_t{level->win_energy} + level->bonus_energy : 0;
        chess.payable_energy = Capped(MostEnergyFromLines(player.Tables(), *level) + prize);
        if (won) {
            chess.best_points[level->id] = std::max<int>(chess.best_points[level->id], request.points);
            player.Info().chess_progress = std::max<int>(player.Info().chess_progress, level->id);
        }
        if (level->id == kTutorialLevel) chess.tutorial_ended = true;
        chess.board = {};
    }
    player.Send(MSG_CHESS_WIN_R{.result = ResultOf(accepted), .chess_progress = player.Info().chess_progress});
}

void OnEnergyReport(Player& player, const MSG_CHESS_GETDATA& request) {
    Chess& chess = StateOf<Chess>(player);
    const std::optional<int> energy = Unseal(request.energy, {chess.timestamp, player.Id(), chess.progress_at_start});
    const bool accepted = energy && chess.payable_energy > 0 && *energy >= 0 && *energy <= chess.payable_energy;
    if (accepted) {
        chess.payable_energy = 0;
        player.Grant({.items = {{item_id::kInnerEnergy, *energy}}});
    }
    player.Send(MSG_CHESS_GETDATA_R{.result = ResultOf(accepted)});
}

void SendChess(Player& player) {
    const Chess& chess = StateOf<Chess>(player);
    std::vector<_QJGK> cleared;
    for (const auto& [level_id, points] : chess.best_points) cleared.push_back({level_id, points});
    player.SendList<MSG_CHESS_GKINFO_R>(cleared);
    player.Send(MSG_CHESS_INFO_R{.timestamp = chess.timestamp, .board = chess.board, .energy = chess.energy});
}

}  // namespace

void AddChessRules(Rules& rules) {
    rules.On(OnSelect);
    rules.On(OnGuideSelect);
    rules.On(OnSave);
    rules.On(OnOutcome);
    rules.On(OnEnergyReport);
    rules.login.Add(SendChess);
}

}  // namespace server
