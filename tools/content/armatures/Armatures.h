#pragma once

#include "frame/Plan.h"

namespace content {

/// Compiles content/armatures/PATH/NAME.yaml to "armatures/PATH/NAME/NAME.ExportJson" and its texture.
void planArmatures(Plan& plan);

} // namespace content
