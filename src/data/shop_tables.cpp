#include "data/shop_tables.h"

#include "data/row_reader.h"

namespace VQData {

bool CDataShopNavigation::Load(RowReader& in) {
    return in.IntoMap(rows_, &ShopTabRow::id, [&](ShopTabRow& row) {
        in.Cells(row.id, row.picture, row.sells, row.name);
        in.Last(kSpare * 2);
    });
}

bool CDataExchangeRate::Load(RowReader& in) {
    return in.IntoMap(rows_, &RechargeRow::id, [&](RechargeRow& row) {
        in.Cells(row.id, row.name, row.gold, row.bonus_gold, row.price, kSpare, row.item_id, kSpare);
        in.Last(row.description);
    });
}

std::vector<int> CDataExchangeRate::GetItemId() const {
    return Keys();
}

const RechargeRow* CDataExchangeRate::GetDataByAmount(int price) const {
    return FirstWhere([&](const RechargeRow& row) { return row.price == price; });
}

bool CDataVip::Load(RowReader& in) {
    in.SetCountLabel("CDataVip, size=");
    return in.IntoMapReplacing(rows_, &VipRow::level, [&](VipRow& row) {
        in.Cells(kSpareText, row.level, row.recharge, kSpareText * 2, row.skips_pve, row.sweeps_ten, row.skips_tower,
                 row.free_arena_fights, row.bought_arena_fights, row.stamina_additions, kSpare * 2,
                 row.stamina_purchases, kSpare, row.silver_purchases, row.privileges);
        in.Last(row.sweeps);
    });
}

int CDataVip::GetVipSweepLevel() const {
    const VipRow* lowest = FirstWhere([](const VipRow& row) { return row.skips_tower == 1; });
    return lowest ? lowest->level : 0;
}

std::vector<int> CDataVip::GetVipIdV() const {
    return KeysWhere([&](const VipRow& row) { return row.level != rows_.begin()->first; });
}

int CDataVip::GetVipLevelByRecharge(int total) const {
    const auto reached = KeysWhere([&](const VipRow& row) { return row.recharge <= total; });
    return reached.empty() ? 0 : reached.back();
}

bool CDataVipReward::Load(RowReader& in) {
    in.SetCountLabel("CDataVipReward, size=");
    return in.IntoMapReplacing(rows_, &VipPackageRow::id, [&](VipPackageRow& row) {
        in.Cells(row.id, row.name, kSpare, row.vip_level, row.gold_price, row.kind, kSpare * 2, row.description,
                 kSpare);
        row.rewards.Read(in, {.item_pairs = Rewards::kMaxItems, .box = Rewards::Box::kDropped});
        in.Cells(kSpare);
    });
}

std::vector<int> CDataVipReward::GetDataDailyPackageList() const {
    return KeysWhere([](const VipPackageRow& row) { return row.kind == VipPackageRow::kDaily; });
}

std::vector<int> CDataVipReward::GetDataPerogativePackageIdList() const {
    return KeysWhere([](const VipPackageRow& row) { return row.kind == VipPackageRow::kPrivilege; });
}

const VipPackageRow* CDataVipReward::GetDataByVipLevelAndGiftType(int kind, int vip_level) const {
    return FirstWhere([&](const VipPackageRow& row) { return row.kind == kind && row.vip_level == vip_level; });
}

}  // namespace VQData
