// The travel board: a move is paid for, thrown, and rewarded by the place that it leads to.
#include "data/data_manager.h"
#include "data/item_ids.h"
#include "data/travel_tables.h"
#include "server/world.h"

namespace server {
namespace {

using namespace VQMSG;
using VQData::TravelPlaceRow;

// The prize is a position in the place's list, as DrawPrize counts it, so the order of that list
// must match these constants. An unknown position pays nothing.
Gains PrizeOf(int prize, int amount) {
    switch (prize) {
        case TravelPlaceRow::kSilver:
            return {.silver = amount};
        case TravelPlaceRow::kExperience:
            return {.exp = amount};
        case TravelPlaceRow::kInnerEnergy:
            return {.items = {{item_id::kInnerEnergy, amount}}};
        case TravelPlaceRow::kRedPiece:
            return {.items = {{item_id::kRedPiece, amount}}};
        case TravelPlaceRow::kGreenPiece:
            return {.items = {{item_id::kGreenPiece, amount}}};
        case TravelPlaceRow::kYellowPiece:
            return {.items = {{item_id::kYellowPiece, amount}}};
        case TravelPlaceRow::kBluePiece:
            return {.items = {{item_id::kBluePiece, amount}}};
        case TravelPlaceRow::kPurplePieceCase:
            return {.items = {{item_id::kPurplePieceCase, amount}}};
        default:
            return {};
    }
}

// A draw by weight. With weights 50, 30 and 20 and 60 drawn, the first leaves 10 and the second
// -20, so the prize at position 1 is paid.
Gains DrawPrize(const TravelPlaceRow& place, VQLib::Random48& random) {
    std::int64_t drawn = random.Below(place.total_prize_weight);
    for (int prize = 0; const TravelPlaceRow::_RAND& chance : place.prizes) {
        drawn -= chance.weight;
        if (drawn < 0) return PrizeOf(prize, VQData::CDataTravelNode::GetRandValue(chance, random));
        ++prize;
    }
    // Reached when the weights add up to less than the total that was drawn from; the draw then
    // pays nothing.
    return {};
}

bool Move(Player& player, const Cost& fare) {
    const VQData::CDataTravelNode& ring = *player.Tables().travel_places;
    _DBINFO& info = player.Info();
    // A place that a newer table no longer has counts as the first.
    const TravelPlaceRow* from = ring.GetData(ring.GetData(info.travel_cell) ? info.travel_cell.Get() : 0);
    // The fare is taken before the throw, and a move that cannot be paid leaves the cell and the
    // count as they were.
    if (!from || !player.Pay(fare)) return false;

    VQLib::Random48& random = player.GetWorld().Random();
    const TravelPlaceRow& to = *ring.GetData(ring.OnTravel(*from, from->id, random));
    info.travel_cell = to.id;
    // The sum is made in 64 bits, so it cannot overflow before Capped sees it. Moves paid with
    // gold count here too and so use up the day's silver moves.
    info.travels_today = Capped(std::int64_t{info.travels_today} + 1);

    Gains prizes;
    // A place may allow several draws. They are added up and awarded together, and a place with 0
    // draws gives empty gains.
    for (int draw = 0; draw < to.draws; ++draw) prizes += DrawPrize(to, random);
    player.Award(GainKind::kTravel, prizes);
    player.Send(MSG_TRAVEL_UPDATE_R{.cell = to.id, .travels_today = info.travels_today});
    return true;
}

void OnSilverMove(Player& player, const MSG_TRAVEL_MONEY&) {
    const VQData::TravelSettings& fares = player.Tables().travel->GetData();
    // With 3 silver moves per day, counts 0 to 2 pass and 3 is refused before anything is paid.
    const bool moved =
        player.Info().travels_today < fares.silver_moves_per_day && Move(player, {.silver = fares.silver_price});
    player.Send(MSG_TRAVEL_MONEY_R{.result = ResultOf(moved)});
}

// Gold moves have no daily limit; only the price holds them back.
void OnGoldMove(Player& player, const MSG_TRAVEL_GOLD&) {
    const bool moved = Move(player, {.gold = player.Tables().travel->GetData().gold_price});
    player.Send(MSG_TRAVEL_GOLD_R{.result = ResultOf(moved)});
}

}  // namespace

void AddTravelRules(Rules& rules) {
    // Starts the count again without sending a message from here.
    rules.new_day.Add([](Player& player) { player.Info().travels_today = 0; });
    rules.On(OnSilverMove);
    rules.On(OnGoldMove);
}

}  // namespace server
