/*
 * Loads the hero's base rows and the path of meridian points, and answers lookups on both. Each
 * point is kept twice: as read in rows_, and in summed_ with the values of the points before it
 * added in. An id less one is the position in summed_, so the ids must run without gaps.
 */
#include "data/hero_tables.h"

#include <algorithm>

#include "data/row_reader.h"
#include "data/saturate.h"

namespace VQData {

bool CDataHero::Load(RowReader& in) {
    return in.IntoList(rows_, [&](HeroRow& row) {
        in.Cells(row.star, row.attack, row.hp, row.level_cap, row.attack_growth, row.hp_growth, row.leadership,
                 row.sect, row.male_picture, row.female_picture, row.male_layout);
        in.Last(row.female_layout);
    });
}

const HeroRow* CDataHero::GetData(int sect, int star) const {
    return FirstWhere([&](const HeroRow& row) { return row.sect == sect && row.star == star; });
}

int MeridianRow::Value(MeridianEffect of) const {
    const int number = static_cast<int>(of);
    // Effects are numbered from 1 and the array from 0: kAttack reads values[0], and kNone gives
    // 0.
    return number >= 1 && number <= kMeridianEffectCount ? values[number - 1] : 0;
}

int MeridianRow::LeadershipReduction(int sect) const {
    using enum MeridianEffect;
    // The order of the sects differs from that of the enum, so no offset would do: sect 2 is the
    // staff, effect 6, and sect 4 the sabre, effect 4.
    constexpr std::array kBySect = {kSwordLeadership, kStaffLeadership, kPalmLeadership, kSabreLeadership,
                                    kQimenLeadership};
    return sect >= 1 && sect <= kSectCount ? Value(kBySect[sect - 1]) : 0;
}

bool CDataMeridians::Load(RowReader& in) {
    return in.IntoFilledList(rows_, [&](MeridianRow& row) {
        in.Cells(row.group, row.group_name, row.name, row.id, row.effect, row.values, row.cost_item_id, row.cost_count);
        in.Last(kSpare);
        in.Require(row.id == GetSize() + 1, "meridians() %d != %d", Sum(row.id, -1), GetSize());
        // Set before the row is copied into the sums, so both copies tell whether this point
        // itself opens a slot.
        row.opens_book_slot = row.Value(MeridianEffect::kBookSlots) > 0;
        if (in.IsReadable()) AddToSums(row);
    });
}

void CDataMeridians::AddToSums(MeridianRow point) {
    // The last place is kStar. The first point has no predecessor, so it adds to this instead.
    constexpr std::array<int, kMeridianEffectCount> kOneStar = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    // `point` is a copy, so the row in rows_ keeps its own values.
    std::ranges::transform(point.values, summed_.empty() ? kOneStar : summed_.back().values, point.values.begin(), Sum);
    group_count_ = std::max(group_count_, point.group);
    summed_.push_back(std::move(point));
}

// Reads the running total, where GetCsvEffectValue reads the point alone. If points 1 and 2 give
// 10 and 15 attack, id 2 yields 25 here and 15 there.
int CDataMeridians::GetEffectValue(int id) const {
    const MeridianRow* point = GetData(id);
    return point ? point->Value(point->effect) : 0;
}

int CDataMeridians::GetCsvEffectValue(int id) const {
    const MeridianRow* point = GetCsvData(id);
    return point ? point->Value(point->effect) : 0;
}

void CDataMeridians::GetIdsByGroup(int group, std::vector<int>& ids) const {
    if (group <= 0 || group > group_count_) return;
    auto point = std::ranges::find(summed_, group, &MeridianRow::group);
    for (; point != summed_.end() && point->group == group; ++point) ids.push_back(point->id);
    std::ranges::sort(ids);
}

int CDataMeridians::GetNextSkillId(int id) const {
    const MeridianRow* current = GetData(id);
    const int slots = current ? current->Value(MeridianEffect::kBookSlots) : 0;
    for (const MeridianRow& point : summed_) {
        // The values are running totals, so a higher one means that a slot was opened after `id`.
        if (point.id > id && point.Value(MeridianEffect::kBookSlots) > slots) return point.id;
    }
    return 0;
}

void CDataMeridians::Release() {
    ListTable::Release();
    // Left in place, the old sums would be the base for the first point of the next load.
    summed_.clear();
    group_count_ = 0;
}

}  // namespace VQData
