/*
 * Fills the tables of cards, sects, fates and the recipes for recruiting, combining and breaking
 * through. The card table also keeps `by_star_`, an index of pointers into its own rows, from
 * which random draws take their candidates; it has to be rebuilt or cleared whenever the rows
 * change. The combining table turns its chances into running sums while loading, and the two
 * recipe lists are searched by a pair of values instead of a key.
 */
#include "data/card_tables.h"

#include <numeric>
#include <span>

#include "data/draw.h"
#include "data/row_reader.h"
#include "data/saturate.h"
#include "lib/files.h"
#include "lib/letter_case.h"
#include "lib/md5.h"

namespace VQData {
namespace {

// The picture numbers that stand for one card.
struct _RESID {
    int hero = 0;
    int large = 0;
    int small = 0;
};

// Pictures whose paths have one digest share the number of the first.
int InitResEx(std::map<std::string, int>& numbers_by_digest, std::string_view folder, int picture) {
    const std::string digest = LClone(VQLib::Md5Of(fmt::format("{}/{}.png", folder, picture)));
    return numbers_by_digest.try_emplace(digest, picture).first->second;
}

}  // namespace

std::string LClone(std::string_view text) {
    std::string lower(text);
    for (char& byte : lower) byte = VQLib::ToLower(byte);
    return lower;
}

bool CDataCard::Load(RowReader& in) {
    // The result is held back until the index is rebuilt, so that the index matches the rows in
    // the map even after a failed load.
    const bool loaded = in.IntoMap(rows_, &CardRow::id, [&](CardRow& row) {
        int catalogue = 0;
        in.Cells(row.picture, row.id, row.epithet, row.name, row.sect, row.star, row.attack, row.attack_growth, row.hp,
                 row.hp_growth, row.leadership, row.strength, row.female, row.level_cap, row.break_limit,
                 row.start_level, row.weapon, kSpare);
        in.Group(row.skills, &CardRow::Skill::unlock_level, &CardRow::Skill::book_id);
        in.Group(row.fates, &CardRow::Fate::id, &CardRow::Fate::attack_bonus, &CardRow::Fate::hp_bonus);
        in.Cells(row.motto, row.description, kSpare, row.draw_value, catalogue, kSpareFloat * 2, row.combinable,
                 row.fights);
        in.Last(row.drawable);
        // Only 1 puts a card in the catalogue; any other number leaves it out.
        row.in_catalogue = catalogue == 1;
    });
    // Emptied first, or a second load would list cards twice and keep pointers to old rows.
    // Filling waits until the reading is over, since the index stores the addresses of the rows
    // themselves.
    by_star_.clear();
    for (const auto& [id, row] : rows_) AddStar(row);
    return loaded;
}

void CDataCard::Release() {
    // The pointers go before the rows that they point to.
    by_star_.clear();
    MapTable::Release();
}

int CDataCard::GetCardIconIdById(int id) const {
    const CardRow* row = GetData(id);
    return row ? row->picture : 0;
}

std::vector<int> CDataCard::GetCardsByJob(int sect) const {
    if (sect < 0 || sect > kSectCount) return {};
    // A sect's own list includes cards that the catalogue leaves out; only sect 0 looks at
    // `in_catalogue`.
    return KeysWhere([&](const CardRow& row) { return sect == 0 ? row.in_catalogue : row.sect == sect; });
}

std::vector<int> CDataCard::GetCardsByJobWithoutExp(int sect) const {
    std::vector<int> ids = GetCardsByJob(sect);
    std::erase_if(ids, [&](int id) { return rows_.at(id).IsExperienceCard(); });
    return ids;
}

const CardRow* CDataCard::GetRandData(int star, int low, int high, bool only_drawable, VQLib::Random48& random) const {
    const auto of_star = by_star_.find(star);
    if (of_star == by_star_.end()) return nullptr;
    // A copy, because the filter below would otherwise remove cards from the index for all later
    // draws.
    std::vector<const CardRow*> candidates = of_star->second;
    std::erase_if(candidates, [&](const CardRow* row) {
        return !IsWithin(row->draw_value, low, high) || (only_drawable && !row->drawable);
    });
    return PickOne(candidates, random);
}

bool CDataCard::InitRes(std::string_view hero_folder, std::string_view large_folder, std::string_view small_folder,
                        const std::filesystem::path& list) const {
    std::map<std::string, int> numbers;
    // Keyed by picture, so cards that share a picture give one line, and the lines come out in
    // ascending order.
    std::map<int, _RESID> pictures;
    for (const auto& [id, row] : rows_) {
        pictures[row.picture] = {InitResEx(numbers, hero_folder, row.picture),
                                 InitResEx(numbers, large_folder, row.picture),
                                 InitResEx(numbers, small_folder, row.picture)};
    }
    // The header takes four lines: the column names, the types, and the names twice more.
    std::string text = fmt::format("{0}int,int,int,int\r\n{0}{0}", "id,heroid,lcardid,scardid\r\n");
    for (const auto& [picture, ids] : pictures) {
        text += fmt::format("{},{},{},{}\r\n", picture, ids.hero, ids.large, ids.small);
    }
    // A failed write is tried once more; the result is false only when both attempts fail.
    return VQLib::WriteFileAtomically(list, text) || VQLib::WriteFileAtomically(list, text);
}

bool CDataJob::Load(RowReader& in) {
    return in.IntoMap(rows_, &SectRow::id, [&](SectRow& row) {
        in.Cells(row.id, row.name, row.master_card_id, row.restrains, row.restraint_percent, row.motto);
        in.Last(kSpare);
    });
}

bool CDataRelation::Load(RowReader& in) {
    return in.IntoMap(rows_, &FateRow::id, [&](FateRow& row) {
        in.Cells(row.id, row.name);
        in.Optional([&] {
            // Of the seven places the loop fills the first six; the seventh is left to `Last`, as
            // it is the row's final cell.
            for (int& partner : std::span(row.partners).first(row.partners.size() - 1)) in.Cells(partner);
        });
        in.Last(row.partners.back());
    });
}

bool CDataCardPatch::Load(RowReader& in) {
    return in.IntoMap(rows_, &ShardPriceRow::star, [&](ShardPriceRow& row) {
        in.Cells(row.star);
        in.Last(row.shards);
    });
}

bool CDataCardZhaoMu::Load(RowReader& in) {
    return in.IntoMap(rows_, &RecruitRow::kind, [&](RecruitRow& row) {
        in.Cells(row.kind, kSpareText, row.gold_price, row.box_id, row.cooldown_seconds, row.free_per_day, kSpare,
                 kSpareText * 2, row.promised_star, row.promise_box_id, row.gauge_points);
        in.Last(kSpare);
    });
}

bool CDataCombinCard::Load(RowReader& in) {
    return in.IntoList(rows_, [&](CombineRow& row) {
        in.Cells(row.kind);
        // The cell can hold any number, so it is checked against the two kinds that the enum
        // names; a 3 does not meet the requirement.
        in.Require(row.kind == CombineRow::kNormal || row.kind == CombineRow::kStrong,
                   "cards_combined type = %d failed", static_cast<int>(row.kind));
        in.Cells(kSpare, row.silver, row.star, row.chance_sums);
        // The file gives a separate chance for each star, and the sums replace them in place:
        // 5000, 3000, 2000 and then zeros become 5000, 8000, 10000 and 10000 from there on. The
        // last sum is therefore the total, which the next check compares with certainty.
        std::partial_sum(row.chance_sums.begin(), row.chance_sums.end(), row.chance_sums.begin(), Sum);
        in.Require(row.chance_sums.back() == kCertain, "cards_combined rand != 10000 failed");
        in.Group(row.materials, &Stack::id, &Stack::count);
        in.Cells(kSpare);
        in.Last(kSpare);
    });
}

const CombineRow* CDataCombinCard::GetData(int kind, int star) const {
    // Loading does not check that a pair of kind and star is unique; the search settles for the
    // first row that matches both.
    return FirstWhere([&](const CombineRow& row) { return row.kind == kind && row.star == star; });
}

bool CDataBreakCard::Load(RowReader& in) {
    return in.IntoList(rows_, [&](BreakThroughRow& row) {
        in.Cells(kSpareText, row.number, row.star, row.silver, kSpare);
        in.Last(row.inner_energy);
    });
}

const BreakThroughRow* CDataBreakCard::GetData(int number, int star) const {
    return FirstWhere([&](const BreakThroughRow& row) { return row.number == number && row.star == star; });
}

}  // namespace VQData
