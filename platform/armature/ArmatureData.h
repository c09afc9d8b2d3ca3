#pragma once

#include "platform/scene/DrawList.h"
#include "platform/scene/SpriteFrame.h"

#include <string>
#include <vector>

namespace platform {

/// How a value travels to a key from the key before it.
enum class KeyEase : std::uint8_t { Linear, In, Out, InOut, Back, Bounce, Hold };

/// One value over time. Before its first key and after its last it stands still.
struct Curve {
    struct Key {
        float seconds = 0;
        float value = 0;
        KeyEase ease = KeyEase::Linear;
    };

    float at(float seconds, float withoutKeys) const;

    std::vector<Key> keys;
};

/// The contents of one armature file, shared by all armatures made from it.
class ArmatureData : public Ref {
public:
    static constexpr int kNone = -1;

    struct Picture {
        std::string name;
        SpriteFrame frame;
        Point origin;      ///< From the bone to the frame's bottom left corner.
        std::string asset; ///< If set, this file is shown instead, centred, and loaded only when needed.
    };

    struct Bone {
        std::string name;
        int parent = kNone; ///< Always an earlier bone.
        Blend blend = Blend::Normal;
    };

    /// What one bone does in one movement. A bone without a track is hidden, and so are its children.
    struct Track {
        int bone = 0;
        float delaySeconds = 0;
        Curve x, y, rotation, scaleX, scaleY, opacity, red, green, blue, picture;
    };

    struct Movement {
        std::string name;
        float seconds = 0;
        bool loops = false;
        std::vector<Track> tracks; ///< In the order of their bones.
    };

    /// None if the file is missing or malformed.
    static RefPtr<ArmatureData> read(std::string_view file);

    std::string name;
    std::vector<Picture> pictures;
    std::vector<Bone> bones; ///< In drawing order.
    std::vector<Movement> movements;
};

} // namespace platform
