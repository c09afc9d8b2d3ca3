#pragma once

#include "frame/Job.h"
#include "tables/Rows.h"
#include "tables/TableWriter.h"

namespace content {

using RowNumbers = std::map<std::string, int, std::less<>>;

/// Writes a row as the `columns` of its table describe it, and answers the plain numbers that it wrote.
RowNumbers writeRow(Job& job, const Yaml& columns, const Row& row, TableWriter& out);

/// The numbers of the names that match, lowest first; `*`, `?` and `[...]` work as in a shell. No match is an error.
std::vector<int> numbersMatching(Job& job, std::string_view kind, const Yaml& pattern);

} // namespace content
