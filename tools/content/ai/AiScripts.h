#pragma once

// The bosses' AI scripts (docs/bosses.md).

#include "frame/Plan.h"

namespace content {

void planAiScripts(Plan& plan);

} // namespace content
