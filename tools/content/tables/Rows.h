#pragma once

#include "frame/Yaml.h"

namespace content {

/// One row of a table, with its `{{row}}` and `{{n}}` filled in.
struct Row {
    int index = 0;
    /// Its place in the range that made it, from 1.
    int n = 1;
    /// Absent in a row that has no name.
    Yaml id;
    /// By column. Absent in a row that the source leaves out, which is all defaults.
    Yaml values;
};

/// Every row of a table's source, in the order of their numbers and without gaps.
std::vector<Row> expandRows(const Yaml& table);

} // namespace content
