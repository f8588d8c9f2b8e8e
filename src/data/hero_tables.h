// The player's own card, the hero: its base values, and the path of meridian points along which it grows.
#pragma once

#include <array>

#include "data/table.h"

namespace VQData {

struct HeroRow {
    int star = 0;
    int attack = 0;
    int hp = 0;
    int level_cap = 0;
    float attack_growth = 0;  // For each level, as a fraction of the base.
    float hp_growth = 0;
    int leadership = 0;
    int sect = 0;
    int male_picture = 0;
    int female_picture = 0;
    std::string male_layout;  // The figure on the hub.
    std::string female_layout;

    int Picture(bool female) const { return female ? female_picture : male_picture; }
};

class CDataHero : public ListTable<HeroRow> {
public:
    CDataHero() : ListTable("mastercard_base.csv") {}

    const HeroRow* GetData(int sect, int star) const;

private:
    bool Load(RowReader& in) override;
};

enum class MeridianEffect {
    kNone,
    kAttack,
    kHp,
    kSwordLeadership,  // This and the next four lower the leadership cost of one sect.
    kSabreLeadership,
    kPalmLeadership,
    kStaffLeadership,
    kQimenLeadership,
    kMaxStamina,
    kBookSlots,
    kLevelCap,
    kStar,
};
inline constexpr int kMeridianEffectCount = static_cast<int>(MeridianEffect::kStar);

struct MeridianRow {
    int group = 0;
    std::string group_name;
    std::string name;
    int id = 0;
    MeridianEffect effect{};  // The one that this point itself gives.
    std::array<int, kMeridianEffectCount> values{};
    int cost_item_id = 0;
    int cost_count = 0;
    bool opens_book_slot = false;

    // 0 for what is no effect.
    int Value(MeridianEffect of) const;
    // By how much the leadership cost of a sect is lowered; 0 for what is no sect.
    int LeadershipReduction(int sect) const;
};

class CDataMeridians : public ListTable<MeridianRow> {
public:
    CDataMeridians() : ListTable("meridians.csv") {}

    // The point with the values of all points up to it added together. The star starts from 1.
    const MeridianRow* GetData(int id) const { return GetCsvData(id) ? &summed_[id - 1] : nullptr; }
    // The point with its own values.
    const MeridianRow* GetCsvData(int id) const { return Numbered(id); }
    int GetEffectValue(int id) const;
    int GetCsvEffectValue(int id) const;

    // The highest group number.
    int GetGroupSize() const { return group_count_; }
    // Adds the points of the group's first run to `ids`, which keeps what it held, and sorts them all.
    void GetIdsByGroup(int group, std::vector<int>& ids) const;
    // The first point after `id` that opens a book slot, or 0.
    int GetNextSkillId(int id) const;
    // `id` when there is such a point, else 0.
    int GetNumSkill(int id) const { return GetData(id) ? id : 0; }

    void Release() override;

private:
    bool Load(RowReader& in) override;
    void AddToSums(MeridianRow point);

    std::vector<MeridianRow> summed_;
    int group_count_ = 0;
};

}  // namespace VQData
