#pragma once

#include "platform/base/Geometry.h"
#include "platform/scene/Action.h"

#include <functional>
#include <vector>

/// The stock actions: `node->runAction(sequence({fadeOut(1), call([this] { close(); })}))`. Times are in seconds.
namespace platform::actions {

RefPtr<Action> delay(float seconds);
/// From clear to opaque and the reverse, whatever the opacity was before.
RefPtr<Action> fadeIn(float seconds);
RefPtr<Action> fadeOut(float seconds);
RefPtr<Action> fadeTo(float seconds, std::uint8_t opacity);
RefPtr<Action> moveTo(float seconds, Point position);
/// Adds to whatever else moves the node meanwhile.
RefPtr<Action> moveBy(float seconds, Point offset);
RefPtr<Action> scaleTo(float seconds, float scaleX, float scaleY);

/// Ends with its node. If the callback uses an object that may die before the node, pass it through `Lifetime::guard`.
RefPtr<Action> call(std::function<void()> callback);

/// One after another; time left over by one goes to the next.
RefPtr<Action> sequence(std::vector<RefPtr<Action>> steps);
/// Side by side, until the longest ends.
RefPtr<Action> spawn(std::vector<RefPtr<Action>> parts);
RefPtr<Action> repeatForever(RefPtr<Action> body);

} // namespace platform::actions
