/*
 * Turns finished samples into the bytes of an Ogg or MP3 file.
 */
#pragma once

#include "sound/Synth.h"

#include <string>

namespace content::sound {

std::string toOgg(const Samples& mono);
std::string toMp3(const Samples& interleavedStereo);

} // namespace content::sound
