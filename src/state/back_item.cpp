#include "state/back_item.h"

#include "data/data_manager.h"
#include "lib/clock.h"

namespace VQBack {
namespace {

constexpr std::time_t kSecondsPerDay = 24 * 60 * 60;
// A card's first day is the day on which it is bought.
constexpr int kMonthCardDays = 30;
constexpr int kSeasonCardDays = 90;

VQMSG::MonthCard CardFromToday(VQMSG::MonthCardType type, int days) {
    return {.type = type, .end_date = VQLib::LocalDate(VQLib::Now() + (days - 1) * kSecondsPerDay), .claim_date = 0};
}

}  // namespace

int CBackItem::OnRecvItemAddR(const VQMSG::MSG_ITEM_ADD_R& msg) {
    for (const VQMSG::_ITEM& item : msg.list) AddItem(item);
    return 1;
}

int CBackItem::OnRecvItemUpdateR(const VQMSG::MSG_ITEM_UPDATE_R& msg) {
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
            GetUserInfo().month_card = CardFromToday(VQMSG::MonthCardType::kMonth, kMonthCardDays);
            return true;
        case item_id::kSeasonCard:
            GetUserInfo().month_card = CardFromToday(VQMSG::MonthCardType::kSeason, kSeasonCardDays);
            return true;
        default:
            return false;
    }
}

int CBackItem::GetItemNun(int id) const {
    const OwnedItem* item = GetData(id);
    return item ? item->count.Get() : 0;
}

}  // namespace VQBack
