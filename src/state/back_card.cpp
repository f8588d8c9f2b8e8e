/*
 * Mirrors the player's cards, each with its own copy of the catalogue row, in which the leadership
 * cost is worked out for the current meridian level. Additions and updates both go through
 * AddCard, and a meridian upgrade sends the held cards through it again, so the cost is computed
 * in one place.
 */
#include "state/back_card.h"

#include <utility>

#include "data/data_manager.h"
#include "data/formula.h"
#include "data/hero_tables.h"

namespace VQBack {
namespace {

// Whether there are cards, all held, and alike in one value of their rows.
bool AllAlike(const CBackCard& cards, std::span<const int> ids, int VQData::CardRow::*value) {
    // Without this, front() would be undefined on an empty span. A single held card counts as
    // alike.
    if (ids.empty()) return false;
    const OwnedCard* first = cards.GetData(ids.front());
    return first && std::ranges::all_of(ids, [&](int id) {
               const OwnedCard* card = cards.GetData(id);
               return card && card->row.*value == first->row.*value;
           });
}

bool CostsDiffer(const VQData::MeridianRow& before, const VQData::MeridianRow& after) {
    for (int sect = 1; sect <= VQData::kSectCount; ++sect) {
        if (before.LeadershipReduction(sect) != after.LeadershipReduction(sect)) return true;
    }
    return false;
}

}  // namespace

int CBackCard::OnRecvCardAddR(const VQMSG::MSG_CARD_ADD_R& msg) {
    for (const VQMSG::_CARD& card : msg.list) AddCard(card);
    return 1;
}

int CBackCard::OnRecvCardUpdateR(const VQMSG::MSG_CARD_UPDATE_R& msg) {
    AddCard(msg.card);
    return 1;
}

void CBackCard::AddCard(const VQMSG::_CARD& card) {
    const VQData::CardRow* row = Tables().cards->GetData(card.template_id);
    if (card.id <= 0 || !row) {
        Remove(card.id);
        return;
    }
    OwnedCard owned{card, *row};
    // Computed from the table's row, not from a held copy, so adding a card again never applies a
    // reduction twice.
    owned.row.leadership = Tables().formula->GetFightCardPower(*row, GetUserInfo().meridian_level);
    Store(std::move(owned));
}

void CBackCard::UpdateCardForMeridiansUpgrade(int level) {
    const VQData::CDataMeridians& meridians = *Tables().meridians;
    const VQData::MeridianRow* after = meridians.GetData(level);
    const VQData::MeridianRow* before = after ? meridians.GetData(level - 1) : nullptr;
    // Cards are rebuilt only if some sect's reduction changed between the two levels. A level
    // without a row, or without one below it, changes nothing.
    if (!before || !CostsDiffer(*before, *after)) return;

    // AddCard writes to records_, so the loop runs over the old map, moved out beforehand. The
    // cost comes from the user info, which must already hold the new level.
    for (const auto& [id, card] : std::exchange(records_, {})) AddCard(card);
}

bool CBackCard::IsCardCanHc(int card_id) const {
    const OwnedCard* card = GetData(card_id);
    return card && card->row.combinable;
}

bool CBackCard::IsCardBreakable(int card_id) const {
    const OwnedCard* card = GetData(card_id);
    return card && card->breaks < card->row.break_limit;
}

bool CBackCard::IsCardsSameItem(std::span<const int> card_ids) const {
    return AllAlike(*this, card_ids, &VQData::CardRow::id);
}

bool CBackCard::IsCardsSameStar(std::span<const int> card_ids) const {
    return AllAlike(*this, card_ids, &VQData::CardRow::star);
}

}  // namespace VQBack
