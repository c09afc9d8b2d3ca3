#pragma once

#include "platform/base/Http.h"

#include <memory>

namespace platform {

/// Real HTTP, with all requests side by side on one thread of its own. Destroying it abandons them at once.
std::unique_ptr<HttpTransport> createCurlTransport();

} // namespace platform
