#pragma once

#include "platform/base/Geometry.h"

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {
struct WindowEvent;
}

namespace desktop {

/// Turns the mouse and the keys into touches, so that the game knows no keys.
class Input {
public:
    void handle(const platform::WindowEvent& event);
    /// Call it once a frame, before the game runs.
    void update();

private:
    struct HeldButton {
        int touchId;
        platform::Point place;
    };

    void pressKey(const platform::WindowEvent& event);
    void releaseKey(const std::string& key);
    void releaseAllKeys();

    void pressButton(std::string_view widgetName, std::span<const std::string_view> laterWidgetNames, int touchId);
    void releaseButton(std::string_view widgetName);

    void pressStick();
    void releaseStick();
    /// From -1 to 1 on each axis. Of two opposite keys the later one counts.
    platform::Point heldDirection() const;
    void moveStick();

    std::vector<std::string> m_heldKeys; ///< In the order of pressing.
    std::map<std::string_view, HeldButton> m_heldButtons;
    bool m_stickIsDown = false;
    float m_lastSide = 1;
};

} // namespace desktop
