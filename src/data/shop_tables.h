// The shop: its tabs, the products that money buys, and the VIP levels and packages that they lead to.
#pragma once

#include "data/rewards.h"
#include "data/table.h"

namespace VQData {

// What a shop tab sells. Any other number is the goods with that `ItemRow::shop_tab`.
namespace shop_kind {
inline constexpr int kRecharge = 1;
inline constexpr int kRecruitment = 2;
inline constexpr int kSupplies = 5;
inline constexpr int kVipPrivileges = 6;
inline constexpr int kVipPackages = 7;
inline constexpr int kVipDailyPackages = 10;
inline constexpr int kTrainingAids = 11;
}  // namespace shop_kind

struct ShopTabRow {
    int id = 0;  // From 1, in the order shown.
    std::string picture;
    int sells = 0;
    std::string name;
};

class CDataShopNavigation : public MapTable<ShopTabRow> {
public:
    CDataShopNavigation() : MapTable("shopNavigation.csv") {}

private:
    bool Load(RowReader& in) override;
};

struct RechargeRow {
    static constexpr int kMonthCardId = 1;
    static constexpr int kSeasonCardId = 2;

    int id = 0;
    std::string name;
    int gold = 0;  // Counts toward the VIP level, which the bonus does not.
    int bonus_gold = 0;
    int price = 0;    // In money.
    int item_id = 0;  // The month or season card; anything else is a pack of gold.
    std::string description;
};

class CDataExchangeRate : public MapTable<RechargeRow> {
public:
    CDataExchangeRate() : MapTable("rmb_diamond.csv") {}

    // The ids of all products.
    std::vector<int> GetItemId() const;
    const RechargeRow* GetDataByAmount(int price) const;

private:
    bool Load(RowReader& in) override;
};

// Every count is for one day.
struct VipRow {
    int level = 0;
    int recharge = 0;  // The total that reaches the level.
    bool skips_pve = false;
    bool sweeps_ten = false;
    int skips_tower = 0;  // Any number but 0 allows it.
    int free_arena_fights = 0;
    int bought_arena_fights = 0;
    int stamina_additions = 0;
    int stamina_purchases = 0;
    int silver_purchases = 0;
    std::string privileges;  // Sentences, each ending in "。".
    int sweeps = 0;
};

class CDataVip : public MapTable<VipRow> {
public:
    CDataVip() : MapTable("level_vip.csv") {}

    // The lowest level that may sweep a tower, or 0.
    int GetVipSweepLevel() const;
    // Every level but the lowest.
    std::vector<int> GetVipIdV() const;
    int GetVipLevelByRecharge(int total) const;

private:
    bool Load(RowReader& in) override;
};

struct VipPackageRow {
    enum Kind : int { kPrivilege = 6, kDaily = 7 };

    int id = 0;
    std::string name;
    int vip_level = 0;
    int gold_price = 0;
    Kind kind{};
    std::string description;
    Rewards rewards;
};

class CDataVipReward : public MapTable<VipPackageRow> {
public:
    CDataVipReward() : MapTable("vip_reward.csv") {}

    std::vector<int> GetDataDailyPackageList() const;
    std::vector<int> GetDataPerogativePackageIdList() const;
    const VipPackageRow* GetDataByVipLevelAndGiftType(int kind, int vip_level) const;

private:
    bool Load(RowReader& in) override;
};

}  // namespace VQData
