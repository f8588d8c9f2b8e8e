/*
 * Turns fed materials into experience and costs, and experience into levels. FeedOf asks the
 * formula object for the three amounts of one material, and += totals them field by field.
 * ClimbCard and ClimbBook only choose the start, the cap and the curve, and leave the walk itself
 * to Climb.
 */
#include "data/growth.h"

#include "data/book_tables.h"
#include "data/card_tables.h"
#include "data/data_manager.h"
#include "data/formula.h"
#include "data/level_tables.h"
#include "data/saturate.h"
#include "net/records.h"

namespace VQData {
namespace {

// Far beyond any curve. It ends the climb from a senseless level, or along a curve that needs nothing.
constexpr int kMostLevelsAtOnce = 1000;

}  // namespace

Feed& Feed::operator+=(const Feed& more) {
    exp = Sum(exp, more.exp);
    silver = Sum(silver, more.silver);
    inner_energy = Sum(inner_energy, more.inner_energy);
    return *this;
}

Feed FeedOf(const CDataManager& data, const VQMSG::_CARD& card, const CardRow& row) {
    return {.exp = data.formula->GetCardTExpFactor(card, row),
            .silver = data.formula->GetCardTMoneyFactor(card, row),
            .inner_energy = data.formula->GetCardTItemNumFactor(card, row)};
}

Feed FeedOf(const CDataManager& data, const VQMSG::_BOOK& book, const BookRow& row) {
    return {.exp = data.formula->GetBookTExpFactor(book, row),
            .silver = data.formula->GetBookTMoneyFactor(book, row),
            .inner_energy = data.formula->GetBookTItemNumFactor(book, row)};
}

Progress Climb(Progress from, int exp, int cap, const std::function<int(int)>& need) {
    const int highest = std::min(cap, Sum(from.level, kMostLevelsAtOnce));
    // Added in 64 bits, since two large ints could overflow; only the remainder is cut back to int
    // on return.
    int64_t pool = int64_t{from.exp} + exp;
    int level = from.level;
    // `need` is asked twice for a level, so it must answer the same both times. From level 1 with
    // a pool of 270 and needs of 100, 150 and 200, this ends at level 3 with 20 left. A start at
    // or above the cap keeps its level and only gathers.
    for (; level < highest && pool >= need(level); ++level) pool -= need(level);
    return {level, Saturate(pool)};
}

Progress ClimbCard(const CDataManager& data, const VQMSG::_CARD& card, const CardRow& row, int exp) {
    return Climb({card.level, card.exp}, exp, LevelCapOf(card, row),
                 [&](int level) { return data.card_levels->GetCExp(row.star, level); });
}

Progress ClimbBook(const CDataManager& data, Progress from, const BookRow& row, int exp) {
    return Climb(from, exp, row.max_level, [&](int level) { return data.book_levels->GetCExp(row.quality, level); });
}

int LevelCapOf(const VQMSG::_CARD& card, const CardRow& row) {
    return Saturate(int64_t{card.breaks} * CardRow::kLevelsPerBreak + row.level_cap);
}

}  // namespace VQData
