#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace server {

using Value = std::variant<std::int64_t, std::string>;

/// A result row, by column name. NULL reads as 0.
struct Row {
    std::int64_t number(const std::string& column) const { return std::get<std::int64_t>(columns.at(column)); }
    const std::string& text(const std::string& column) const { return std::get<std::string>(columns.at(column)); }

    std::map<std::string, Value> columns;
};
using Rows = std::vector<Row>;

/// An SQLite file. Values reach it only as bound parameters. Every failure throws `std::runtime_error`.
class Database {
public:
    using Parameters = std::initializer_list<Value>;

    explicit Database(const std::string& file);

    Rows query(const char* sql, Parameters parameters = {});
    /// For a query of one column: its first value, or 0 when there is none.
    std::int64_t number(const char* sql, Parameters parameters = {});
    /// Gives the number of rows that it changed.
    int change(const char* sql, Parameters parameters = {});
    /// Several statements.
    void script(const char* sql);

    /// Undoes everything since its birth, unless it is committed.
    class Transaction {
    public:
        explicit Transaction(Database& database) : m_database(database) { database.script("BEGIN IMMEDIATE"); }
        Transaction(const Transaction&) = delete;
        ~Transaction();
        void commit() { m_database.script("COMMIT"); }

    private:
        Database& m_database;
    };

private:
    void check(int code) const;

    std::string m_file;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_handle;
};

} // namespace server
