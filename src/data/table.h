// What every table is: read-only rows from one file, held in a map, in a list or alone. A table class adds the order
// of its columns (`Load`) and its own lookups. A row that is not there is null. Every text is UTF-8.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/csv_reader.h"

namespace VQData {

using VQLib::FetchFunction;
class RowReader;

// Chances and weights in the tables count in parts of this.
inline constexpr int kCertain = 10000;
inline constexpr int kMaxStar = 6;
inline constexpr int kSectCount = 5;

class Table {
public:
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;
    virtual ~Table() = default;

    // Adds the rows of the table's file in `directory`. After a failure the rows read so far are still held.
    virtual bool Init(const std::string& directory, const FetchFunction& fetch);
    virtual void Release() = 0;
    const char* FileName() const { return file_name_; }
    // A row that cannot be read ends a table without failing it. This is the line at which the last `Init` stopped,
    // or 0 when it took the whole file.
    int UnreadLine() const { return unread_line_; }

protected:
    explicit Table(const char* file_name) : file_name_(file_name) {}

private:
    virtual bool Load(RowReader& in) = 0;

    const char* file_name_;
    int unread_line_ = 0;
};

// Rows by key. `GetData()` gives them all, in ascending order of key.
template <class Row, class Key = int>
class MapTable : public Table {
public:
    using _DATA = Row;

    const Row* GetData(const Key& key) const {
        const auto found = rows_.find(key);
        return found == rows_.end() ? nullptr : &found->second;
    }
    const std::map<Key, Row>& GetData() const { return rows_; }
    int GetSize() const { return static_cast<int>(rows_.size()); }
    void Release() override { rows_.clear(); }

protected:
    using Table::Table;

    template <class Predicate>
    const Row* FirstWhere(Predicate matches) const {
        for (const auto& [key, row] : rows_) {
            if (matches(row)) return &row;
        }
        return nullptr;
    }

    template <class Predicate>
    std::vector<const Row*> RowsWhere(Predicate matches) const {
        std::vector<const Row*> found;
        for (const auto& [key, row] : rows_) {
            if (matches(row)) found.push_back(&row);
        }
        return found;
    }

    template <class Predicate>
    std::vector<Key> KeysWhere(Predicate matches) const {
        std::vector<Key> found;
        for (const auto& [key, row] : rows_) {
            if (matches(row)) found.push_back(key);
        }
        return found;
    }

    std::vector<Key> Keys() const {
        return KeysWhere([](const Row&) { return true; });
    }

    std::map<Key, Row> rows_;
};

// Rows in the order of the file.
template <class Row>
class ListTable : public Table {
public:
    using _DATA = Row;

    const std::vector<Row>& Rows() const { return rows_; }
    int GetSize() const { return static_cast<int>(rows_.size()); }
    void Release() override { rows_.clear(); }

protected:
    using Table::Table;

    const Row* At(int64_t position) const { return position >= 0 && position < GetSize() ? &rows_[position] : nullptr; }
    // Counts from 1.
    const Row* Numbered(int number) const { return At(int64_t{number} - 1); }

    template <class Predicate>
    const Row* FirstWhere(Predicate matches) const {
        for (const Row& row : rows_) {
            if (matches(row)) return &row;
        }
        return nullptr;
    }

    std::vector<Row> rows_;
};

// A file of settings: one row.
template <class Row>
class SingleRowTable : public Table {
public:
    using _DATA = Row;

    const Row& GetData() const { return row_; }
    void Release() override { row_ = {}; }

protected:
    using Table::Table;

    Row row_;
};

}  // namespace VQData
