/*
 * Loads texts, forbidden words and name parts from the rows of a `RowReader`, and answers from
 * what is held: a text by its id, a search for a forbidden word, a random name.
 */
#include "data/text_tables.h"

#include "data/row_reader.h"

namespace VQData {

bool CDataLanguage::Load(RowReader& in) {
    return in.IntoMap(rows_, &LanguageRow::id, [&](LanguageRow& row) {
        in.Cells(row.id, row.text);
        in.Last(row.gloss);
    });
}

const LanguageRow& CDataLanguage::GetData(int id) const {
    // The fallback row keeps its own id, so the number asked for shows only in its text.
    if (const LanguageRow* row = MapTable::GetData(id)) return *row;
    missing_.text = fmt::format("can not found string !!!,{}", id);
    return missing_;
}

bool CDataSenstivity::Load(RowReader& in) {
    in.SetTag("Senstivity");
    return in.IntoMap(rows_, &SensitiveWordRow::id, [&](SensitiveWordRow& row) {
        in.Cells(row.id);
        in.Last(row.word);
    });
}

bool CDataSenstivity::HasWordIn(std::string_view text) const {
    // An empty word is found at position 0 of whatever is searched, so one blank cell would forbid
    // every text.
    return FirstWhere(
        [text](const SensitiveWordRow& row) { return !row.word.empty() && text.find(row.word) != text.npos; });
}

void CDataUserName::Parts::AddData(const std::string& part) {
    // A row has a cell for each of the three lists, so `0` or a blank lets one list be shorter
    // than the others.
    if (part == "0" || part.empty()) return;
    if (known_.insert(part).second) {
        in_order_.push_back(part);
    } else {
        G_LOGERROR("names = %s exist", part.c_str());
    }
}

bool CDataUserName::Load(RowReader& in) {
    struct Row {
        std::string surname, male_name, female_name;
    };
    in.ForEachRow<Row>(
        [&](Row& row) {
            in.Cells(row.surname, row.male_name);
            in.Last(row.female_name);
        },
        [&](const Row& row) {
            surnames_.AddData(row.surname);
            male_names_.AddData(row.male_name);
            female_names_.AddData(row.female_name);
        });
    G_LOGERROR("xing = %d", surnames_.Count());
    G_LOGERROR("man = %d", male_names_.Count());
    G_LOGERROR("women = %d", female_names_.Count());
    return true;
}

std::optional<std::string> CDataUserName::RandName(bool female, VQLib::Random48& random) const {
    const Parts& given_names = female ? female_names_ : male_names_;
    if (surnames_.Count() == 0 || given_names.Count() == 0) return std::nullopt;
    // Drawn in its own statement because the operands of `+` have no fixed order of evaluation,
    // and the same seed should give the same name.
    const std::string& surname = surnames_.Pick(random);
    return surname + given_names.Pick(random);
}

void CDataUserName::Release() {
    surnames_.ClearData();
    male_names_.ClearData();
    female_names_.ClearData();
}

}  // namespace VQData
