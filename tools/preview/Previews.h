#pragma once

#include <optional>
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

struct ArmatureOptions {
    std::string name;
    /// Empty: all of them.
    std::vector<int> movements;
    /// Bones, each with the image that it shows instead of its own.
    std::vector<std::pair<std::string, std::string>> images;
};

void showArmature(const ArmatureOptions& options, platform::Node& stage);

struct MapOptions {
    std::string name;
    /// None: four views from one end of the map to the other.
    std::optional<int> cameraX;
    int cameraY = 0;
    bool marksWalkable = false;
};

void showMap(const MapOptions& options, platform::Node& stage);

struct ParticleOptions {
    /// Asset names without ".plist".
    std::vector<std::string> names;
    /// The systems' ages, one for each column.
    std::vector<float> seconds{0.05f, 0.15f, 0.3f, 0.6f, 1.2f};
    /// Points a second to the right, as a projectile flies.
    float speed = 0;
};

void showParticles(const ParticleOptions& options, platform::Node& stage);

} // namespace preview
