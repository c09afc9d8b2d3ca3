#pragma once

#include "frame/Job.h"

namespace content {

/// The first pass, in which each format declares its names and lists its jobs. It runs whenever any source has
/// changed, so it renders nothing.
class Plan {
public:
    using Work = std::function<void(Job&)>;
    struct Entry {
        std::string name;
        Work work;
    };

    Plan(Sources& sources, Names& names) : m_sources(sources), m_names(names) {}

    /// Every source under the folder, at any depth, whose name ends with the suffix; sorted.
    std::vector<std::string> files(std::string_view folder, std::string_view suffix) const;
    bool exists(const std::string& path) { return m_sources.find(path) != nullptr; }
    Yaml yaml(const std::string& path) { return m_sources.yaml(path); }

    /// For `pin` and `assign`. Look names up in jobs: other formats may not have declared theirs yet.
    Names& names() { return m_names; }

    /// Adds a job, named after its main source and unique within the format. The work may capture only what the name
    /// tells (a path, a key) and must read all else through its Job, or it would not run again after a change.
    void job(std::string name, Work work);
    /// Adds a job for each such file; `Job::name()` is the file's path. Files and folders whose name begins with
    /// "_" are shared parts and get none.
    void jobPerFile(std::string_view folder, std::string_view suffix, const Work& work);

    /// Runs one piece of the planning. Its error is noted and the planning goes on.
    bool attempt(const std::function<void()>& work);

    const std::vector<Entry>& jobs() const { return m_jobs; }
    const std::vector<std::string>& errors() const { return m_errors; }

private:
    Sources& m_sources;
    Names& m_names;
    std::vector<Entry> m_jobs;
    std::vector<std::string> m_errors;
};

/// Whether the file's name, or a folder's on its path, begins with "_".
bool isSharedPart(std::string_view path);

/// One kind of source. Formats.cpp lists them all.
struct Format {
    /// The folder under tools/content that holds its code.
    std::string name;
    std::function<void(Plan&)> plan;
    /// A fingerprint of that code: when it changes, the format's jobs run again.
    std::string identity;
};

} // namespace content
