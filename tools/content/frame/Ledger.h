#pragma once

#include "frame/Job.h"

namespace content {

/// What one run leaves for the next.
struct Ledger {
    struct Entry {
        std::string identity;
        JobRecord record;
    };

    /// A digest of all sources and all code, if the run was complete and clean.
    std::string cleanState;
    /// The jobs that succeeded, by "format:name".
    std::map<std::string, Entry> jobs;

    /// A missing or damaged file gives an empty ledger, and so a full build.
    static Ledger load(const std::filesystem::path& file);
    void save(const std::filesystem::path& file) const;
};

} // namespace content
