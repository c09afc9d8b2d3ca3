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

/// What reading a file found.
struct Found {
    enum class State {
        Missing,
        Whole,
        Damaged,    ///< Its bytes are there, but hold no record: cut short, of another version, no Base64.
        Unreadable, ///< It is there, or may be, but the disk would not give its bytes.
    };
    State state = State::Missing;
    std::string json; ///< Of a whole file.
};

/// Damage and failures are logged. A read that fails is tried again, since a fault of the disk may pass.
Found readRecord(std::string_view file);
/// The JSON text of a whole file.
std::optional<std::string> readJSONRecord(std::string_view file);
/// True also when the disk cannot tell.
bool exists(std::string_view file);

/// Puts the file's present bytes into `folder`, a folder in the save folder that is made when needed: the file itself
/// when `move`, or else a copy. True once they are there and synced. What is kept there already stays as it is.
[[nodiscard]] bool keep(std::string_view folder, std::string_view file, bool move);

} // namespace game::save
