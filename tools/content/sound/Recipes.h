#pragma once

#include "frame/Job.h"
#include "sound/Notes.h"
#include "sound/Synth.h"

namespace content::sound {

/// How a recipe is played.
struct Touch {
    /// For layers without a pitch or a length of their own.
    int key = kDefaultKey;
    double length = 0.25;
    /// Factors on every frequency and on every time.
    double tuning = 1;
    double slowness = 1;
    uint32_t seed = 1;
    int depth = 0;
};

/// Renders a list of layers, each a voice or another recipe played.
Samples renderLayers(Job& job, const Yaml& layers, const Touch& touch);
/// The layers of the named instrument.
Yaml instrument(Job& job, const Yaml& name);

/// Applies `[seconds, feedback]`, if it is there.
void applyEcho(Samples& samples, const Yaml& echo, double secondsPerUnit = 1);

} // namespace content::sound
