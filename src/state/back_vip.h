// The player's VIP level, what it allows, its packages, and the stamina and silver bought today.
#pragma once

#include "data/price.h"
#include "data/shop_tables.h"
#include "net/shop_messages.h"
#include "state/back_base.h"

namespace VQBack {

class CBackVIP : public CBackBase {
public:
    using Prices = VQData::Prices;

    CBackVIP();

    int OnGetVIPInfo(const VQMSG::MSG_S2C_VIP_INFO& msg);
    int OnGetVIPGift(const VQMSG::MSG_S2C_REP_GET_VIP_GIFT& msg);
    int OnBuyVIPGoods(const VQMSG::MSG_S2C_REP_VIP_BUY_GOODS& msg);
    void SendGetPrerogativePackage(int level) const;
    void SendGetDailyPackage(int level) const;
    void SendBuyVIPGoods(VQMSG::VipGoodsKind kind) const;

    int GetVIPLv() const { return level_; }
    void SetVipLv(int level) { level_ = level; }
    bool IsMaxVipLv() const { return level_ >= VQMSG::kMaxVipLevel; }
    int GetRechargeTotal() const { return recharge_total_; }
    // The recharge total that the next level needs, and how much of it is missing. 0 when there is no next level.
    int GetNextVipMoney() const;
    int GetNextVipNeedRechargeMoney() const;

    // The packages of a level. A level that has none reads as not due.
    VQMSG::GiftState GetVipDailyPackageMsg(int level) const;
    VQMSG::GiftState GetVipPrerogativeMsg(int level) const;
    bool IsVipDailyPackageHaveGet(int level) const;
    bool IsVipPrerogativePackageHaveGet(int level) const;
    // Whether the player has more gold than the package costs.
    bool IsGoldenoughtByPackage(int package_id) const;

    // Today's purchases of stamina (power) and silver (money).
    int GetToDayBuyPowerTimes() const { return stamina_bought_; }
    int GetToDayBuyMoneyTimes() const { return silver_bought_; }
    int GetRemanBuyPowerTimes() const;
    int GetRemainBuyMoneyTimes() const;
    bool IsCanGetVIPGoods(VQMSG::VipGoodsKind kind) const;
    // What the goods cost after `bought` purchases today.
    static Prices GetByMoneyFinalPrice(const VQData::ItemRow& goods, int bought);

    // What the level allows; nothing for a level that the table lacks. PWS is the arena.
    int GetVipSweepTimes() const { return Allowance().sweeps; }
    bool CanSkipPveOrNot() const { return Allowance().skips_pve; }
    bool CanSweep10OrNot() const { return Allowance().sweeps_ten; }
    bool CanSkipTowerOrNot() const { return Allowance().skips_tower != 0; }
    bool CanSkipAthleticsOrNot() const { return HasRow(); }
    int GetPWSFreeTimes() const { return Allowance().free_arena_fights; }
    int GetPWSPayTimes() const { return Allowance().bought_arena_fights; }
    int GetPowerAppandCount() const { return Allowance().stamina_additions; }

private:
    bool HasRow() const;
    // The row of the player's level; one that allows nothing when the table has none.
    const VQData::VipRow& Allowance() const;
    const VQData::VipRow* NextLevel() const;

    int recharge_total_ = 0;
    int level_ = 0;
    VQMSG::VipGiftStates daily_gifts_;
    VQMSG::VipGiftStates privilege_gifts_;
    int stamina_bought_ = 0;
    int silver_bought_ = 0;
};

}  // namespace VQBack
