// The showing of the cards in a gain record: one card in full, several as a list.
#pragma once

#include "net/player_messages.h"

namespace engine {
class Node;
}
namespace VQBox {
class CVQBoxDelegate;
class CVQBoxGetCardAnim;
}  // namespace VQBox

namespace VQScene {

// Recruited cards are each shown in full before they join the list.
// Returns the box of a single card.
VQBox::CVQBoxGetCardAnim* RevealCards(const VQMSG::MSG_GET_DATA_R& gain, engine::Node* parent,
                                      VQBox::CVQBoxDelegate* delegate);

}  // namespace VQScene
