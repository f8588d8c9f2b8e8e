// The server's answer to a claim of a month or season card's daily gold, on whichever screen it arrives.
#pragma once

#include "engine/node.h"
#include "net/shop_messages.h"
#include "ui/boxes/box_delegate.h"

namespace VQScene {

// Notes the claim in the player record and shows the gold in a box. False, with nothing done, for a refusal.
bool TakeCardGold(const VQMSG::MSG_S2C_REP_MONTH_CARD_GET_GOLD& msg, engine::Node* box_parent,
                  VQBox::CVQBoxDelegate* delegate = nullptr);

}  // namespace VQScene
