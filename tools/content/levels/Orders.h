#pragma once

#include "levels/Level.h"

namespace content::levels {

/// A verb that writes one of the variables whose writing the game takes for an order.
struct Order {
    std::string_view verb;
    ScriptVar variable;
    /// How the verb's value becomes the variable's. None for a verb that stands alone.
    std::function<int(Level&, const Yaml&)> read{};
};

const Order* findOrder(std::string_view verb);
/// Whether writing the variable is an order, so that it cannot be added to.
bool isOrder(int variable);

// Values of `ScriptVar::HudVisibility`.
enum HudChange { kHudFadeIn, kHudFadeOut, kHudHide, kHudShow, kHudButtonsIn, kHudButtonsOut };

} // namespace content::levels
