/*
 * Applies the server's item messages to the item records and the player record. Additions and
 * updates meet in AddItem, except that a month or season card in an update starts in the player
 * record instead.
 */
#include "state/back_item.h"

#include "data/data_manager.h"
#include "lib/clock.h"
#include "net/month_card.h"

namespace VQBack {

int CBackItem::OnRecvItemAddR(const VQMSG::MSG_ITEM_ADD_R& msg) {
    for (const VQMSG::_ITEM& item : msg.list) AddItem(item);
    return 1;
}

int CBackItem::OnRecvItemUpdateR(const VQMSG::MSG_ITEM_UPDATE_R& msg) {
    // The card check runs first, because its result decides whether anything is stored.
    if (!StartMonthOrSeasonCard(msg.item.id)) AddItem(msg.item);
    return 1;
}

int CBackItem::OnRecvResetUserInfo(const VQMSG::MSG_S2C_RESET_USER_INFO& msg) {
    GetUserInfo().purchases_today = msg.purchases_today;
    return 1;
}

void CBackItem::AddItem(const VQMSG::_ITEM& item) {
    StoreLinked(item, Tables().items->GetData(item.id));
}

bool CBackItem::StartMonthOrSeasonCard(int id) {
    switch (id) {
        case item_id::kMonthCard:
            GetUserInfo().month_card = VQMSG::StartedCard(VQMSG::MonthCardType::kMonth, VQLib::Now());
            return true;
        case item_id::kSeasonCard:
            GetUserInfo().month_card = VQMSG::StartedCard(VQMSG::MonthCardType::kSeason, VQLib::Now());
            return true;
        default:
            return false;
    }
}

int CBackItem::GetItemNun(int id) const {
    // An id without a record counts as 0, the same as an item that has run out.
    const OwnedItem* item = GetData(id);
    return item ? item->count.Get() : 0;
}

}  // namespace VQBack
