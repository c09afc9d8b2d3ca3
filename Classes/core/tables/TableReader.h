#pragma once

#include "core/io/DataInputStream.h"
#include "core/tables/Prize.h"

#include <span>

namespace game {

/// Reads the fields of a data table's row, by kind. docs/tables.md describes the format.
class RowReader {
public:
    RowReader(DataInputStream& stream, int index) : m_stream(stream), m_index(index) {}

    /// The row's number, from 0.
    int index() const { return m_index; }

    /// An int as it is stored.
    int raw() { return m_stream.readInt(); }
    /// A whole number, stored times 100.
    int number() { return raw() / kScale; }
    void numbers(std::span<int> values);
    /// A number with two decimals.
    float decimal() { return static_cast<float>(raw() / double{kScale}); }
    bool flag() { return number() == 1; }
    /// Whole seconds, as ticks.
    int ticks() { return number() * kTicksPerSecond; }
    GbkText text() { return m_stream.readAString(); }

    // A list is a text of numbers in groups of three: kind, id, count.
    std::vector<Prize> countedPrizes();
    /// One of each, whatever the counts say.
    std::vector<Prize> prizes();
    std::vector<int> ids();

private:
    static constexpr int kScale = 100;

    DataInputStream& m_stream;
    int m_index;
};

/// Calls `readRow` for each row of a table file, behind the row's label. False, and reported, when the file is bad.
[[nodiscard]] bool readTable(std::string_view name, const std::function<void(RowReader&)>& readRow);

} // namespace game
