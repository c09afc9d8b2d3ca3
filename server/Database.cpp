/*
 * Wraps one SQLite connection: a statement is prepared, bound, run to its end and finalized within
 * a single call, and its rows come back as copies. Both number and change go through query, while
 * script hands its text to sqlite3_exec. SQLite's result codes pass through check, which turns a
 * failure into an exception. A transaction that is still open when its guard is destroyed is
 * rolled back.
 */
#include "server/Database.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <stdexcept>

namespace server {
namespace {

/// How long to wait while the operator's shell holds the file.
constexpr int kBusyMilliseconds = 2000;

Row readRow(sqlite3_stmt* statement)
{
    Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        // If two columns share a name, the later one wins. The text is copied, since SQLite's
        // pointer is good only until the next step.
        Value& value = row.columns[sqlite3_column_name(statement, column)];
        if (sqlite3_column_type(statement, column) == SQLITE_TEXT)
            value = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        else
            value = static_cast<std::int64_t>(sqlite3_column_int64(statement, column));
    }
    return row;
}

} // namespace

Database::Database(const std::string& file) : m_file(file), m_handle(nullptr, sqlite3_close)
{
    sqlite3* handle = nullptr;
    const int code = sqlite3_open(file.c_str(), &handle);
    // SQLite usually gives a handle even when opening fails. Owning it before the check lets the
    // error message be read from it and the handle be closed.
    m_handle.reset(handle);
    check(code);
    sqlite3_busy_timeout(handle, kBusyMilliseconds);
}

Rows Database::query(const char* sql, Parameters parameters)
{
    sqlite3_stmt* statement = nullptr;
    // Prepares just the first statement of the text; use script for several.
    check(sqlite3_prepare_v2(m_handle.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
    for (int index = 1; const Value& value : parameters) {
        // SQLITE_STATIC makes SQLite keep the pointer without a copy. The parameters outlive the
        // statement, which is finalized when this function ends. Indexes count from 1.
        if (const auto* text = std::get_if<std::string>(&value))
            check(sqlite3_bind_text(statement, index++, text->data(), static_cast<int>(text->size()), SQLITE_STATIC));
        else
            check(sqlite3_bind_int64(statement, index++, std::get<std::int64_t>(value)));
    }

    Rows rows;
    int code = sqlite3_step(statement);
    for (; code == SQLITE_ROW; code = sqlite3_step(statement))
        rows.push_back(readRow(statement));
    // The loop also ends on an error, and this check then throws instead of returning half a
    // result.
    check(code);
    return rows;
}

std::int64_t Database::number(const char* sql, Parameters parameters)
{
    const Rows rows = query(sql, parameters);
    // A text value throws here, because the variant must hold an integer.
    return rows.empty() ? 0 : std::get<std::int64_t>(rows.front().columns.begin()->second);
}

int Database::change(const char* sql, Parameters parameters)
{
    query(sql, parameters);
    // Must follow the statement at once: SQLite keeps the count of the latest INSERT, UPDATE or
    // DELETE on the connection.
    return sqlite3_changes(m_handle.get());
}

void Database::script(const char* sql)
{
    check(sqlite3_exec(m_handle.get(), sql, nullptr, nullptr, nullptr));
}

void Database::check(int code) const
{
    if (code != SQLITE_OK && code != SQLITE_DONE)
        throw std::runtime_error(fmt::format("{}: {}", m_file, sqlite3_errmsg(m_handle.get())));
}

// Autocommit is off only inside a transaction, so nothing happens after a successful commit, while
// a failed one that left it open is undone. sqlite3_exec is called directly because script can
// throw, which in a destructor would end the program.
Database::Transaction::~Transaction()
{
    if (!sqlite3_get_autocommit(m_database.m_handle.get()))
        sqlite3_exec(m_database.m_handle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

} // namespace server
