#include "data/text_tables.h"

#include <unordered_set>

#include "data/row_reader.h"

namespace VQData {
namespace {

// Fills one list of name parts, each part once.
class NameList {
public:
    explicit NameList(std::vector<std::string>& parts) : parts_(parts), known_(parts.begin(), parts.end()) {}

    void AddData(const std::string& part) {
        if (part == "0" || part.empty()) return;
        if (known_.insert(part).second) {
            parts_.push_back(part);
        } else {
            G_LOGERROR("names = %s exist", part.c_str());
        }
    }

private:
    std::vector<std::string>& parts_;
    std::unordered_set<std::string> known_;
};

}  // namespace

bool CDataLanguage::Load(RowReader& in) {
    return in.IntoMap(rows_, &LanguageRow::id, [&](LanguageRow& row) {
        in.Cells(row.id, row.text);
        in.Last(row.gloss);
    });
}

const LanguageRow& CDataLanguage::GetData(int id) const {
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

bool CDataUserName::Load(RowReader& in) {
    struct Row {
        std::string surname, male_name, female_name;
    };
    NameList surnames(surnames_), male_names(male_names_), female_names(female_names_);
    in.ForEachRow<Row>(
        [&](Row& row) {
            in.Cells(row.surname, row.male_name);
            in.Last(row.female_name);
        },
        [&](const Row& row) {
            surnames.AddData(row.surname);
            male_names.AddData(row.male_name);
            female_names.AddData(row.female_name);
        });
    G_LOGERROR("xing = %d", static_cast<int>(surnames_.size()));
    G_LOGERROR("man = %d", static_cast<int>(male_names_.size()));
    G_LOGERROR("women = %d", static_cast<int>(female_names_.size()));
    return true;
}

std::optional<std::string> CDataUserName::RandName(bool female, VQLib::Random48& random) const {
    const auto& given_names = female ? female_names_ : male_names_;
    if (surnames_.empty() || given_names.empty()) return std::nullopt;
    const std::string& surname = surnames_[random.Below(static_cast<int>(surnames_.size()))];
    return surname + given_names[random.Below(static_cast<int>(given_names.size()))];
}

void CDataUserName::Release() {
    surnames_.clear();
    male_names_.clear();
    female_names_.clear();
}

}  // namespace VQData
