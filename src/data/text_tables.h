// The tables of plain texts: the language, forbidden words and the parts of random names.
#pragma once

#include <optional>

#include "data/table.h"
#include "lib/random.h"

namespace VQData {

struct LanguageRow {
    int id = 0;
    std::string text;
    std::string gloss;  // In English, for whoever maintains the table.
};

class CDataLanguage : public MapTable<LanguageRow> {
public:
    CDataLanguage() : MapTable("language.csv") {}

    // A number without a row gives a row whose text says so; the next such miss overwrites that text.
    const LanguageRow& GetData(int id) const;
    const std::map<int, LanguageRow>& GetData() const { return rows_; }

private:
    bool Load(RowReader& in) override;

    static constexpr int kMissingId = 1111111111;
    mutable LanguageRow missing_{kMissingId, {}, {}};
};

struct SensitiveWordRow {
    int id = 0;
    std::string word;
};

// Words that names and messages typed by a player may not contain.
class CDataSenstivity : public MapTable<SensitiveWordRow> {
public:
    CDataSenstivity() : MapTable("senstivity.csv") {}

private:
    bool Load(RowReader& in) override;
};

class CDataUserName : public Table {
public:
    CDataUserName() : Table("names.csv") {}

    // A surname and a given name; nullopt when there is none to choose from.
    std::optional<std::string> RandName(bool female, VQLib::Random48& random = VQLib::Random()) const;
    void Release() override;

private:
    bool Load(RowReader& in) override;

    std::vector<std::string> surnames_;
    std::vector<std::string> male_names_;
    std::vector<std::string> female_names_;
};

}  // namespace VQData
