#pragma once

#include "platform/base/Audio.h"

#include <memory>

namespace platform {

/// The machine's sound output. On failure none, and `error` says why.
std::unique_ptr<AudioDevice> openMixer(std::string& error);

} // namespace platform
