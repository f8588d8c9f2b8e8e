/*
 * Picks the box by the number of cards, handing back only the single-card box so that the caller
 * can work with it further.
 */
#include "scenes/core/card_reveal.h"

#include "scenes/core/gain_rewards.h"
#include "ui/boxes/obtained_boxes.h"

namespace VQScene {

VQBox::CVQBoxGetCardAnim* RevealCards(const VQMSG::MSG_GET_DATA_R& gain, engine::Node* parent,
                                      VQBox::CVQBoxDelegate* delegate) {
    if (gain.cards.size() == 1) {
        auto* reveal = VQBox::Open(VQBox::CVQBoxGetCardAnim::Create(gain.cards[0]), parent, delegate);
        if (reveal) reveal->SetShowMode(true);
        return reveal;
    }
    const bool one_by_one = gain.kind == VQMSG::GainKind::kRecruit;
    // An empty gain also ends up here, with an empty list.
    VQBox::Open(VQBox::CVQBoxGetCard::Create(IdsOf(gain.cards), one_by_one), parent, delegate);
    return nullptr;
}

}  // namespace VQScene
