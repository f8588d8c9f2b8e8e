#include "data/item_tables.h"

#include <algorithm>

#include "data/book_tables.h"
#include "data/card_tables.h"
#include "data/data_manager.h"
#include "data/draw.h"
#include "data/row_reader.h"
#include "data/saturate.h"

namespace VQData {
namespace {

// A count, and as many of that many pairs as can be read.
void ReadStacks(RowReader& in, std::vector<Stack>& stacks) {
    int count = 0;
    in.Cells(count);
    in.Optional([&] {
        for (int i = 0; i < count && in.IsReadable(); ++i) {
            Stack stack;
            in.Cells(stack.id, stack.count);
            if (in.IsReadable()) stacks.push_back(stack);
        }
    });
}

// Walks along weights, laid end to end, to the one on which a drawn number falls.
class WeightWalk {
public:
    explicit WeightWalk(int drawn) : left_(drawn) {}

    bool FallsOn(int weight) { return (left_ -= weight) < 0; }

    // 0 when it falls on none of these.
    int StarAmong(const std::array<int, kMaxStar>& weights) {
        for (int star = 1; star <= kMaxStar; ++star) {
            if (FallsOn(weights[star - 1])) return star;
        }
        return 0;
    }

private:
    int64_t left_;
};

}  // namespace

bool CDataItem::Load(RowReader& in) {
    return in.IntoMap(rows_, &ItemRow::id, [&](ItemRow& row) {
        int usable = 0;
        in.Cells(row.id, row.name, row.animation, row.picture, row.points_price, row.silver_price, row.gold_price,
                 row.description, usable, row.kind, row.shop_tab, row.grant.kind, row.grant.id, row.grant.count,
                 row.opens_at_once, row.draw_value, row.draw_kind, row.box_id, row.price_step, row.price_cap);
        in.Last(row.quality);
        row.usable = usable == 1;
    });
}

std::vector<const ItemRow*> CDataItem::GetPointsData() const {
    return RowsWhere([](const ItemRow& row) { return row.points_price > 0; });
}

std::vector<int> CDataItem::GetItemsByType(int kind) const {
    return KeysWhere([&](const ItemRow& row) { return kind >= 0 && row.kind == kind; });
}

std::vector<int> CDataItem::GetItemsByTypeId(int shop_tab) const {
    return KeysWhere([&](const ItemRow& row) { return shop_tab >= 0 && row.shop_tab == shop_tab; });
}

const ItemRow* CDataItem::GetRandData(int draw_kind, int low, int high, VQLib::Random48& random) const {
    const auto can_be_drawn = [&](const ItemRow& row) {
        return row.draw_kind == draw_kind && IsWithin(row.draw_value, low, high);
    };
    return PickOne(RowsWhere(can_be_drawn), random);
}

bool CDataBoxInfo::Load(RowReader& in) {
    return in.IntoMap(rows_, &BoxRow::id, [&](BoxRow& row) {
        in.Cells(row.id, kSpare, row.name, row.card_weights, row.shard_weights, row.book_weights);
        for (auto* amount : {&row.silver, &row.stamina, &row.items})
            in.Cells(amount->weight, amount->low, amount->high);
        in.Cells(row.low_draw_value);
        in.Last(row.high_draw_value);
    });
}

int CDataBoxInfo::RandData(int a, int b, VQLib::Random48& random) {
    const auto [low, high] = std::minmax(a, b);
    return low == high ? high : low + random.Below(Saturate(int64_t{high} - low));
}

std::optional<BoxDraw> CDataBoxInfo::RandBox(const CDataManager& data, int id, VQLib::Random48& random) const {
    constexpr int kBoxDrawKind = 2;
    const BoxRow* box = GetData(id);
    if (!box) return std::nullopt;
    const int low = box->low_draw_value;
    const int high = box->high_draw_value;

    BoxDraw draw;
    WeightWalk walk(random.Below(kCertain));
    if (const int card_star = walk.StarAmong(box->card_weights)) {
        draw.card = data.cards->GetRandData(card_star, low, high, false, random);
    } else if (const int shard_star = walk.StarAmong(box->shard_weights)) {
        draw.shard = data.cards->GetRandData(shard_star, low, high, false, random);
    } else if (const int quality = walk.StarAmong(box->book_weights)) {
        draw.book = data.books->GetRandData(quality, low, high, random);
    } else if (walk.FallsOn(box->silver.weight)) {
        draw.silver = RandData(box->silver.low, box->silver.high, random);
    } else if (walk.FallsOn(box->stamina.weight)) {
        draw.stamina = RandData(box->stamina.low, box->stamina.high, random);
    } else if (walk.FallsOn(box->items.weight)) {
        draw.item = data.items->GetRandData(kBoxDrawKind, low, high, random);
        if (draw.item) draw.item_count = RandData(box->items.low, box->items.high, random);
    }
    return draw;
}

const CardRow* CDataBoxInfo::RandomCard(const CDataManager& data, int id, VQLib::Random48& random) const {
    const BoxRow* box = GetData(id);
    if (!box) return nullptr;
    // The stars are laid in a row, each as many times as its weight, and shuffled by swapping each place from the
    // second on with a drawn place at or before it; the first star of the row is drawn. A place is swapped only at its
    // own turn or when it is drawn, so the first place ends holding the star of the last turn that drew it, or its own
    // star when none did. Following that one place takes the same draws without laying out a row that a table could
    // make as long as it likes.
    auto weights = box->card_weights;
    int copies = 0;
    for (int& weight : weights) {
        weight = std::max(weight, 0);
        copies = Sum(copies, weight);
    }
    if (copies == 0) return nullptr;
    int first = 0;
    for (int place = 1; place < copies; ++place) {
        if (random.Below(place + 1) == 0) first = place;
    }
    const int star = WeightWalk(first).StarAmong(weights);
    return data.cards->GetRandData(star, box->low_draw_value, box->high_draw_value, false, random);
}

bool CDataGift::Load(RowReader& in) {
    return in.IntoMapReplacing(rows_, &GiftRow::id, [&](GiftRow& row) {
        in.Cells(row.id, row.name, row.silver, row.gold, row.stamina, row.book_id);
        ReadStacks(in, row.items);
        ReadStacks(in, row.cards);
    });
}

}  // namespace VQData
