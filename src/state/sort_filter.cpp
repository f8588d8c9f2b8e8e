/*
 * Turns a model's records into a sorted list of ids. The filters pass a test on star or sect to
 * `SortedIds`, which collects the ids that are admitted and not excluded and lets an order class
 * sort them. The order class gives an id a key of three numbers, compared from left to right with
 * the smaller first. The id fills the last place, so it decides between equal values.
 */
#include "state/sort_filter.h"

#include <ranges>

#include "data/data_manager.h"
#include "data/formula.h"
#include "state/back_book.h"
#include "state/back_card.h"
#include "state/back_patch.h"

namespace VQBack {
namespace {

using Key = IdOrder::Key;

// Also the key of an id whose record is not found. Its zeros put it behind the positive values of
// a descending order and ahead of those of an ascending one.
Key ById(int id) {
    return {0, 0, id};
}

// Higher values first, then lower ids.
Key Descending(int id, std::int64_t value, std::int64_t next_value = 0) {
    // Keys sort upwards, so negating reverses the order: 5 and 3 become -5 and -3, and 5 comes
    // first.
    return {-value, -next_value, id};
}

// The exact reverse of `Descending`, ties included.
Key Ascending(int id, std::int64_t value, std::int64_t next_value = 0) {
    // The id is widened before it is negated, so no int can overflow. Ids 7 and 9 with equal
    // values come as 9, 7 here and as 7, 9 in `Descending`.
    return {value, next_value, -std::int64_t{id}};
}

// The orders that need nothing but a card's row.
Key ByCardRow(int id, const VQData::CardRow& row, ESORT_TYPE type) {
    switch (type) {
        case kSortAttackAscending:
            return Ascending(id, row.attack);
        case kSortAttackDescending:
            return Descending(id, row.attack);
        case kSortHpAscending:
            return Ascending(id, row.hp);
        case kSortHpDescending:
            return Descending(id, row.hp);
        case kSortStarAscending:
            return Ascending(id, row.star);
        case kSortStarDescending:
        case kSortDefault:
            return Descending(id, row.star);
        case kSortCostAscending:
            return Ascending(id, row.leadership);
        case kSortCostDescending:
            return Descending(id, row.leadership);
        // Orders by level arrive here for patches and table rows, which then sort by id. Owned
        // cards have theirs handled earlier, in `CBackCardsSort`.
        default:
            return ById(id);
    }
}

// clang-format off
int StarOf(const OwnedCard& card) { return card.row.star; }
int StarOf(const OwnedPatch& patch) { return patch.row->star; }
// For books the star filter tests the quality. They have no `JobOf`, so the filter by star and job
// cannot be built for them.
int StarOf(const OwnedBook& book) { return book.row->quality; }
int JobOf(const OwnedCard& card) { return card.row.sect; }
int JobOf(const OwnedPatch& patch) { return patch.row->sect; }
// clang-format on

bool Admits(const std::set<int>& wanted, int value) {
    return wanted.empty() || wanted.contains(value);
}

// `Order` stands first so that callers can name it while `Model` is deduced. The order object
// keeps a reference to the model and lives just for the sort.
template <class Order, class Model>
std::vector<int> SortedIds(const Model& model, const std::set<int>& excluded, ESORT_TYPE type, const auto& wanted) {
    std::vector<int> ids;
    for (const auto& [id, record] : model.GetMapData()) {
        if (!excluded.contains(id) && wanted(record)) ids.push_back(id);
    }
    Order(model, type).Sort(ids);
    return ids;
}

}  // namespace

void IdOrder::Sort(std::vector<int>& ids) const {
    std::vector<std::pair<Key, int>> keyed;
    keyed.reserve(ids.size());
    for (const int id : ids) keyed.emplace_back(KeyOf(id), id);
    // Pairs compare by key first and by id second.
    std::ranges::sort(keyed);
    // There is one pair for every id, duplicates included, so the result fits the vector without a
    // resize.
    std::ranges::copy(std::views::values(keyed), ids.begin());
}

Key CBackCardsSort::KeyOf(int id) const {
    const OwnedCard* card = cards_.GetData(id);
    if (!card) return ById(id);

    // Attack is compared without the bonus of the fates, and hit points with it.
    switch (type_) {
        case kSortAttackAscending:
            return Ascending(id, GetData().formula->GetCardAttack(*card));
        case kSortAttackDescending:
            return Descending(id, GetData().formula->GetCardAttack(*card));
        case kSortHpAscending:
            return Ascending(id, GetCardHP(*card));
        case kSortHpDescending:
            return Descending(id, GetCardHP(*card));
        case kSortLevelAscending:
            return Ascending(id, card->level);
        case kSortLevelDescending:
            return Descending(id, card->level);
        case kSortTeamFirst:
            // The line-up gets {-1, 0, id} and the other cards {0, -star, id}. A three-star card
            // in the team thus precedes a six-star card outside it, and stars do not count within
            // the team.
            return IsCardInTeam(id) ? Descending(id, 1) : Descending(id, 0, card->row.star);
        default:
            return ByCardRow(id, card->row, type_);
    }
}

Key CBackBookSort::KeyOf(int id) const {
    const OwnedBook* book = books_.GetData(id);
    // Any type other than the default sorts books by id.
    return book && type_ == kSortDefault ? Descending(id, book->row->quality) : ById(id);
}

Key CBackPatchSort::KeyOf(int id) const {
    const OwnedPatch* patch = patches_.GetData(id);
    if (!patch) return ById(id);

    const VQData::CardRow& row = *patch->row;
    // The attack orders are caught before `ByCardRow`, which would go straight from attack to id.
    // Here hit points break the tie: of two rows with attack 100, descending puts 300 hit points
    // before 200.
    if (type_ == kSortAttackAscending) return Ascending(id, row.attack, row.hp);
    if (type_ == kSortAttackDescending) return Descending(id, row.attack, row.hp);
    return ByCardRow(id, row, type_);
}

Key CDataCardsSort::KeyOf(int id) const {
    // Works on the plain table row, so neither level nor fates play a part.
    const VQData::CardRow* row = GetData().cards->GetData(id);
    return row ? ByCardRow(id, *row, type_) : ById(id);
}

template <class Model, class Order>
std::vector<int> CSortFilter<Model, Order>::GetCardByFilter(const Model& model, const std::set<int>& excluded,
                                                            ESORT_TYPE type) {
    return GetCardByStar(model, {}, excluded, type);
}

template <class Model, class Order>
std::vector<int> CSortFilter<Model, Order>::GetCardByStar(const Model& model, const std::set<int>& stars,
                                                          const std::set<int>& excluded, ESORT_TYPE type) {
    return SortedIds<Order>(model, excluded, type, [&](const auto& record) { return Admits(stars, StarOf(record)); });
}

template <class Model, class Order>
std::vector<int> CCardSortFilter<Model, Order>::GetCardByStarAndJob(const Model& model, const std::set<int>& stars,
                                                                    const std::set<int>& jobs,
                                                                    const std::set<int>& excluded, ESORT_TYPE type) {
    return SortedIds<Order>(model, excluded, type, [&](const auto& record) {
        // Both tests must pass: stars {5, 6} with no jobs admit five- and six-star records of any
        // sect.
        return Admits(stars, StarOf(record)) && Admits(jobs, JobOf(record));
    });
}

// The member templates are defined in this source file, so a new pairing of model and order needs
// its own line here, or its users will not link.
template struct CSortFilter<CBackBook, CBackBookSort>;
template struct CSortFilter<CBackCard, CBackCardsSort>;
template struct CSortFilter<CBackPatch, CBackPatchSort>;
template struct CCardSortFilter<CBackCard, CBackCardsSort>;
template struct CCardSortFilter<CBackPatch, CBackPatchSort>;

}  // namespace VQBack
