/*
 * Runs SQL on one SQLite file through statements that are prepared once and kept by their text.
 * Query binds the values, steps through the rows and copies them out as strings, then resets the
 * statement for its next use. A status that is not expected ends in Fail, which throws with
 * SQLite's own message.
 */
#include "server/database.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

namespace server {
namespace {

int Bind(sqlite3_stmt* statement, int index, std::int64_t number) {
    return sqlite3_bind_int64(statement, index, number);
}

int Bind(sqlite3_stmt* statement, int index, std::string_view text) {
    // A null pointer would be bound as NULL, so an empty view is given a real empty text.
    // SQLITE_STATIC makes no copy: the text must live until the statement has run.
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

Database::Row ReadRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        // A NULL column comes back as an empty string. The text is asked for before its size,
        // since the conversion to text can change the size.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        row.emplace_back(text ? text : "", sqlite3_column_bytes(statement, column));
    }
    return row;
}

}  // namespace

Database::Database(const std::filesystem::path& file) : file_(file) {
    // SQLite would make the file readable by all; its journal takes the file's permissions.
    if (const int made = open(file.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR); made >= 0) {
        close(made);
    }
    sqlite3* handle = nullptr;
    const int status = sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr);
    // SQLite hands out a handle even when opening fails. It is taken over before the check, so
    // that Fail can read the error and the handle gets closed.
    handle_.reset(handle);
    if (status != SQLITE_OK) Fail();
    Query("PRAGMA locking_mode = EXCLUSIVE");
    Query("PRAGMA journal_mode = WAL");
    Query("PRAGMA synchronous = NORMAL");
}

std::vector<Database::Row> Database::Query(std::string_view sql, std::initializer_list<Value> values) {
    sqlite3_stmt* statement = Prepared(sql);
    // The reset also happens when a step throws, but it keeps old bindings. Callers must therefore
    // pass a value for each parameter.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> reset_at_end(statement, sqlite3_reset);
    int index = 0;
    for (const Value& value : values) {
        if (std::visit([&](auto plain) { return Bind(statement, ++index, plain); }, value) != SQLITE_OK) Fail();
    }
    std::vector<Row> rows;
    for (int status = 0; (status = sqlite3_step(statement)) != SQLITE_DONE;) {
        if (status != SQLITE_ROW) Fail();
        rows.push_back(ReadRow(statement));
    }
    return rows;
}

void Database::Atomically(const std::function<void()>& work) {
    // Calls do not nest: a second BEGIN fails and throws before the try block, leaving the outer
    // transaction to its own handler.
    Query("BEGIN");
    try {
        work();
        Query("COMMIT");
    } catch (...) {
        // Some failures have ended the transaction already.
        if (!sqlite3_get_autocommit(handle_.get())) Query("ROLLBACK");
        throw;
    }
}

sqlite3_stmt* Database::Prepared(std::string_view sql) {
    if (const auto known = statements_.find(sql); known != statements_.end()) return known->second.get();
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(handle_.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK)
        Fail();
    statements_[std::string(sql)].reset(statement);
    return statement;
}

void Database::Fail() const {
    throw std::runtime_error(fmt::format("{}: {}", file_.string(), sqlite3_errmsg(handle_.get())));
}

// SQLite refuses to close while statements are open. statements_ is declared after handle_ and so
// is destroyed first.
void Database::Closer::operator()(sqlite3* handle) const {
    sqlite3_close(handle);
}

void Database::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

}  // namespace server
