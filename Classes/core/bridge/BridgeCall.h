#pragma once

#include "platform/base/Bridge.h"

namespace game {

/// Calls a method of the app and gives its result; none, with a line in the log, when the app lacks it.
std::optional<int> callApp(const platform::BridgeMethod& method,
                           const std::vector<platform::BridgeArgument>& arguments = {});

} // namespace game
