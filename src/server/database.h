// A thin owner of one SQLite file. Values reach a statement only as bound parameters. Every failure throws.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

class Database {
public:
    using Value = std::variant<std::int64_t, std::string_view>;
    using Row = std::vector<std::string>;

    // Opens or makes the file, readable by its owner only, and keeps every other process out of it.
    explicit Database(const std::filesystem::path& file);

    // Runs one statement and returns its rows, each column as text.
    std::vector<Row> Query(std::string_view sql, std::initializer_list<Value> values = {});
    // Runs `work` as one transaction, which is undone when it throws.
    void Atomically(const std::function<void()>& work);

private:
    struct Closer {
        void operator()(sqlite3* handle) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* Prepared(std::string_view sql);
    [[noreturn]] void Fail() const;

    std::filesystem::path file_;
    std::unique_ptr<sqlite3, Closer> handle_;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Closer>, std::less<>> statements_;
};

}  // namespace server
