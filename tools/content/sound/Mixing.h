#pragma once

#include "sound/Synth.h"

namespace content::sound {

double fromDecibels(double decibels);

/// Adds `source` to `target` from the given time on, and lengthens `target` if need be.
void mixInto(Samples& target, const Samples& source, double atSeconds, double gain);

/// Adds ever quieter and duller repeats.
void addEcho(Samples& samples, double delaySeconds, double feedback);
/// What a room returns, without the direct sound. Two variants make a stereo pair.
Samples reverberation(const Samples& samples, double decaySeconds, int variant);

/// Lays all that rings on after `length` over the beginning, as it sounds when the piece repeats.
void foldIntoLoop(Samples& samples, size_t length);
/// Removes the offset and the rumble that no loudspeaker plays.
void removeRumble(Samples& samples);
/// Cuts the inaudible tail, and fades the new end.
void trimSilence(Samples& samples);

/// The root mean square of the loudest stretch of that many samples.
double loudness(const Samples& samples, size_t window);
/// Amplifies, and rounds off the peaks so that they leave the encoder room below full scale.
void amplifyAndLimit(Samples& samples, double gain);
Samples interleave(const Samples& left, const Samples& right);

} // namespace content::sound
