#pragma once

#include "core/Engine.h"
#include "core/ids/GuideStep.h"

#include <optional>

namespace game {

/// Where a guide step puts its hint box and its hand, in whole points. A step may lack either.
struct GuideLook {
    std::optional<Point> text; ///< The box's bottom left corner.
    std::optional<Point> hand;
    int handMovement = 0;
};

GuideLook guideLookOf(GuideStep step, Rect grid, Size textBox);

} // namespace game
