#pragma once

#include "core/app/Launch.h"

#include <optional>

namespace desktop {

struct Options {
    game::Settings settings;
    std::string assetFolder;
    /// Empty when none was given and the user has no home.
    std::string saveFolder;
    bool fullscreen = false;
    bool verbose = false;
};

/// An exit code when the program is done already.
std::optional<int> parseOptions(int argc, const char* const* argv, Options& options);

} // namespace desktop
