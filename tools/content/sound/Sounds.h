#pragma once

#include "frame/Plan.h"

namespace content {

/// The effects of sound/effects.yaml, which declares the names of kind "sound", and the scores of sound/music.
void planSounds(Plan& plan);

} // namespace content
