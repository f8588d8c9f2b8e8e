// The chess puzzle: its levels, what a line of pieces earns, and the slots of idle chess.
#pragma once

#include <array>
#include <utility>

#include "data/table.h"

namespace VQData {

struct ChessLevelRow {
    int id = 0;
    int picture = 0;
    std::string name;
    std::string description;
    std::array<int, 5> pieces{};  // What the level takes and supplies, in the order of `item_id::kChessPieces`.
    std::string goal_text;        // Stands before the target.
    int target_points = 0;
    int bonus_supply = 0;  // A win with this many pieces left earns the bonus.
    int win_energy = 0;
    int bonus_energy = 0;
    int pieces_per_drop = 0;
    int extra_moves = 0;      // After the supply has run out.
    int win_dialogue_id = 0;  // 0 for none.
    int fail_dialogue_id = 0;
    int idle_bonus_percent = 0;
};

class CDataChessGKInfo : public MapTable<ChessLevelRow> {
public:
    CDataChessGKInfo() : MapTable("chessnode.csv") {}

    bool Init(const std::string& directory, const FetchFunction& fetch) override;
    // Reads the file of the last `Init` again. No row handed out before stays valid; a failure leaves none.
    bool ReloadData();
    // What a player who has come this far gets of an idle slot's energy.
    int IdleBonusPercent(int chess_progress) const;

private:
    bool Load(RowReader& in) override;

    std::string directory_;
    FetchFunction fetch_;
};

struct ChessRewardRow {
    int combo = 0;
    int pieces = 0;  // How many the line removed.
    int inner_energy = 0;
    int points = 0;
    std::string gossip;
};

// Where a reward stands in its table.
struct POINT {
    int combo = 0;
    int pieces = 0;

    auto operator<=>(const POINT&) const = default;
};

class CDataChessReward : public MapTable<ChessRewardRow, POINT> {
public:
    CDataChessReward() : MapTable("chessreward.csv") {}

    using MapTable::GetData;
    const ChessRewardRow* GetData(int combo, int pieces) const { return GetData({combo, pieces}); }

private:
    bool Load(RowReader& in) override;
};

struct ChessToolRow {
    int id = 0;
    int item_id = 0;
    std::string name;
    std::string description;
    std::string source;  // Where a player finds it.
};

class CDataChessToolShow : public MapTable<ChessToolRow> {
public:
    CDataChessToolShow() : MapTable("chesstoolshow.csv") {}

private:
    bool Load(RowReader& in) override;
};

struct IdleChessRow {
    int Reward(int bonus_percent, int multiple_percent) const;

    int id = 0;  // The slot, from 1.
    int duration_seconds = 0;
    int piece_cost = 0;
    int inner_energy = 0;
    int lowest_multiple_percent = 0;  // The range that a refresh draws from.
    int highest_multiple_percent = 0;
    int refresh_cost = 0;  // In refresh pills.
    int claim_window_seconds = 0;
};

class CDataGuaJi : public MapTable<IdleChessRow> {
public:
    CDataGuaJi() : MapTable("chess_ai.csv") {}

private:
    bool Load(RowReader& in) override;
};

}  // namespace VQData
