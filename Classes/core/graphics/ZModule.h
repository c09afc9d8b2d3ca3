#pragma once

#include "core/Engine.h"
#include "core/graphics/PlayState.h"

namespace game {

class DataInputStream;
class YQBatchNode;

/// What an action is painted into: the node that lends its atlases and tint, during that node's `draw`.
struct PaintTarget {
    YQBatchNode& node;
    DrawList& list;
    const Transform& toScreen;
};

/// One sprite part of an action, with its key frames.
struct ZModule {
    struct KeyFrame {
        int tick = 0;
        ModulePose pose;
    };

    static ZModule read(DataInputStream& in);

    /// Leaves `pose` alone when no key frame lies at or after `tick`.
    void poseAt(int tick, ModulePose& pose) const;
    /// Draws nothing when the node lacks the module's atlas or the atlas lacks its frame.
    void paint(const PaintTarget& target, int x, int y, const ModulePose& pose, bool mirrored) const;

    int kind = 0;
    int imageId = 0;
    int partId = 0;
    int width = 0;
    int height = 0;
    int offsetX = 0;
    int offsetY = 0; ///< Runs down, unlike a pose's y.
    int opacity = 0;
    int nestedAnimation = 0; ///< Only interface animations nest.
    int alternateNestedAnimation = 0;

    // The file's transform list, summed up.
    bool hasTransforms = false;
    bool flipX = false;
    bool flipY = false;
    int rotation = 0;

    std::vector<KeyFrame> keyFrames;
};

} // namespace game
