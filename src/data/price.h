// What goods cost. Client and server both reckon with this.
#pragma once

#include <algorithm>

#include "data/item_ids.h"
#include "data/item_tables.h"
#include "data/saturate.h"

namespace VQData {

struct Prices {
    int points = 0;
    int silver = 0;
    int gold = 0;
};

// After `bought` purchases today, each of which has added the goods' step, up to their cap.
inline Prices RisenPrices(const ItemRow& goods, int bought) {
    const auto price = [&](int base) {
        if (goods.price_step <= 0 || goods.price_cap <= 0) return base;
        if (base <= 0) return 0;
        return std::min(goods.price_cap, Saturate(base + std::int64_t{bought} * goods.price_step));
    };
    return {.points = price(goods.points_price), .silver = price(goods.silver_price), .gold = price(goods.gold_price)};
}

// On the shop's shelves only the energy gourd grows dearer.
inline Prices ShopPrices(const ItemRow& goods, int gourds_bought) {
    if (goods.id == item_id::kEnergyGourd) return RisenPrices(goods, gourds_bought);
    return {.points = goods.points_price, .silver = goods.silver_price, .gold = goods.gold_price};
}

}  // namespace VQData
