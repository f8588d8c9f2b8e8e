// Builds the lists of ids that screens show. Every order is strict, so the same state always gives the same list.
//
//     ids = CardFilter::GetCardByStarAndJob(GetBackCard(), {5, 6}, {}, excluded, kSortLevelDescending);
#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <vector>

#include "core/vq_public.h"
#include "state/sort_type.h"

namespace VQBack {

// An order over ids, given as the key by which each id ascends.
class IdOrder {
public:
    using Key = std::array<std::int64_t, 3>;

    explicit IdOrder(ESORT_TYPE type) : type_(type) {}
    virtual ~IdOrder() = default;

    bool operator()(int left, int right) const { return KeyOf(left) < KeyOf(right); }
    // Works out each key only once, which a comparison sort with `operator()` cannot.
    void Sort(std::vector<int>& ids) const;

protected:
    virtual Key KeyOf(int id) const = 0;

    ESORT_TYPE type_;
};

// Over the ids of owned cards.
class CBackCardsSort : public IdOrder, public CVQPublic {
public:
    CBackCardsSort(const CBackCard& cards, ESORT_TYPE type) : IdOrder(type), cards_(cards) {}

private:
    Key KeyOf(int id) const override;
    const CBackCard& cards_;
};

// Over the ids of owned books.
class CBackBookSort : public IdOrder {
public:
    CBackBookSort(const CBackBook& books, ESORT_TYPE type) : IdOrder(type), books_(books) {}

private:
    Key KeyOf(int id) const override;
    const CBackBook& books_;
};

// Over the card templates of which the player has patches.
class CBackPatchSort : public IdOrder {
public:
    CBackPatchSort(const CBackPatch& patches, ESORT_TYPE type) : IdOrder(type), patches_(patches) {}

private:
    Key KeyOf(int id) const override;
    const CBackPatch& patches_;
};

// Over the ids of the card table.
class CDataCardsSort : public IdOrder, public CVQPublic {
public:
    using IdOrder::IdOrder;

private:
    Key KeyOf(int id) const override;
};

// An empty set of stars or of jobs lets everything through.
template <class Model, class Order>
struct CSortFilter {
    static std::vector<int> GetCardByFilter(const Model& model, const std::set<int>& excluded, ESORT_TYPE type);
    static std::vector<int> GetCardByStar(const Model& model, const std::set<int>& stars, const std::set<int>& excluded,
                                          ESORT_TYPE type);
};

template <class Model, class Order>
struct CCardSortFilter : CSortFilter<Model, Order> {
    static std::vector<int> GetCardByStarAndJob(const Model& model, const std::set<int>& stars,
                                                const std::set<int>& jobs, const std::set<int>& excluded,
                                                ESORT_TYPE type);
};

using BookFilter = CSortFilter<CBackBook, CBackBookSort>;
using CardFilter = CCardSortFilter<CBackCard, CBackCardsSort>;
using PatchFilter = CCardSortFilter<CBackPatch, CBackPatchSort>;

}  // namespace VQBack
