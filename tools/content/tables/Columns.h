#pragma once

#include "frame/Job.h"
#include "tables/Rows.h"
#include "tables/TableWriter.h"

namespace content {

/// Writes a row as the `columns` of its table describe it.
void writeRow(Job& job, const Yaml& columns, const Row& row, TableWriter& out);

} // namespace content
