/*
 * Reads three companion tables, two into maps keyed by id and the degrees of affection into a
 * plain list. The readers name fields in the order of the file's columns, so a column that moves
 * in the data must move here as well.
 */
#include "data/beauty_tables.h"

#include "data/row_reader.h"

namespace VQData {

bool CDataBeauty::Load(RowReader& in) {
    return in.IntoMap(rows_, &BeautyRow::id, [&](BeautyRow& row) {
        in.Cells(row.id, row.name, row.epithet, row.card_id, row.player_level);
        in.Group(row.bonuses);
        in.Last(row.description);
    });
}

bool CDataBeautyType::Load(RowReader& in) {
    return in.IntoList(rows_, [&](BeautyCharmRow& row) {
        in.Cells(row.degree, row.name, row.lowest_affection, row.highest_affection, row.greeting);
        in.Last(row.farewell);
    });
}

bool CDataBeautyChain::Load(RowReader& in) {
    return in.IntoMap(rows_, &BeautyPastimeRow::id, [&](BeautyPastimeRow& row) {
        in.Cells(row.id, row.name, row.silver, row.gold, row.affection, row.daily_limit);
        in.Last(row.cooldown_seconds);
    });
}

}  // namespace VQData
