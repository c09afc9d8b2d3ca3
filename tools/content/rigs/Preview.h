#pragma once

#include "frame/Bitmap.h"
#include "frame/Sources.h"

namespace content {

struct RigPreviewOptions {
    std::string rig;
    std::vector<std::string> animations; ///< Empty for all.
    bool mirrored = false;
    int everyTicks = 3; ///< Actions that act are always drawn.
    int look = 0;       ///< Of every equipment set.
    double zoom = 1;
};

/// A contact sheet of the baked actions, with their ticks and boxes.
Bitmap previewRig(Sources& sources, const RigPreviewOptions& options);

} // namespace content
