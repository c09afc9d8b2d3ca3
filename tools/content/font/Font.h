#pragma once

#include "frame/Plan.h"

namespace content {

/// Copies the system's font into the assets.
void planFont(Plan& plan);

} // namespace content
