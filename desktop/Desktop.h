#pragma once

#include "core/app/Launch.h"

#include <functional>

namespace desktop {

using ApplicationFactory = std::function<std::unique_ptr<platform::Application>(const game::Settings&)>;

/// The whole program: reads the options, opens the window and plays until the end. Answers the exit code.
int run(int argc, const char* const* argv, const ApplicationFactory& createApplication);

} // namespace desktop
