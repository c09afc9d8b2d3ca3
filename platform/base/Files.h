#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using Bytes = std::vector<std::uint8_t>;

/// Where the read-only assets and the player's own files lie. The host sets both before the game starts.
namespace files {

void setAssetFolder(std::string folder);
void setWritableFolder(const std::string& folder);

/// Ends in a slash, so that a file name can follow directly.
const std::string& writableFolder();

/// The full path of an asset; an absolute path passes through.
std::string fullPath(std::string_view name);
bool exists(std::string_view name);
/// The whole file, or none, quietly, when it cannot be read.
std::optional<Bytes> read(std::string_view name);

} // namespace files
} // namespace platform
