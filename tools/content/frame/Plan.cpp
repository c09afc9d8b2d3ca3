/*
 * Collects the jobs of one format and the errors met while listing them; the jobs are stored here,
 * not run.
 */
#include "frame/Plan.h"

namespace content {

bool isSharedPart(std::string_view path)
{
    // "_base/a.yaml" and "ui/_a.yaml" are shared parts, "ui/a_b.yaml" is not.
    return path.starts_with('_') || path.find("/_") != std::string_view::npos;
}

std::vector<std::string> Plan::files(std::string_view folder, std::string_view suffix) const
{
    return m_sources.files(folder, suffix);
}

void Plan::job(std::string name, Work work)
{
    m_jobs.push_back({std::move(name), std::move(work)});
}

void Plan::jobPerFile(std::string_view folder, std::string_view suffix, const Work& work)
{
    for (const std::string& path : files(folder, suffix))
        if (!isSharedPart(path))
            job(path, work);
}

bool Plan::attempt(const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        // Unlike Job::attempt, this puts no name in front of the message.
        m_errors.emplace_back(error.what());
        return false;
    }
}

} // namespace content
