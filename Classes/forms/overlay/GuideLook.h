#pragma once

#include "core/Engine.h"
#include "core/ids/FormId.h"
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

/// The form whose control a step points at, for the steps that something starts. None for the steps that a tap
/// anywhere ends, for the joystick, and for those that no scenario in use holds.
std::optional<FormId> guideHolderOf(GuideStep step);

} // namespace game
