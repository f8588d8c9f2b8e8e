// Cards, books, the hero, the team, the backpack and recruitment.
#include "net/card_messages.h"
#include "server/world.h"

namespace server {
namespace {

using namespace VQMSG;

// What the guide needs: a partner for the team, a book to wear, and something to train the partner with.
constexpr int kCompanionCard = 1004201;
constexpr int kPageCard = 1001101;
constexpr int kWoodenDummyCard = 1009101;
constexpr int kFirstBook = 10010201;

void GiveFirstCards(Player& player) {
    player.Grant({.cards = {kCompanionCard, kPageCard, kWoodenDummyCard}, .books = {kFirstBook}});
}

void RenewFreeRecruits(Player& player) {
    player.Info().recruits.free_used = {};
}

}  // namespace

void AddCardRules(Rules& rules) {
    rules.new_role.Add(GiveFirstCards);
    rules.new_day.Add(RenewFreeRecruits);
}

}  // namespace server
