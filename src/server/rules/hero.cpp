// The hero: the line-up around them, the books that they wear, and their meridians.
#include "data/book_tables.h"
#include "data/card_tables.h"
#include "data/data_manager.h"
#include "data/formula.h"
#include "data/hero_tables.h"
#include "net/card_messages.h"
#include "server/world.h"

namespace server {
namespace {

using namespace VQMSG;

// Slots come straight from the client, so a negative one has to be turned away before it is used
// as an index.
bool IsBelow(int slot, int count) {
    return slot >= 0 && slot < count;
}

// Whether a slot other than `slot` holds a card or book of that template.
bool HoldsElsewhere(std::span<const I32> slots, int slot, int template_id, const auto& owned) {
    for (int other = 0; other < std::ssize(slots); ++other) {
        // An empty slot holds 0, which finds nothing among what the player owns.
        const auto held = owned.find(slots[other]);
        // The slot itself is passed over, so a card can be replaced by another of the same
        // template. The same card in a second slot is caught as well, since it shares its own
        // template.
        if (other != slot && held != owned.end() && held->second.template_id == template_id) return true;
    }
    return false;
}

// False when there is no such slot, or nothing in it.
bool Empty(std::span<I32> slots, int slot) {
    // The bounds are tested first, so the exchange never reaches outside the slots. It clears the
    // slot and yields what was there in one step.
    return IsBelow(slot, static_cast<int>(slots.size())) && std::exchange(slots[slot], 0) > 0;
}

bool MayJoin(const Player& player, int slot, int card_id) {
    // The size of a team counts the hero.
    const int open_slots = std::min(player.Tables().formula->GetUserCardNum(player.Info().level) - 1, kTeamSlots);
    const _CARD* card = player.FindCard(card_id);
    const VQData::CardRow* row = card ? player.Tables().cards->GetData(card->template_id) : nullptr;
    return IsBelow(slot, open_slots) && row && row->fights &&
           !HoldsElsewhere(player.Info().team, slot, row->id, player.GetRole().cards);
}

// Book slots open with the meridian level, unlike team slots, which open with the player's level.
// Books that only give experience cannot be worn.
bool MayWear(const Player& player, int slot, int book_id) {
    const int open_slots = player.Tables().formula->GetUserSkillNum(player.Info().meridian_level);
    const _BOOK* book = player.FindBook(book_id);
    const VQData::BookRow* row = book ? player.Tables().books->GetData(book->template_id) : nullptr;
    return IsBelow(slot, std::min(open_slots, kHeroBookSlots)) && row && !row->IsExperienceBook() &&
           !HoldsElsewhere(player.Info().hero_books, slot, row->id, player.GetRole().books);
}

void OnJoinTeam(Player& player, const MSG_HERO_CARD_ADD& request) {
    const bool joins = MayJoin(player, request.slot, request.card_id);
    // MayJoin has checked the slot, so the index is in range. A card already there is simply
    // replaced, with no need to leave first.
    if (joins) player.Info().team[request.slot] = request.card_id;
    player.Send(MSG_HERO_CARD_ADD_R{.result = ResultOf(joins), .slot = request.slot, .card_id = request.card_id});
}

void OnLeaveTeam(Player& player, const MSG_HERO_CARD_DEL& request) {
    // Emptying a slot that is already empty is refused.
    player.Send(MSG_HERO_CARD_DEL_R{.result = ResultOf(Empty(player.Info().team, request.slot)), .slot = request.slot});
}

void OnWearBook(Player& player, const MSG_HERO_BOOK_ADD& request) {
    const bool worn = MayWear(player, request.slot, request.book_id);
    // As with the team, a book already in the slot gives way to the new one.
    if (worn) player.Info().hero_books[request.slot] = request.book_id;
    player.Send(MSG_HERO_BOOK_ADD_R{.result = ResultOf(worn), .slot = request.slot, .book_id = request.book_id});
}

void OnTakeOffBook(Player& player, const MSG_HERO_BOOK_DEL& request) {
    const bool taken_off = Empty(player.Info().hero_books, request.slot);
    player.Send(MSG_HERO_BOOK_DEL_R{.result = ResultOf(taken_off), .slot = request.slot});
}

void OnOpenPoint(Player& player, const MSG_MERIDIANS_ADD& request) {
    const VQData::MeridianRow* point = player.Tables().meridians->GetCsvData(request.point_id);
    // Points open strictly in order: at meridian level 4 only point 5 will do. Payment comes last,
    // so a request for another point costs nothing.
    const bool opened = point && request.point_id - 1 == player.Info().meridian_level &&
                        player.Pay({.items = {{point->cost_item_id, point->cost_count}}});
    if (opened) {
        // The level is stored before AddHeroExp is called below, so that the experience is weighed
        // with the new point open.
        player.Info().meridian_level = request.point_id;
        player.Send(MSG_MERIDIANS_UPDATE_R{.meridian_level = request.point_id});
        // Experience that was kept at the old level cap now counts.
        if (point->effect == VQData::MeridianEffect::kLevelCap || point->effect == VQData::MeridianEffect::kStar) {
            player.AddHeroExp(0);
        }
    }
    player.Send(MSG_MERIDIANS_ADD_R{.result = ResultOf(opened), .point_id = request.point_id});
}

}  // namespace

void AddHeroRules(Rules& rules) {
    rules.On(OnJoinTeam);
    rules.On(OnLeaveTeam);
    rules.On(OnWearBook);
    rules.On(OnTakeOffBook);
    rules.On(OnOpenPoint);
}

}  // namespace server
