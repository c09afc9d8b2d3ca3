#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

/// The files of the save folder: their container, and the way in which they are replaced.
namespace game::save {

/// JSON texts by file name.
using Files = std::map<std::string_view, std::string>;

/// Replaces all of the files or none, whenever the process dies. False, and logged, means none.
[[nodiscard]] bool commit(const Files& files);

/// The file's JSON text. None when it is missing, and when it is damaged, which is logged.
std::optional<std::string> readJSONRecord(std::string_view file);
bool exists(std::string_view file);

} // namespace game::save
