#pragma once

#include "core/Engine.h"

#include <vector>

namespace game {

/// The base of every table row. Both factories give a record that lives until the frame ends unless something owns it.
template <class Derived>
class Record : public Ref {
public:
    static Derived* create() { return makeParked<Derived>(); }
    /// Copies every field, what the player has done with it included.
    Derived* clone() const { return makeParked<Derived>(static_cast<const Derived&>(*this)); }

protected:
    Record() = default;
    Record(const Record&) : Ref() {}
};

/// Rows are addressed by their number in the file, from 0.
template <class Row>
using Table = std::vector<RefPtr<Row>>;

/// Null when the table has no such row.
template <class Row>
Row* rowAt(const Table<Row>& table, int row)
{
    return row >= 0 && row < std::ssize(table) ? table[row].get() : nullptr;
}

/// A copy of every row, for an owner that keeps the player's progress in them.
template <class Row>
Table<Row> cloneRows(const Table<Row>& table)
{
    Table<Row> copies;
    for (const RefPtr<Row>& row : table)
        copies.emplace_back(row->clone());
    return copies;
}

} // namespace game
