#pragma once

#include <fmt/core.h>

#include <optional>
#include <string>

namespace platform {

namespace detail {
void recordFailure(std::string message);
}

/// Declares that the game cannot go on, as when an asset is missing or cut short; the message names the file.
/// It returns, so the caller must unwind by itself. The host runs no further frame, shows the first message
/// as one line and exits with an error.
template <class... Args>
void fail(fmt::format_string<Args...> format, Args&&... args)
{
    detail::recordFailure(fmt::vformat(format, fmt::make_format_args(args...)));
}

/// The first message given to `fail`, if any.
const std::optional<std::string>& failure();
void clearFailure();

} // namespace platform
