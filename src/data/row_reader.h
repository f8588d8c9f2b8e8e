// The one load pattern of the tables. A table lists the cells of a row, from the second column on:
//
//     return in.IntoMap(rows_, &ShardPriceRow::star, [&](ShardPriceRow& row) {
//         in.Cells(row.star);
//         in.Last(row.shards);
//     });
//
// The first row with a cell that cannot be read ends the table and is thrown away; the end of the file ends it the
// same way. A row that fails a `Require` fails the load. Only the tables' own .cpp files include this header.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/csv_reader.h"
#include "lib/log.h"

namespace VQData {

// Columns that the format has and the game has no use for.
template <class Cell>
struct Spare {
    int count = 1;
    constexpr Spare operator*(int times) const { return {count * times}; }
};
inline constexpr Spare<int> kSpare;
inline constexpr Spare<float> kSpareFloat;
inline constexpr Spare<std::string> kSpareText;

class RowReader {
public:
    // `tag` names the table in the log.
    RowReader(VQLib::CCSVReader& cells, std::string_view tag) : cells_(cells) { SetTag(tag); }

    void SetTag(std::string_view tag) {
        tag_ = tag;
        count_label_ = tag_ + " = ";
    }
    void SetCountLabel(std::string_view label) { count_label_ = label; }

    // Cells that a comma follows.
    template <class... Fields>
    void Cells(Fields&&... fields) {
        (Read(fields, kComma), ...);
    }

    // The cell that the line's end follows.
    template <class Field>
    void Last(Field&& field) {
        Read(field, kLineEnd);
    }

    // Cells of which one that cannot be read ends only these: the row goes on from where that read stopped.
    template <class ReadCells>
    void Optional(ReadCells read_cells) {
        if (!IsReadable()) return;
        read_cells();
        readable_ = true;
    }

    // An `Optional` run of cells: one for each element, or the named fields of each element.
    template <class Elements, class... Fields>
    void Group(Elements& elements, Fields... fields) {
        ReadGroup(elements, kComma, fields...);
    }

    template <class Elements, class... Fields>
    void LastGroup(Elements& elements, Fields... fields) {
        ReadGroup(elements, kLineEnd, fields...);
    }

    // Fails the load with this message, unless the row has ended the table already.
    template <class... Args>
    void Require(bool holds, const char* format, Args... args) {
        if (holds || !IsReadable()) return;
        G_LOGERROR(format, args...);
        refused_ = true;
    }

    // Whether every cell of the row so far was read and accepted.
    bool IsReadable() const { return readable_ && !refused_; }

    // Reads the first column, which only numbers the lines.
    void BeginRow() {
        row_start_ = cells_.Position();
        Cells(kSpare);
    }

    // The first line that gave no row, or 0 when none is left.
    int UnreadLine() const { return cells_.LineOfCellAfter(IsReadable() ? cells_.Position() : row_start_); }

    // Hands each complete row to `keep`. False when a row was refused.
    template <class Row, class ReadRow, class Keep>
    bool ForEachRow(ReadRow read_row, Keep keep) {
        while (IsReadable()) {
            Row row{};
            BeginRow();
            read_row(row);
            if (IsReadable()) keep(std::move(row));
        }
        return !refused_;
    }

    // A key that comes twice fails the load.
    template <class Row, class ReadRow>
    bool IntoMap(std::map<int, Row>& rows, int Row::*key, ReadRow read_row) {
        const auto keep = [&](Row&& row) {
            const int id = row.*key;
            const size_t held = rows.size();
            rows.try_emplace(rows.end(), id, std::move(row));
            Require(rows.size() > held, "%s = error, id = %d", tag_.c_str(), id);
        };
        return ForEachRow<Row>(read_row, keep) && Finish(rows.size());
    }

    // Of two rows with one key the later stays.
    template <class Row, class ReadRow>
    bool IntoMapReplacing(std::map<int, Row>& rows, int Row::*key, ReadRow read_row) {
        const auto keep = [&](Row&& row) { rows[row.*key] = row; };
        return ForEachRow<Row>(read_row, keep) && Finish(rows.size());
    }

    template <class Row, class ReadRow>
    bool IntoList(std::vector<Row>& rows, ReadRow read_row) {
        const auto keep = [&](Row&& row) { rows.push_back(std::move(row)); };
        return ForEachRow<Row>(read_row, keep) && Finish(rows.size());
    }

    // A file without a row fails the load.
    template <class Row, class ReadRow>
    bool IntoFilledList(std::vector<Row>& rows, ReadRow read_row) {
        return IntoList(rows, read_row) && !rows.empty();
    }

    // Logs the number of rows held. Always true, to end a load with.
    bool Finish(size_t row_count) const;

private:
    using Separator = VQLib::CCSVReader::Separator;
    static constexpr Separator kComma = VQLib::CCSVReader::kComma;
    static constexpr Separator kLineEnd = VQLib::CCSVReader::kLineEnd;

    void Read(int& field, Separator separator);
    void Read(bool& field, Separator separator);
    void Read(float& field, Separator separator);
    void Read(std::string& field, Separator separator);
    void Read(VQLib::TimeOfDay& field, Separator separator);

    template <class Enum>
        requires std::is_enum_v<Enum>
    void Read(Enum& field, Separator separator) {
        int number = 0;
        Read(number, separator);
        field = Enum{number};
    }

    template <class Cell>
    void Read(Spare<Cell> spare, Separator separator) {
        Cell unused{};
        for (int left = spare.count; left > 0; --left) Read(unused, left == 1 ? separator : kComma);
    }

    template <class Element, size_t kCount>
    void Read(std::array<Element, kCount>& fields, Separator separator) {
        for (Element& field : fields) Read(field, &field == &fields.back() ? separator : kComma);
    }

    template <class Elements, class... Fields>
    void ReadGroup(Elements& elements, Separator separator, Fields... fields) {
        Optional([&] {
            if constexpr (sizeof...(fields) == 0) {
                Read(elements, separator);
            } else {
                size_t left = elements.size() * sizeof...(fields);
                for (auto& element : elements) (Read(element.*fields, --left == 0 ? separator : kComma), ...);
            }
        });
    }

    VQLib::CCSVReader& cells_;
    std::string tag_;
    std::string count_label_;
    size_t row_start_ = 0;
    bool readable_ = true;
    bool refused_ = false;
};

}  // namespace VQData
