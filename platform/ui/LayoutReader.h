#pragma once

#include <string_view>

namespace platform::ui {

class Widget;

/// Builds new widgets from a compiled layout, such as "cui/NAME.ExportJson", and gives its animations to `Animations`
/// under the key "NAME.ExportJson". None, with an error in the log, for a missing or broken file.
/// The root lives until the frame ends, or longer once something owns it.
Widget* readLayout(std::string_view file);

/// The same for a text that is already in memory.
Widget* parseLayout(std::string_view json, std::string_view key);

} // namespace platform::ui
