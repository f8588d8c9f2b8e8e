// The tables of plain texts: the language, forbidden words and the parts of random names.
#pragma once

#include <optional>
#include <set>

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
    // Forgets one text, which then reads as missing.
    void ReleaseData(int id) { rows_.erase(id); }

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

    bool HasWordIn(std::string_view text) const;

private:
    bool Load(RowReader& in) override;
};

class CDataUserName : public Table {
public:
    // A role's name is measured in GBK, where a Chinese character has two bytes and a letter one.
    static constexpr size_t kMaxGbkBytes = 16;

    CDataUserName() : Table("names.csv") {}

    // A surname and a given name; nullopt when there is none to choose from.
    std::optional<std::string> RandName(bool female, VQLib::Random48& random = VQLib::Random()) const;
    void Release() override;

private:
    // Holds each part once.
    class Parts {
    public:
        void AddData(const std::string& part);
        void ClearData() { *this = {}; }
        int Count() const { return static_cast<int>(in_order_.size()); }
        const std::string& Pick(VQLib::Random48& random) const { return in_order_[random.Below(Count())]; }

    private:
        std::vector<std::string> in_order_;
        std::set<std::string> known_;
    };

    bool Load(RowReader& in) override;

    Parts surnames_;
    Parts male_names_;
    Parts female_names_;
};

}  // namespace VQData
