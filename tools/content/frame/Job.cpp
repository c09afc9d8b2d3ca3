/*
 * Gives a job its access to sources and names and records what it asks, so that a later run can
 * tell whether the answers have changed. The readers pass a question string to note(), which
 * stores what answer() makes of it, and sameInputs() puts an earlier run's questions to the
 * current state. Written assets stay in memory until the caller takes them.
 */
#include "frame/Job.h"

#include <algorithm>
#include <fmt/format.h>

namespace content {

namespace {

// A question is one of these letters and its subject; '|' parts two subjects.
constexpr char kFile = 'F';
constexpr char kListing = 'L';
constexpr char kName = 'N';
constexpr char kKind = 'K';

} // namespace

Job::Job(std::string name, Sources& sources, const Names& names)
    : m_name(std::move(name)), m_sources(sources), m_names(names)
{
}

std::string Job::answer(const std::string& question)
{
    const std::string subject = question.substr(1);
    // "Nsound|door" gives "sound" and "door". The split is at the first '|', so a kind or folder
    // must not contain one, while a name may.
    const std::string first = subject.substr(0, subject.find('|'));
    const std::string second = subject.substr(subject.find('|') + 1);
    switch (question[0]) {
    case kFile: {
        const std::string* text = m_sources.find(subject);
        // A missing file is an answer as well, so creating it later makes the job run again.
        return text ? digest(*text) : "none";
    }
    case kListing:
        return digest(fmt::format("{}", fmt::join(m_sources.files(first, second), "\n")));
    case kName: {
        const auto number = m_names.find(first, second);
        return number ? std::to_string(*number) : "none";
    }
    case kKind: {
        std::string all;
        for (const auto& [name, number] : m_names.all(subject))
            all += fmt::format("{}={}\n", name, number);
        return digest(all);
    }
    }
    return {};
}

void Job::note(std::string question)
{
    // A repeated question is not answered again. The key is read from the entry because `question`
    // may have been moved from.
    if (const auto [entry, added] = m_record.inputs.try_emplace(std::move(question)); added)
        entry->second = answer(entry->first);
}

bool Job::sameInputs(const JobRecord& earlier)
{
    return std::ranges::all_of(earlier.inputs, [&](const auto& input) { return answer(input.first) == input.second; });
}

const std::string& Job::read(const std::string& path)
{
    note(kFile + path);
    return m_sources.read(path);
}

Yaml Job::yaml(const std::string& path)
{
    note(kFile + path);
    return m_sources.yaml(path);
}

bool Job::exists(const std::string& path)
{
    // The same question as in read(), so a change of the content counts as a change here too.
    note(kFile + path);
    return m_sources.find(path) != nullptr;
}

std::vector<std::string> Job::files(std::string_view folder, std::string_view suffix)
{
    note(fmt::format("{}{}|{}", kListing, folder, suffix));
    return m_sources.files(folder, suffix);
}

int Job::number(std::string_view kind, const Yaml& name)
{
    const auto number = findNumber(kind, name.text());
    if (!number)
        name.fail(fmt::format("there is no {} of this name", kind));
    return *number;
}

int Job::numberOr(int fallback, std::string_view kind, const Yaml& name)
{
    // Only an absent value gets the fallback; an unknown name still fails.
    return name.exists() ? number(kind, name) : fallback;
}

std::optional<int> Job::findNumber(std::string_view kind, std::string_view name)
{
    note(fmt::format("{}{}|{}", kName, kind, name));
    return m_names.find(kind, name);
}

const Names::Table& Job::names(std::string_view kind)
{
    note(kKind + std::string(kind));
    return m_names.all(kind);
}

void Job::write(const std::string& asset, std::string bytes)
{
    const std::filesystem::path path(asset);
    // "a/../b" differs from its normal form "b" and is refused. "../b" is already normal, so it
    // needs the test of the prefix.
    if (!path.has_filename() || path.is_absolute() || asset.starts_with("..") || path.lexically_normal() != asset)
        throw Error(fmt::format("'{}' is not a plain path within the asset folder", asset));
    if (!m_record.outputs.emplace(asset, bytes.size()).second)
        throw Error(fmt::format("'{}' is written twice", asset));
    m_written[asset] = std::move(bytes);
}

void Job::require(const std::string& asset, const Yaml& where)
{
    m_record.references.emplace(asset, where.where());
}

bool Job::attempt(const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (const LocatedError& error) {
        // This handler must come before the general one, which would also take this type and put
        // the job's name in front of the file.
        m_errors.emplace_back(error.what());
    } catch (const std::exception& error) {
        m_errors.push_back(fmt::format("{}: {}", m_name, error.what()));
    }
    return false;
}

} // namespace content
