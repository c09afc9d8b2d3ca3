#pragma once

#include <iosfwd>
#include <optional>
#include <string>

namespace drive {

class Driver;

/// The commands, one a line, for a help text.
std::string describeCommands();

/// Runs one command a line, and prints what `state` says to `output`. Blank lines and lines that start with # are
/// skipped. It stops at the first command that cannot be met, and answers which line that was and why.
std::optional<std::string> runScript(Driver& driver, std::istream& script, std::ostream& output, float shotScale = 1);

} // namespace drive
