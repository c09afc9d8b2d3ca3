/*
 * Lists the content formats, each with its first pass and identity.
 */
#pragma once

#include "frame/Plan.h"

namespace content {

std::vector<Format> allFormats();

} // namespace content
