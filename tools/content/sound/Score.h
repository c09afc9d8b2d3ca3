#pragma once

#include "frame/Job.h"
#include "sound/Synth.h"

namespace content::sound {

/// Interleaved stereo that loops without a seam.
Samples renderScore(Job& job, const Yaml& score);

} // namespace content::sound
