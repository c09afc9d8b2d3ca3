#pragma once

#include "frame/Plan.h"

namespace content {

/// particles/**.yaml and the textures that they share.
void planParticles(Plan& plan);

} // namespace content
