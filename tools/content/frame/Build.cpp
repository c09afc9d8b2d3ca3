/*
 * Brings an asset folder up to date and skips the jobs whose code, inputs and outputs still match
 * the ledger of an earlier run. build() claims the folder and hands over to a Builder, whose steps
 * depend on their order. plan() settles the names and fills m_tasks, runTasks() works through them
 * on several threads, collect() turns the results into a new ledger and fills m_makers, and
 * checkAssets() uses m_makers to find stale files. Errors gather in m_result, and a failed plan
 * ends the run before a job starts.
 */
#include "frame/Build.h"

#include "frame/Ledger.h"

#include <algorithm>
#include <atomic>
#include <fmt/core.h>
#include <set>
#include <thread>

namespace content {

namespace fs = std::filesystem;

namespace {

struct Task {
    std::string key;
    std::string identity;
    Plan::Entry entry;
    bool ran = false;
    /// Set if the job succeeded or was up to date.
    std::optional<JobRecord> record;
    std::vector<std::string> errors;
};

class Builder {
public:
    Builder(const BuildOptions& options, const std::vector<Format>& formats)
        : m_options(options), m_formats(formats), m_sources(options.sources),
          m_ledgerFile((fs::absolute(options.assets) / "").lexically_normal().parent_path().string() + ".jobs"),
          m_earlier(Ledger::load(m_ledgerFile))
    {
    }

    BuildResult run()
    {
        const std::string state = currentState();
        // The outputs are checked too, since a deleted asset leaves the state unchanged.
        // m_options.only is not part of the state, so a filtered run also ends here if nothing has
        // changed since a clean full one.
        if (state == m_earlier.cleanState &&
            std::ranges::all_of(m_earlier.jobs, [&](const auto& job) { return outputsExist(job.second.record); }))
            return {};
        // Without all names the jobs would only add misleading errors.
        if (!plan())
            return finish();
        runTasks();
        Ledger next = collect();
        if (m_options.only.empty() && m_result.errors.empty())
            checkAssets();
        // Asked again because checkAssets() may have added errors. Without a matching clean state
        // the next run plans anew, but still reuses the ledger's jobs that match.
        if (m_options.only.empty() && m_result.errors.empty())
            next.cleanState = state;
        next.save(m_ledgerFile);
        return finish();
    }

private:
    std::string currentState()
    {
        std::string all;
        for (const Format& format : m_formats)
            all += format.name + format.identity;
        for (const std::string& path : m_sources.files("", ""))
            all += path + digest(m_sources.read(path));
        return digest(all);
    }

    bool outputsExist(const JobRecord& record) const
    {
        // For a missing file, file_size returns the largest uintmax_t instead of throwing, which
        // matches no recorded size.
        return std::ranges::all_of(record.outputs, [&](const auto& output) {
            std::error_code missing;
            return fs::file_size(m_options.assets / output.first, missing) == output.second;
        });
    }

    void report(const std::vector<std::string>& errors)
    {
        m_result.errors.insert(m_result.errors.end(), errors.begin(), errors.end());
    }

    bool plan()
    {
        std::set<std::string> keys;
        for (const Format& format : m_formats) {
            Plan plan(m_sources, m_names);
            plan.attempt([&] { format.plan(plan); });
            report(plan.errors());
            for (const Plan::Entry& entry : plan.jobs()) {
                const std::string key = format.name + ":" + entry.name;
                if (!keys.insert(key).second)
                    report({fmt::format("{}: two jobs have this name", key)});
                // An empty filter is found in each key, so it selects all jobs. The entry is
                // copied because the plan ends with this round of the loop.
                if (key.find(m_options.only) != std::string::npos)
                    m_tasks.push_back({key, format.identity, entry});
            }
        }
        // Settled only after the last format has planned, so that a pin in any format comes before
        // the assigned numbers.
        report(m_names.settle());
        return m_result.errors.empty();
    }

    void runTasks()
    {
        const int count = m_options.threads > 0 ? m_options.threads : std::max(1u, std::thread::hardware_concurrency());
        std::atomic<size_t> next = 0;
        std::vector<std::jthread> workers;
        workers.reserve(count);
        for (int i = 0; i < count; ++i)
            workers.emplace_back([&] {
                // The atomic counter gives each index to one worker, so no two threads touch the
                // same task. The jthreads join when `workers` is destroyed, so all tasks are done
                // on return.
                for (size_t index; (index = next++) < m_tasks.size();)
                    runTask(m_tasks[index]);
            });
    }

    void runTask(Task& task)
    {
        Job job(task.entry.name, m_sources, m_names);
        const auto earlier = m_earlier.jobs.find(task.key);
        if (earlier != m_earlier.jobs.end() && earlier->second.identity == task.identity &&
            job.sameInputs(earlier->second.record) && outputsExist(earlier->second.record)) {
            task.record = earlier->second.record;
            return;
        }
        task.ran = true;
        job.attempt([&] { task.entry.work(job); });
        // The work may catch its own faults through Job::attempt and still return normally, so the
        // error list decides, not the result of the call above. Storing runs inside attempt to
        // turn a disk failure into an error of this job.
        if (job.errors().empty() && job.attempt([&] { store(job); }))
            task.record = job.record();
        task.errors = job.errors();
    }

    void store(const Job& job)
    {
        const std::scoped_lock lock(m_diskMutex);
        // An interrupted run must not leave a ledger that vouches for replaced files.
        fs::remove(m_ledgerFile);
        for (const auto& [asset, bytes] : job.written())
            writeFile(m_options.assets / asset, bytes);
    }

    Ledger collect()
    {
        Ledger next;
        if (!m_options.only.empty())
            next.jobs = m_earlier.jobs;
        for (const Task& task : m_tasks) {
            report(task.errors);
            if (task.ran)
                m_result.ran.push_back(task.key);
            if (!task.record)
                continue;
            next.jobs[task.key] = {task.identity, *task.record};
            for (const auto& [asset, size] : task.record->outputs) {
                // If jobs a and b both write x.png, a becomes its maker, b gets the error, and
                // both lose their entries, so both run next time.
                const auto [maker, added] = m_makers.emplace(asset, task.key);
                if (added)
                    continue;
                report({fmt::format("{}: '{}' is also written by {}", task.key, asset, maker->second)});
                // Either may have won, so neither counts as done.
                next.jobs.erase(task.key);
                next.jobs.erase(maker->second);
            }
        }
        return next;
    }

    void checkAssets()
    {
        // Each record is set here, because a task without one has reported errors and run() then
        // skips this step. The records of up-to-date jobs count too.
        for (const Task& task : m_tasks)
            for (const auto& [asset, place] : task.record->references)
                if (!m_makers.contains(asset))
                    report({fmt::format("{}: nothing makes the asset '{}'", place, asset)});
        fs::create_directories(m_options.assets);
        const Sources present(m_options.assets);
        for (const std::string& asset : present.files("", ""))
            if (!m_makers.contains(asset))
                fs::remove(m_options.assets / asset);
    }

    /// A fault in a shared part is met by many jobs, and reported once.
    BuildResult finish()
    {
        std::set<std::string> seen;
        std::erase_if(m_result.errors, [&](const std::string& error) { return !seen.insert(error).second; });
        return m_result;
    }

    const BuildOptions& m_options;
    const std::vector<Format>& m_formats;
    Sources m_sources;
    Names m_names;
    // Must stand before m_earlier, which is loaded from it during construction. Adding and then
    // removing a final slash lets "out" and "out/" give the same "out.jobs" beside the folder.
    fs::path m_ledgerFile;
    Ledger m_earlier;
    std::vector<Task> m_tasks;
    std::map<std::string, std::string> m_makers;
    std::mutex m_diskMutex;
    BuildResult m_result;
};

/// Stale files get removed, so a folder that holds anything else must never be taken over.
void claim(const fs::path& assets)
{
    const fs::path mark = assets / ".compiled";
    if (fs::exists(mark))
        return;
    if (fs::exists(assets) && !fs::is_empty(assets))
        throw Error(fmt::format("{} is not empty and was not made by the content compiler", assets.string()));
    writeFile(mark, "");
}

} // namespace

BuildResult build(const BuildOptions& options, const std::vector<Format>& formats)
{
    try {
        Builder builder(options, formats);
        // Comes before run(), which may remove files from the folder.
        claim(options.assets);
        return builder.run();
    } catch (const std::exception& error) {
        return {.errors = {error.what()}};
    }
}

} // namespace content
