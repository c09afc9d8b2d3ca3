/*
 * Logs each failure but keeps only the first message until `clearFailure`, so that later ones
 * cannot replace it.
 */
#include "platform/base/Failure.h"

#include "platform/base/Log.h"

namespace platform {
namespace {

std::optional<std::string> g_failure;

} // namespace

void detail::recordFailure(std::string message)
{
    logError("{}", message);
    if (!g_failure)
        g_failure = std::move(message);
}

const std::optional<std::string>& failure()
{
    return g_failure;
}

void clearFailure()
{
    g_failure.reset();
}

} // namespace platform
