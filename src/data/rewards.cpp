#include "data/rewards.h"

#include <span>

#include "data/row_reader.h"

namespace VQData {

void Rewards::Read(RowReader& in, Columns columns) {
    in.Cells(silver, gold, experience);
    const auto pairs = std::span(items).first(columns.item_pairs);
    in.Group(pairs, &Stack::id, &Stack::count);
    if (columns.box == Box::kDropped) in.Cells(kSpare);
    if (columns.box == Box::kKept) in.Cells(box_id);
    in.Cells(card_id, book_id, shards.id);
    if (columns.ends_line) {
        in.Last(shards.count);
    } else {
        in.Cells(shards.count);
    }
}

}  // namespace VQData
