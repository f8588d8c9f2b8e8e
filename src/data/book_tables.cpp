/*
 * Fills the tables of books, book descriptions and effects, and answers queries for books by kind
 * or by a random draw. The list without experience books is the plain list by kind with those ids
 * filtered out. An effect's two lists of ids arrive as text, one cell each, and are split once the
 * row's cells have been read.
 */
#include "data/book_tables.h"

#include "data/draw.h"
#include "data/row_reader.h"

namespace VQData {

bool CDataBook::Load(RowReader& in) {
    return in.IntoMap(rows_, &BookRow::id, [&](BookRow& row) {
        in.Cells(row.id, row.picture, row.animation, row.action, row.start_level, kSpare * 2, row.name, row.summary,
                 row.kind, kSpare, row.glyph, row.description_id, row.targets, kSpare, row.effect_id, row.effect_level);
        in.Cells(row.base_a, row.base_p, row.base_v, row.base_m, row.factor_a, row.factor_p, row.factor_v,
                 row.factor_m);
        in.Cells(row.max_level, kSpareFloat, row.quality, row.draw_value, row.drawable, row.intensity);
        in.Last(row.upgradable);
    });
}

std::vector<int> CDataBook::GetBooksByType(int kind) const {
    // 0 passes because it stands for all kinds; -1 or 6 gives an empty list without a scan.
    if (kind < 0 || kind > kKindCount) return {};
    return KeysWhere([&](const BookRow& row) { return kind == 0 || row.kind == kind; });
}

std::vector<int> CDataBook::GetBooksByTypeWithoutExp(int kind) const {
    std::vector<int> ids = GetBooksByType(kind);
    // The ids come from this same table, so `at` finds a row for each.
    std::erase_if(ids, [&](int id) { return rows_.at(id).IsExperienceBook(); });
    return ids;
}

const BookRow* CDataBook::GetRandData(int quality, int low, int high, VQLib::Random48& random) const {
    const auto can_be_drawn = [&](const BookRow& row) {
        return row.drawable && row.quality == quality && IsWithin(row.draw_value, low, high);
    };
    return PickOne(RowsWhere(can_be_drawn), random);
}

bool CDataBookDesc::Load(RowReader& in) {
    return in.IntoMap(rows_, &BookDescriptionRow::id, [&](BookDescriptionRow& row) {
        in.Cells(row.id);
        in.Last(row.text);
    });
}

bool CDataBuff::Load(RowReader& in) {
    return in.IntoMap(rows_, &EffectRow::id, [&](EffectRow& row) {
        std::string replaces, blocks;
        in.Cells(row.id, row.animation, row.action, row.harmful, kSpare, row.name, kSpare, row.description, kSpare * 2,
                 replaces, row.rounds, row.value_a, row.value_p, row.value_v, row.value_m, blocks);
        in.Last(kSpare);
        row.replaces = ParseData(replaces);
        row.blocks = ParseData(blocks);
    });
}

std::set<int> CDataBuff::ParseData(std::string_view text) {
    std::set<int> ids;
    while (true) {
        // A part without a number counts as 0 and is dropped like a written 0, so an empty text
        // gives an empty set. In "5x:0:7" the 5 is taken, the search for the colon skips the "x",
        // and the result is {5, 7}.
        if (const int id = VQLib::TakeInteger(text).value_or(0); id != 0) ids.insert(id);
        const size_t colon = text.find(':');
        if (colon == std::string_view::npos) return ids;
        text.remove_prefix(colon + 1);
    }
}

}  // namespace VQData
