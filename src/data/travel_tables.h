// The travel board: its prices, and the ring of places with the dice and the prizes of each.
#pragma once

#include <array>

#include "data/table.h"
#include "lib/random.h"

namespace VQData {

struct TravelSettings {
    int silver_moves_per_day = 0;
    int silver_price = 0;
    int gold_price = 0;
};

class CDataTravel : public SingleRowTable<TravelSettings> {
public:
    CDataTravel() : SingleRowTable("travel.csv") {}

private:
    bool Load(RowReader& in) override;
};

struct TravelPlaceRow {
    struct Throw {
        int weight_sum = 0;  // Of this throw and those before it.
        int steps = 0;
    };
    struct _RAND {
        int weight = 0;
        int low = 0;
        int high = 0;
    };
    // What each of `prizes` is an amount of. Those after the last are not in use.
    enum Prize {
        kSilver,
        kExperience,
        kInnerEnergy,
        kRedPiece,
        kGreenPiece,
        kYellowPiece,
        kBluePiece,
        kPurplePieceCase
    };

    int id = 0;  // From 0.
    std::string name;
    std::array<Throw, 3> throws{};
    std::array<_RAND, 13> prizes{};
    int total_prize_weight = 0;
    int draws = 0;  // How many prizes one visit draws.
};

class CDataTravelNode : public ListTable<TravelPlaceRow> {
public:
    CDataTravelNode() : ListTable("travel_nodes.csv") {}

    using _RAND = TravelPlaceRow::_RAND;

    const TravelPlaceRow* GetData(int id) const { return At(id); }
    // From `low` up to, but not including, `high`.
    static int GetRandValue(const _RAND& prize, VQLib::Random48& random = VQLib::Random());
    // Throws the dice of `place` and answers the position that they lead to.
    int OnTravel(const TravelPlaceRow& place, int position, VQLib::Random48& random = VQLib::Random()) const;

private:
    bool Load(RowReader& in) override;
};

}  // namespace VQData
