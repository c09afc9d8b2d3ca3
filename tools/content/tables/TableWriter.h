#pragma once

#include "frame/ByteWriter.h"

namespace content {

/// Writes a data table, field by field: `table.row("town").text(name).number(music)`. See docs/tables.md.
class TableWriter {
public:
    /// One group of a list field.
    struct Entry {
        int kind = 0;
        int id = 0;
        int count = 1;
    };

    /// Begins a row. The game skips the label.
    TableWriter& row(std::string_view label = {});
    TableWriter& raw(int value);
    /// Stored times 100. Flags and durations in seconds are numbers too.
    TableWriter& number(int value);
    TableWriter& decimal(double value);
    TableWriter& text(std::string_view utf8);
    TableWriter& text(const Yaml& text);
    TableWriter& list(std::span<const Entry> entries);

    std::string bytes() const;

private:
    ByteWriter m_rows;
    int m_rowCount = 0;
};

/// Writes an XML dictionary. A value of several fields has commas between them.
class DictionaryWriter {
public:
    /// A key that is added twice is an error, and so is a blank value, which the game would not see.
    DictionaryWriter& add(const std::string& key, std::string_view value);
    /// A field that holds a comma is an error.
    DictionaryWriter& addFields(const std::string& key, std::span<const std::string> fields);

    std::string bytes() const;

private:
    std::map<std::string, std::string> m_entries;
};

} // namespace content
