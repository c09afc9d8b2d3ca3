#pragma once

#include <functional>
#include <string_view>
#include <vector>

/// Readers of what comes from outside the game, fed with arbitrary bytes. `tests/fuzz` runs them under libFuzzer, and
/// the faults tests replay the inputs in tests/faults/inputs, one folder for each target.
namespace game::fuzz {

using Reader = std::function<void(std::string_view bytes)>;

struct Target {
    const char* name;
    /// Sets up what the reader needs, once. The reader owns it, and may be called any number of times.
    std::function<Reader()> prepare;
};

const std::vector<Target>& targets();

Reader saveReader();
Reader replyReader();
Reader levelReader();
Reader animationReader();
Reader tableReader();
Reader requestReader();

} // namespace game::fuzz
