#pragma once

#include "core/Engine.h"
#include "platform/scene/DrawList.h"

namespace game {

/// The sprite frame of one part, ready to draw.
struct PartFrame {
    platform::Quad quad; ///< About the centre of the untrimmed picture.
    Size size;
};

/// Looks the frame up by name only the first time. None, with one error in the log, if no loaded atlas has it.
const PartFrame* findPartFrame(int imageId, int partId);

} // namespace game
