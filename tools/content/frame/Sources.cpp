/*
 * Reads and writes whole files, and derives names and paths from other paths. A Sources lists its
 * root folder once, at construction; files() filters that sorted list, while find() goes to the
 * disk on the first request for a path. read() builds on find(), and yaml() on read(), with both
 * caches behind one mutex.
 */
#include "frame/Sources.h"

#include <algorithm>
#include <fmt/core.h>
#include <fstream>

namespace content {

namespace fs = std::filesystem;

std::optional<std::string> readFile(const fs::path& file)
{
    std::error_code error;
    const uintmax_t size = fs::file_size(file, error);
    if (error)
        return std::nullopt;
    std::string bytes(size, '\0');
    // An empty file reads zero bytes and gives an empty string, which differs from no value.
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

void writeFile(const fs::path& file, std::string_view bytes)
{
    if (file.has_parent_path())
        fs::create_directories(file.parent_path());
    // The draft lies beside its target, so the rename stays on one file system.
    const fs::path draft = file.string() + ".part";
    std::ofstream stream(draft, std::ios::binary);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so the check below also sees a failure of the last write.
    stream.close();
    if (!stream)
        throw Error(fmt::format("cannot write {}", file.string()));
    fs::rename(draft, file);
}

std::string digest(std::string_view bytes)
{
    return fmt::format("{:016x}", std::hash<std::string_view>()(bytes));
}

std::string stemOf(std::string_view path)
{
    return fs::path(path).stem().string();
}

std::string nameWithin(std::string_view path, std::string_view folder)
{
    return fs::path(path).lexically_relative(folder).replace_extension().generic_string();
}

std::string besides(std::string_view path, std::string_view relative)
{
    if (relative.starts_with('/'))
        return std::string(relative.substr(1));
    return (fs::path(path).parent_path() / relative).lexically_normal().generic_string();
}

Sources::Sources(fs::path root) : m_root(std::move(root))
{
    if (!fs::is_directory(m_root))
        throw Error(fmt::format("{} is not a folder", m_root.string()));
    // Joining with "" adds the closing slash. For the root "content" the length is 8, which turns
    // "content/ui/ok.svg" into "ui/ok.svg".
    const size_t rootLength = (m_root / "").string().size();
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(m_root))
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.'))
            m_files.push_back(entry.path().generic_string().substr(rootLength));
    std::ranges::sort(m_files);
}

std::vector<std::string> Sources::files(std::string_view folder, std::string_view suffix) const
{
    std::string prefix(folder);
    // Without the slash, "ui" would also match "ui2/ok.svg". An empty folder matches the whole
    // list.
    if (!prefix.empty() && !prefix.ends_with('/'))
        prefix += '/';
    std::vector<std::string> result;
    for (const std::string& file : m_files)
        if (file.starts_with(prefix) && file.ends_with(suffix))
            result.push_back(file);
    return result;
}

// A failed read is remembered as well, as an entry without a value, so a file created later is not
// noticed. The pointer outlives the lock because adding to a std::map does not move its entries.
const std::string* Sources::find(const std::string& path)
{
    const std::scoped_lock lock(m_mutex);
    const auto [entry, added] = m_texts.try_emplace(path);
    if (added)
        entry->second = readFile(m_root / path);
    return entry->second ? &*entry->second : nullptr;
}

const std::string& Sources::read(const std::string& path)
{
    const std::string* text = find(path);
    if (!text)
        throw Error(fmt::format("there is no file '{}'", path));
    return *text;
}

Yaml Sources::yaml(const std::string& path)
{
    std::unique_lock lock(m_mutex);
    if (const auto found = m_documents.find(path); found != m_documents.end())
        return found->second;
    // read() locks the same mutex, so it must be free here. Two threads may then parse the same
    // file; emplace keeps the first document and both get that one.
    lock.unlock();
    const Yaml document = Yaml::parse(read(path), path);
    lock.lock();
    return m_documents.emplace(path, document).first->second;
}

} // namespace content
