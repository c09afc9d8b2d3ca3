#pragma once

#include <string>
#include <vector>

namespace platform {
class HeadlessHost;
class Node;
} // namespace platform

namespace preview {

// Each kind of preview puts its subject on the running stage and lets as much time pass as it needs.
// What goes wrong is an error in the log.

struct LayoutOptions {
    std::vector<std::string> names;
    std::vector<std::string> animations;
    /// Below 0: the end of the animations.
    float seconds = -1;
    bool allVisible = false;
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
    /// Prints the named widgets and where they are.
    bool list = false;
};

void showLayouts(const LayoutOptions& options, platform::Node& stage);

} // namespace preview
