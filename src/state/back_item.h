// The items that the player holds, by goods id. An item that has run out stays, with the count 0.
#pragma once

#include "data/item_ids.h"
#include "data/item_tables.h"
#include "net/inventory_messages.h"
#include "net/player_messages.h"
#include "state/back_base.h"

namespace VQBack {

struct OwnedItem : VQMSG::_ITEM {
    const VQData::ItemRow* row;  // never null
};

class CBackItem : public RecordModel<OwnedItem> {
public:
    int OnRecvItemAddR(const VQMSG::MSG_ITEM_ADD_R& msg);
    int OnRecvItemDelR(const VQMSG::MSG_ITEM_DEL_R& msg) { return Remove(msg.id); }
    int OnRecvItemUpdateR(const VQMSG::MSG_ITEM_UPDATE_R& msg);
    int OnRecvResetUserInfo(const VQMSG::MSG_S2C_RESET_USER_INFO& msg);

    // Adds the item or replaces the one with its id.
    void AddItem(const VQMSG::_ITEM& item);
    // The month and the season card are not kept as items: they start in the player record. False for other items.
    static bool StartMonthOrSeasonCard(int id);

    // How many the player holds.
    int GetItemNun(int id) const;
    int GetRedChess() const { return GetItemNun(item_id::kRedPiece); }
    int GetGreenChess() const { return GetItemNun(item_id::kGreenPiece); }
    int GetYellowChess() const { return GetItemNun(item_id::kYellowPiece); }
    int GetBlueChess() const { return GetItemNun(item_id::kBluePiece); }
    int GetPurpleChess() const { return GetItemNun(item_id::kPurplePiece); }
};

}  // namespace VQBack
