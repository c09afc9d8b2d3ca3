/*
 * Resolves asset names against a folder prefix and reads whole files. Both folders are stored with
 * a trailing slash, so paths are built by plain joining. An empty asset folder stays empty, which
 * leaves names relative to the working directory.
 */
#include "platform/base/Files.h"

#include <filesystem>
#include <fstream>

namespace platform::files {
namespace {

std::string g_assetFolder;
std::string g_writableFolder;

std::string withSlash(std::string folder)
{
    if (!folder.empty() && !folder.ends_with('/'))
        folder += '/';
    return folder;
}

} // namespace

void setAssetFolder(std::string folder)
{
    g_assetFolder = withSlash(std::move(folder));
}

void setWritableFolder(const std::string& folder)
{
    // Made absolute at once, so that a later change of working directory does not move it.
    g_writableFolder = withSlash(folder.empty() ? folder : std::filesystem::absolute(folder).string());
}

const std::string& writableFolder()
{
    return g_writableFolder;
}

std::string fullPath(std::string_view name)
{
    return name.starts_with('/') ? std::string(name) : g_assetFolder + std::string(name);
}

bool exists(std::string_view name)
{
    std::error_code error;
    return std::filesystem::is_regular_file(fullPath(name), error);
}

std::optional<Bytes> read(std::string_view name)
{
    const std::string path = fullPath(name);
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error)
        return std::nullopt;
    Bytes bytes(size);
    std::ifstream file(path, std::ios::binary);
    // A file that yields fewer than `size` bytes counts as unreadable; an empty one gives empty
    // `Bytes`, not none.
    if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

} // namespace platform::files
