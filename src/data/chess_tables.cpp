/*
 * Fills the tables of chess levels, line rewards, chess tools and idle slots, converting fractions
 * to whole percentages and hours to seconds on the way. The level table remembers the arguments of
 * its last `Init`, which a later `ReloadData` depends on. An idle slot's payout combines its
 * energy with a level's bonus percentage and a multiple, both in hundredths.
 */
#include "data/chess_tables.h"

#include "data/row_reader.h"
#include "data/saturate.h"

namespace VQData {
namespace {

int Percent(float fraction) {
    // Parts of a percent are cut off: 1.25 gives 125, but 0.125 gives 12.
    return Truncate(fraction * 100);
}

int Seconds(int hours) {
    // The product is made in 64 bits, because from 596524 hours on it no longer fits an int.
    return Saturate(int64_t{hours} * 3600);
}

}  // namespace

bool CDataChessGKInfo::Init(const std::string& directory, const FetchFunction& fetch) {
    // Stored before the load, so `ReloadData` can try again even when this first attempt fails.
    directory_ = directory;
    fetch_ = fetch;
    return MapTable::Init(directory, fetch);
}

bool CDataChessGKInfo::ReloadData() {
    Release();
    // Calls the base version directly, as the override would only assign the two members to
    // themselves.
    const bool loaded = MapTable::Init(directory_, fetch_);
    if (!loaded) Release();
    return loaded;
}

bool CDataChessGKInfo::Load(RowReader& in) {
    return in.IntoMap(rows_, &ChessLevelRow::id, [&](ChessLevelRow& row) {
        int drop_groups = 0;
        int drop_group_size = 0;
        float idle_bonus = 0;
        in.Cells(row.id, row.picture, row.name, row.description);
        in.Group(row.pieces);
        in.Cells(row.goal_text, kSpare * 4, row.target_points, row.bonus_supply, row.win_energy, row.bonus_energy,
                 drop_groups, drop_group_size, row.extra_moves, kSpare, row.win_dialogue_id, row.fail_dialogue_id);
        in.Last(idle_bonus);
        // Three groups of five make 15 pieces; the widening keeps large cells from overflowing
        // before the result is narrowed.
        row.pieces_per_drop = Saturate(int64_t{drop_groups} * drop_group_size);
        row.idle_bonus_percent = Percent(idle_bonus);
    });
}

int CDataChessGKInfo::IdleBonusPercent(int chess_progress) const {
    const ChessLevelRow* level = GetData(chess_progress);
    // Without a level for this progress the factor is 100, which leaves the energy as it is.
    return level ? level->idle_bonus_percent : 100;
}

int IdleChessRow::Reward(int bonus_percent, int multiple_percent) const {
    // Two percentages multiply, hence the division by 10000: 200 energy at 150 and 120 gives 360.
    // The cast comes first so that the whole chain is computed in float and cannot overflow an
    // int.
    return Truncate(static_cast<float>(inner_energy) * bonus_percent * multiple_percent / 10000);
}

bool CDataChessReward::Load(RowReader& in) {
    const auto read_row = [&](ChessRewardRow& row) {
        in.Cells(kSpare, row.combo, row.pieces, kSpare, row.inner_energy, row.points, kSpare * 3);
        in.Last(row.gossip);
    };
    const auto keep = [&](const ChessRewardRow& row) {
        // The key is a pair of fields, so the row is inserted by hand. `try_emplace` keeps the
        // earlier row when a pair repeats, and its result exposes the duplicate.
        const bool is_new = rows_.try_emplace({row.combo, row.pieces}, row).second;
        in.Require(is_new, "chessreward = error, id = %d,%d", row.combo, row.pieces);
    };
    return in.ForEachRow<ChessRewardRow>(read_row, keep) && in.Finish(rows_.size());
}

bool CDataChessToolShow::Load(RowReader& in) {
    return in.IntoMap(rows_, &ChessToolRow::id, [&](ChessToolRow& row) {
        in.Cells(row.id, row.item_id, row.name, row.description);
        in.Last(row.source);
    });
}

bool CDataGuaJi::Load(RowReader& in) {
    in.SetTag("guajinode");
    return in.IntoMap(rows_, &IdleChessRow::id, [&](IdleChessRow& row) {
        int hours = 0;
        int claim_hours = 0;
        float lowest = 0;
        float highest = 0;
        in.Cells(row.id, hours, row.piece_cost, row.inner_energy, lowest, highest, row.refresh_cost, kSpareFloat);
        in.Last(claim_hours);
        row.duration_seconds = Seconds(hours);
        row.lowest_multiple_percent = Percent(lowest);
        row.highest_multiple_percent = Percent(highest);
        row.claim_window_seconds = Seconds(claim_hours);
    });
}

}  // namespace VQData
