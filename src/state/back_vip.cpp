/*
 * Mirrors the VIP state that the server sends and answers what the level allows. The info message
 * replaces all of it, while gift and purchase replies replace only the part that their kind names.
 * The requests change nothing here; their effect shows when the reply arrives. Limits come from
 * the table row of the level, looked up anew on each query, so a changed level takes effect at
 * once.
 */
#include "state/back_vip.h"

#include "data/data_manager.h"
#include "data/saturate.h"
#include "net/records.h"

namespace VQBack {
namespace {

using VQData::Saturate;
using VQMSG::GiftState;
using VQMSG::VipGiftKind;
using VQMSG::VipGoodsKind;

GiftState StateOf(const VQMSG::VipGiftStates& gifts, int level) {
    // Levels count from 1 and the array from 0: level 3 reads gifts[2]. Level 0, or one past the
    // end of the array, is not due.
    return level >= 1 && level <= std::ssize(gifts) ? gifts[level - 1] : GiftState::kNotDue;
}

}  // namespace

CBackVIP::CBackVIP() {
    // Until the first VIP info arrives, every level reads as not due.
    daily_gifts_.fill(GiftState::kNotDue);
    privilege_gifts_.fill(GiftState::kNotDue);
}

int CBackVIP::OnGetVIPInfo(const VQMSG::MSG_S2C_VIP_INFO& msg) {
    recharge_total_ = msg.recharge_total;
    level_ = msg.vip_level;
    daily_gifts_ = msg.daily_gifts;
    privilege_gifts_ = msg.privilege_gifts;
    stamina_bought_ = msg.stamina_bought_today;
    silver_bought_ = msg.silver_bought_today;
    return 1;
}

int CBackVIP::OnGetVIPGift(const VQMSG::MSG_S2C_REP_GET_VIP_GIFT& msg) {
    if (msg.result != VQMSG::kSuccess) return 1;
    // The reply brings the whole array for its kind, so the states of the other levels are
    // replaced too.
    if (msg.kind == VipGiftKind::kDaily) daily_gifts_ = msg.gifts;
    if (msg.kind == VipGiftKind::kPrivilege) privilege_gifts_ = msg.gifts;
    return 1;
}

int CBackVIP::OnBuyVIPGoods(const VQMSG::MSG_S2C_REP_VIP_BUY_GOODS& msg) {
    if (msg.result != VQMSG::kSuccess) return 1;
    if (msg.kind == VipGoodsKind::kStamina) stamina_bought_ = msg.bought_today;
    if (msg.kind == VipGoodsKind::kSilver) silver_bought_ = msg.bought_today;
    return 1;
}

void CBackVIP::SendGetPrerogativePackage(int level) const {
    SendData(VQMSG::MSG_C2S_GET_VIP_GIFT{.kind = VipGiftKind::kPrivilege, .vip_level = level});
}

void CBackVIP::SendGetDailyPackage(int level) const {
    SendData(VQMSG::MSG_C2S_GET_VIP_GIFT{.kind = VipGiftKind::kDaily, .vip_level = level});
}

void CBackVIP::SendBuyVIPGoods(VipGoodsKind kind) const {
    SendData(VQMSG::MSG_C2S_VIP_BUY_GOODS{.kind = kind});
}

int CBackVIP::GetNextVipMoney() const {
    const VQData::VipRow* next = NextLevel();
    return next ? next->recharge : 0;
}

int CBackVIP::GetNextVipNeedRechargeMoney() const {
    const VQData::VipRow* next = NextLevel();
    // The subtraction is done in 64 bits so that it cannot overflow an int. A next level at 1000
    // with 300 recharged leaves 700.
    return next ? Saturate(std::int64_t{next->recharge} - recharge_total_) : 0;
}

GiftState CBackVIP::GetVipDailyPackageMsg(int level) const {
    return StateOf(daily_gifts_, level);
}

GiftState CBackVIP::GetVipPrerogativeMsg(int level) const {
    return StateOf(privilege_gifts_, level);
}

bool CBackVIP::IsVipDailyPackageHaveGet(int level) const {
    return level <= VQMSG::kMaxVipLevel && GetVipDailyPackageMsg(level) == GiftState::kClaimed;
}

bool CBackVIP::IsVipPrerogativePackageHaveGet(int level) const {
    return level <= VQMSG::kMaxVipLevel && GetVipPrerogativeMsg(level) == GiftState::kClaimed;
}

bool CBackVIP::IsGoldenoughtByPackage(int package_id) const {
    const VQData::VipPackageRow* package = Tables().vip_packages->GetData(package_id);
    // The comparison is strict: 100 gold against a price of 100 gives false. So does an unknown
    // package.
    return package && package->gold_price < GetUserInfo().gold;
}

int CBackVIP::GetRemanBuyPowerTimes() const {
    // A level that the table lacks has no purchases left. With a row, 5 allowed and 2 bought leave
    // 3.
    return HasRow() ? Saturate(std::int64_t{Allowance().stamina_purchases} - stamina_bought_) : 0;
}

int CBackVIP::GetRemainBuyMoneyTimes() const {
    return HasRow() ? Saturate(std::int64_t{Allowance().silver_purchases} - silver_bought_) : 0;
}

bool CBackVIP::IsCanGetVIPGoods(VipGoodsKind kind) const {
    // Kinds other than these two give false.
    return (kind == VipGoodsKind::kStamina && GetRemanBuyPowerTimes() > 0) ||
           (kind == VipGoodsKind::kSilver && GetRemainBuyMoneyTimes() > 0);
}

CBackVIP::Prices CBackVIP::GetByMoneyFinalPrice(const VQData::ItemRow& goods, int bought) {
    return VQData::RisenPrices(goods, bought);
}

bool CBackVIP::HasRow() const {
    return Tables().vip_levels->GetData(level_) != nullptr;
}

const VQData::VipRow& CBackVIP::Allowance() const {
    // Static, because the returned reference must outlive the call.
    static const VQData::VipRow kNothing;
    const VQData::VipRow* row = Tables().vip_levels->GetData(level_);
    return row ? *row : kNothing;
}

const VQData::VipRow* CBackVIP::NextLevel() const {
    // Null at the top level and also when the table has no row for the next one; the callers turn
    // both into 0.
    return IsMaxVipLv() ? nullptr : Tables().vip_levels->GetData(level_ + 1);
}

}  // namespace VQBack
