/*
 * Checks the travel board while reading it, then draws throws and prize amounts from it. Loading
 * turns the throw weights of a place into running sums, which let `OnTravel` pick a throw with a
 * single draw.
 */
#include "data/travel_tables.h"

#include <algorithm>

#include "data/row_reader.h"
#include "data/saturate.h"

namespace VQData {

bool CDataTravel::Load(RowReader& in) {
    in.BeginRow();
    in.Cells(kSpareText, row_.silver_moves_per_day, row_.silver_price, row_.gold_price);
    in.Last(kSpare * 5);
    G_LOGERROR(in.IsReadable() ? "travel.csv ok" : "travel.csv failed");
    return in.IsReadable();
}

bool CDataTravelNode::Load(RowReader& in) {
    using Throw = TravelPlaceRow::Throw;
    return in.IntoFilledList(rows_, [&](TravelPlaceRow& row) {
        in.Cells(row.id, row.name);
        in.Group(row.throws, &Throw::weight_sum, &Throw::steps);
        in.Group(row.prizes, &_RAND::weight, &_RAND::low, &_RAND::high);
        in.Cells(row.total_prize_weight, row.draws);
        in.Last(kSpare * 3);

        int throw_weight = 0;
        // Weights 5000, 3000 and 2000 become 5000, 8000 and 10000.
        for (Throw& dice : row.throws) dice.weight_sum = throw_weight = Sum(throw_weight, dice.weight_sum);
        int prize_weight = 0;
        for (const _RAND& prize : row.prizes) prize_weight = Sum(prize_weight, prize.weight);
        in.Require(throw_weight == kCertain, "CDataTravelNode(%d) rand step != 10000", row.id);
        // `GetData` uses an id as a position in the list, so ids must run from 0 without gaps.
        in.Require(row.id == GetSize(), "CDataTravelNode() %d != %d", row.id, GetSize());
        in.Require(row.total_prize_weight == prize_weight, "CDataTravelNode() %d != %d", row.total_prize_weight,
                   prize_weight);
    });
}

int CDataTravelNode::GetRandValue(const _RAND& prize, VQLib::Random48& random) {
    if (prize.high <= prize.low) return prize.low;
    // Subtracted in 64 bits, since `high - low` can overflow an int.
    return prize.low + random.Below(Saturate(int64_t{prize.high} - prize.low));
}

int CDataTravelNode::OnTravel(const TravelPlaceRow& place, int position, VQLib::Random48& random) const {
    if (rows_.empty()) return 0;
    const int drawn = random.Below(kCertain);
    // With sums 5000, 8000 and 10000, a draw of 4999 takes the first throw and 5000 the second.
    const auto thrown = std::ranges::find_if(place.throws, [&](const auto& dice) { return dice.weight_sum > drawn; });
    const int steps = thrown == place.throws.end() ? 0 : thrown->steps;
    const int64_t ring = GetSize();
    // `%` keeps the sign, so the ring is added before the second `%`: position 1 and -3 steps on
    // 20 places give -2, then 18.
    const int arrival = static_cast<int>(((int64_t{position} + steps) % ring + ring) % ring);
    G_LOGERROR("OnTravel(%d,%d)", steps, arrival);
    return arrival;
}

}  // namespace VQData
