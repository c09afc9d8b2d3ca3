#pragma once

#include "frame/Names.h"
#include "frame/Sources.h"

#include <functional>

namespace content {

/// What a job asked for and made; kept between runs to tell whether it must run again.
struct JobRecord {
    /// Each question to the sources or the names, with the digest of its answer.
    std::map<std::string, std::string> inputs;
    /// Each file written, with its size.
    std::map<std::string, uintmax_t> outputs;
    /// Each asset that must exist, with the place that refers to it.
    std::map<std::string, std::string> references;
};

/// A job's only way to the sources, the names and the asset folder.
/// It runs again when anything that it asked for here has changed.
class Job {
public:
    Job(std::string name, Sources& sources, const Names& names);

    const std::string& name() const { return m_name; }

    const std::string& read(const std::string& path);
    Yaml yaml(const std::string& path);
    bool exists(const std::string& path);
    /// Every source under the folder, at any depth, whose name ends with the suffix; sorted.
    std::vector<std::string> files(std::string_view folder, std::string_view suffix);

    /// The number of the name that the value holds. An unknown name is an error at that value.
    int number(std::string_view kind, const Yaml& name);
    int numberOr(int fallback, std::string_view kind, const Yaml& name);
    std::optional<int> findNumber(std::string_view kind, std::string_view name);
    const Names::Table& names(std::string_view kind);

    /// Makes an asset. Nothing reaches the disk unless the whole job succeeds.
    void write(const std::string& asset, std::string bytes);
    /// Fails the build, once all jobs have run, unless one of them made the asset.
    void require(const std::string& asset, const Yaml& where);

    /// Runs one piece of the work. Its error is noted and the job goes on, so that one run reports many.
    bool attempt(const std::function<void()>& work);

    const std::vector<std::string>& errors() const { return m_errors; }
    const std::map<std::string, std::string>& written() const { return m_written; }
    const JobRecord& record() const { return m_record; }
    /// Whether an earlier run's questions still have the same answers.
    bool sameInputs(const JobRecord& earlier);

private:
    void note(std::string question);
    std::string answer(const std::string& question);

    std::string m_name;
    Sources& m_sources;
    const Names& m_names;
    JobRecord m_record;
    std::map<std::string, std::string> m_written;
    std::vector<std::string> m_errors;
};

} // namespace content
