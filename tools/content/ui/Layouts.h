#pragma once

#include "frame/Plan.h"

namespace content {

/// Each NAME.yaml under ui/layouts becomes "cui/NAME.ExportJson". The language is in docs/layouts.md.
void planLayouts(Plan& plan);

} // namespace content
