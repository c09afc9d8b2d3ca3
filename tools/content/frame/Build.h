#pragma once

#include "frame/Plan.h"

namespace content {

struct BuildOptions {
    std::filesystem::path sources;
    std::filesystem::path assets;
    /// 0 means one for each processor.
    int threads = 0;
    /// If not empty, only jobs whose "format:name" contains this run; nothing is removed and references go unchecked.
    std::string only;
};

struct BuildResult {
    std::vector<std::string> errors;
    /// The "format:name" of the jobs that were not up to date.
    std::vector<std::string> ran;
};

/// Brings the asset folder up to date. What it remembers between runs is in the file "<assets>.jobs".
BuildResult build(const BuildOptions& options, const std::vector<Format>& formats);

} // namespace content
