#pragma once

#include "frame/Plan.h"

namespace content {

/// The data tables of content/tables, the XML dictionaries of content/dictionaries, and content/config.yaml.
void planTables(Plan& plan);

} // namespace content
