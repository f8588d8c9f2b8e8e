/*
 * Fills the activity tables from their rows and answers lookups by id, day, month or count. A Load
 * passes the reader a callback that reads one row, cell by cell in column order. The three
 * milestone tables share ReadMilestone and differ in their key and in how many item pairs they ask
 * for. The sign-in lookups by month all build on GetDataMapByMonth.
 */
#include "data/activity_tables.h"

#include <algorithm>
#include <iterator>

#include "data/row_reader.h"

namespace VQData {
namespace {

void ReadMilestone(RowReader& in, MilestoneRow& row, int item_pairs) {
    // Cells are taken by position: kSpare stands for a column that no member keeps, and leaving
    // one out would shift the later values into the wrong members.
    in.Cells(row.id, row.name, kSpare, row.milestone, row.type, kSpare, row.description, kSpare);
    row.rewards.Read(in, {.item_pairs = item_pairs});
}

}  // namespace

bool CDataActivityNavigation::Load(RowReader& in) {
    return in.IntoMap(rows_, &ActivityRow::id,
                      [&](ActivityRow& row) { in.Cells(row.id, row.name, row.type, row.description); });
}

bool CDataMeiRiShouChong::Load(RowReader& in) {
    constexpr int kDailyType = 12;
    constexpr int kExtraType = 13;
    const auto read_row = [&](MilestoneRow& row) { ReadMilestone(in, row, 1); };
    const auto keep = [&](const MilestoneRow& row) {
        // The type picks the map, so a daily and an extra reward may share a milestone. A row of
        // any other type is dropped, and a later row replaces an earlier one of the same type and
        // milestone.
        if (row.type == kDailyType) rows_[row.milestone] = row;
        if (row.type == kExtraType) extra_rows_[row.milestone] = row;
    };
    return in.ForEachRow<MilestoneRow>(read_row, keep) && in.Finish(rows_.size());
}

const MilestoneRow* CDataMeiRiShouChong::GetData_2(int times) const {
    const auto found = extra_rows_.find(times);
    return found == extra_rows_.end() ? nullptr : &found->second;
}

int CDataMeiRiShouChong::GetExtraIndexByTimes(int times) const {
    // With extra rows at 3, 7 and 15, 7 gives 1, while 5 is not found and the distance to the end
    // gives 3.
    return static_cast<int>(std::distance(extra_rows_.begin(), extra_rows_.find(times)));
}

int CDataMeiRiShouChong::GetExtraTimesByIndex(int index) const {
    // The range check comes first because stepping past the end of the map is undefined.
    return index >= 0 && index < GetSize_2() ? std::next(extra_rows_.begin(), index)->first : 0;
}

void CDataMeiRiShouChong::Release() {
    MapTable::Release();
    // The base class does not know this map, so without this line its rows would outlive the
    // release.
    extra_rows_.clear();
}

bool CDataNewServerLogin::Load(RowReader& in) {
    in.SetCountLabel("CDataNewServerLogin, size=");
    // The key is the milestone and not the id, which is what lets GetDataByRewardIndex look up a
    // day directly.
    return in.IntoMapReplacing(rows_, &MilestoneRow::milestone,
                               [&](MilestoneRow& row) { ReadMilestone(in, row, Rewards::kMaxItems); });
}

std::vector<int> CDataNewServerLogin::GetDataIdList() const {
    return Keys();
}

bool CDataNewbie::Load(RowReader& in) {
    return in.IntoMapReplacing(rows_, &MilestoneRow::id,
                               [&](MilestoneRow& row) { ReadMilestone(in, row, Rewards::kMaxItems); });
}

bool CDataGrowUpReward::Load(RowReader& in) {
    return in.IntoMapReplacing(rows_, &GrowUpRow::id, [&](GrowUpRow& row) {
        in.Cells(row.id, row.name, row.condition, row.target, kSpare * 2, row.description, kSpare);
        row.rewards.Read(in, {.box = Rewards::Box::kKept});
    });
}

bool CDataSignInReward::Load(RowReader& in) {
    return in.IntoMap(rows_, &SignInRow::id, [&](SignInRow& row) {
        in.Cells(row.id, row.name, row.month, kSpare, row.day, kSpare * 2, row.description, kSpare);
        row.rewards.Read(in, {.box = Rewards::Box::kKept, .ends_line = true});
    });
}

const SignInRow* CDataSignInReward::GetData(int month, int index) const {
    const auto rows = GetDataMapByMonth(month);
    // The index is a position among the month's rows, not a day or an id.
    return index >= 0 && index < std::ssize(rows) ? rows[index] : nullptr;
}

std::vector<const SignInRow*> CDataSignInReward::GetDataMapByMonth(int month) const {
    return RowsWhere([&](const SignInRow& row) { return row.month == month; });
}

int CDataSignInReward::GetSizeByMonth(int month) const {
    return static_cast<int>(GetDataMapByMonth(month).size());
}

int CDataSignInReward::GetIndexBySignDays(int month, int days) const {
    const auto rows = GetDataMapByMonth(month);
    // If a month has rows for days 1, 2 and 5, day 5 gives 2 and day 3 gives -1.
    const auto found = std::ranges::find(rows, days, &SignInRow::day);
    return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

bool CDataSignUp::Load(RowReader& in) {
    return in.IntoMap(rows_, &SignInMonthRow::month, [&](SignInMonthRow& row) {
        in.Cells(kSpareText, row.month, row.days, row.first_reward_id, row.last_reward_id, row.card_id);
        in.Last(kSpare);
    });
}

}  // namespace VQData
