/*
 * Loads the level curves and the factors for feeding, and reads totals and single steps off the
 * curves. While a curve loads, each row's running total is built from the last row already stored,
 * so the rows must come in order, which RequireLevel checks. The lookups of totals go through
 * Clamped and so hold at the last row past the end. The two factor tables share one loader.
 */
#include "data/level_tables.h"

#include <algorithm>

#include "data/row_reader.h"
#include "data/saturate.h"

namespace VQData {
namespace {

bool IsStar(int star) {
    return star >= 1 && star <= kMaxStar;
}

// The row at a position, the last one past the end, or null before the start.
template <class Row>
const Row* Clamped(const std::vector<Row>& rows, int position) {
    // The sign is tested first, because a negative position turned into size_t would be huge and
    // pick the last row. With 60 rows, position 75 reads index 59.
    if (position < 0 || rows.empty()) return nullptr;
    return &rows[std::min<size_t>(position, rows.size() - 1)];
}

// The pointer to member lets tables with different rows share this. Where there is no row the
// total counts as 0, so `add` comes back unchanged.
template <class Row>
int TotalAt(const std::vector<Row>& rows, int Row::*total, int position, int add) {
    const Row* row = Clamped(rows, position);
    return row ? Sum(row->*total, add) : add;
}

template <class Row>
void RequireLevel(RowReader& in, const char* error, const std::vector<Row>& rows, int level, int first_level = 1) {
    // With 4 rows stored the next level must be 5, or 4 in a table that counts from 0.
    const int expected = static_cast<int>(rows.size()) + first_level;
    in.Require(level == expected, error, level, expected);
}

bool LoadFactors(RowReader& in, std::map<int, FactorRow>& rows, const char* tag) {
    // Kept outside the row's lambda so that it lasts through the load: the first row sets the
    // item, and each later row must name the same one.
    int first_item_id = 0;
    return in.IntoMap(rows, &FactorRow::star, [&](FactorRow& row) {
        in.Cells(row.star, row.experience.base, row.experience.factor, row.silver.base, row.silver.factor, row.item_id);
        if (first_item_id == 0) first_item_id = row.item_id;
        in.Require(first_item_id != 0, "%s = error, nItemId = 0", tag);
        in.Require(row.item_id == first_item_id, "%s = error, nItemId no eq", tag);
        in.Cells(row.item_count.base);
        in.Last(row.item_count.factor);
    });
}

}  // namespace

bool CDataLevelUser::Load(RowReader& in) {
    return in.IntoFilledList(rows_, [&](PlayerLevelRow& row) {
        in.Cells(row.level, row.experience, row.max_hp, row.max_friends, row.team_size);
        in.Last(row.strength);
        RequireLevel(in, "CDataLevelUser() %d != %d", rows_, row.level);
        // GetSize() lies one past the rows stored so far, so the lookup falls back to the last of
        // them. Steps of 10, 20 and 30 give totals of 10, 30 and 60; the first row finds an empty
        // list and gets its own step.
        row.total_experience = GetTExp(GetSize(), row.experience);
    });
}

int CDataLevelUser::GetTExp(int position, int add) const {
    return TotalAt(rows_, &PlayerLevelRow::total_experience, position, add);
}

int CDataLevelUser::GetNextCardLv(int level) const {
    level = std::min(level, GetSize() - 1);
    const PlayerLevelRow* current = GetData(level);
    if (!current) return 0;
    for (int position = level + 1; position < GetSize(); ++position) {
        if (rows_[position].team_size > current->team_size) return position;
    }
    return level;
}

int CDataLevelUser::GetCardLv(int team_size) const {
    const auto* first = FirstWhere([&](const PlayerLevelRow& row) { return row.team_size >= team_size; });
    return first ? first->level : 0;
}

bool CDataLevelHero::Load(RowReader& in) {
    return in.IntoFilledList(rows_, [&](HeroLevelRow& row) {
        in.Cells(row.level, row.experience);
        in.Last(kSpare);
        RequireLevel(in, "CDataLevelHero() %d != %d", rows_, row.level);
        row.total_experience = GetTExp(GetSize(), row.experience);
    });
}

int CDataLevelHero::GetTExp(int position, int add) const {
    return TotalAt(rows_, &HeroLevelRow::total_experience, position, add);
}

int CDataLevelHero::GetCExp(int position) const {
    // The row after the position is preferred, and the position's own row serves when that one is
    // absent or needs nothing. With steps of 0, 50 and 80, position 1 gives 80, and so does
    // position 2. The sum is made in 64 bits so that the largest int does not overflow.
    if (const auto* next = At(int64_t{position} + 1); next && next->experience > 0) return next->experience;
    const HeroLevelRow* row = Clamped(rows_, position);
    return row ? row->experience : 0;
}

bool StarLevelTable::LoadCurves(RowReader& in, const char* sequence_error) {
    return in.IntoFilledList(rows_, [&](StarLevelRow& row) {
        in.Cells(row.level);
        in.LastGroup(row.experience);
        RequireLevel(in, sequence_error, rows_, row.level);
        // GetTExp takes stars from 1, hence i + 1. Each star has its own running total.
        for (int i = 0; i < kMaxStar; ++i) row.total_experience[i] = GetTExp(i + 1, GetSize(), row.experience[i]);
    });
}

int StarLevelTable::GetTExp(int star, int position, int add) const {
    // An unknown star gives 0 and drops `add`, whereas a missing row gives `add` back.
    if (!IsStar(star)) return 0;
    const StarLevelRow* row = Clamped(rows_, position);
    return row ? Sum(row->total_experience[star - 1], add) : add;
}

int StarLevelTable::ExperienceAt(int star, int position) const {
    const StarLevelRow* row = Clamped(rows_, position);
    return row && IsStar(star) ? row->experience[star - 1] : 0;
}

bool CDataLevelCards::Load(RowReader& in) {
    return LoadCurves(in, "CDataLevelCards() %d != %d");
}

bool CDataLevelBooks::Load(RowReader& in) {
    return LoadCurves(in, "CDataLevelBooks() %d != %d");
}

// Looks one row further than CDataLevelCards::GetCExp does, so the same position means a different
// step for books and cards. With steps of 0, 40 and 90, position 1 gives 90 here, but 40 on a card
// curve.
int CDataLevelBooks::GetCExp(int quality, int position) const {
    const int next = ExperienceAt(quality, Sum(position, 1));
    return next > 0 ? next : ExperienceAt(quality, position);
}

bool CDataLevelEN::Load(RowReader& in) {
    return in.IntoFilledList(rows_, [&](RecruitGaugeRow& row) {
        in.Cells(row.level, row.points, row.reward_card_id);
        in.Last(row.reward_gold);
        // This table counts from level 0, which is why GetData can use the level directly as a
        // position.
        RequireLevel(in, "CDataLevelEN() %d != %d", rows_, row.level, 0);
        row.total_points = GetTExp(GetSize(), row.points);
    });
}

int CDataLevelEN::GetTExp(int position, int add) const {
    return TotalAt(rows_, &RecruitGaugeRow::total_points, position, add);
}

bool CDataFactorCard::Load(RowReader& in) {
    return LoadFactors(in, rows_, "cards_factor");
}

bool CDataFactorBook::Load(RowReader& in) {
    return LoadFactors(in, rows_, "books_factor");
}

}  // namespace VQData
