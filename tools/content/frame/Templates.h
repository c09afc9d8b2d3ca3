#pragma once

#include "frame/Job.h"

namespace content {

/// Reads a YAML file and lays it over the file that its `like` names, which may have a `like` of its own.
/// The `like` key is gone from the result, and every value still knows the file that it came from.
Yaml readWithTemplate(Job& job, const std::string& path);

} // namespace content
