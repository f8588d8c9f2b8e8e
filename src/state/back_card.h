// The cards that the player owns, by card id. A card whose template has no row in the card table is never kept.
#pragma once

#include <span>

#include "data/card_tables.h"
#include "net/inventory_messages.h"
#include "state/back_base.h"

namespace VQBack {

struct OwnedCard : VQMSG::_CARD {
    VQData::CardRow row;  // a copy, whose leadership is the cost at the player's meridian level
};

class CBackCard : public RecordModel<OwnedCard> {
public:
    int OnRecvCardAddR(const VQMSG::MSG_CARD_ADD_R& msg);
    int OnRecvCardDelR(const VQMSG::MSG_CARD_DEL_R& msg) { return Remove(msg.id); }
    int OnRecvCardUpdateR(const VQMSG::MSG_CARD_UPDATE_R& msg);

    // Adds the card or replaces the one with its id.
    void AddCard(const VQMSG::_CARD& card);
    // Lets every card's cost follow the meridians, which have just reached `level`.
    void UpdateCardForMeridiansUpgrade(int level);

    // Each of these is false for a card that is not held.
    bool IsCardCanHc(int card_id) const;  // can be combined
    bool IsCardBreakable(int card_id) const;
    bool IsCardsSameItem(std::span<const int> card_ids) const;
    bool IsCardsSameStar(std::span<const int> card_ids) const;
    bool HasCardUpLv() const { return true; }
};

}  // namespace VQBack
