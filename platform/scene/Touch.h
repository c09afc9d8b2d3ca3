#pragma once

#include "platform/base/Geometry.h"

#include <memory>

namespace platform {

/// One finger, in screen points with y up.
struct Touch {
    int id = 0;
    Point location;
    Point previous; ///< The location at the event before this one.
    Point start;
};

// Lower numbers are asked first.
constexpr int kTextFieldTouchPriority = -200;
constexpr int kWidgetTouchPriority = -100;
constexpr int kDefaultTouchPriority = 0;

enum class TouchMode {
    Standard,  ///< Asked after all the others; gets every touch that none of them swallowed.
    Targeted,  ///< Follows the touches that it claims, and lets others see them too.
    Swallowing ///< Follows the touches that it claims, and hides them from those after it.
};

/// The second base of a node that takes touches; see `TouchDispatcher::add`.
class TouchHandler {
public:
    /// True claims the touch, and with it its moves and its end. A standard handler's answer does not matter.
    virtual bool touchBegan(const Touch&) { return false; }
    virtual void touchMoved(const Touch&) {}
    virtual void touchEnded(const Touch&) {}
    /// The system took the touch away. It counts as an end unless overridden, so that nothing stays pressed.
    virtual void touchCancelled(const Touch& touch) { touchEnded(touch); }
    /// Whether `touchBegan` would claim a touch that went down here now. Asked to learn where a finger would go, so it
    /// must change nothing. A handler that does not say lets every touch pass.
    virtual bool wouldClaim(Point) { return false; }

protected:
    ~TouchHandler() = default;

private:
    friend class TouchDispatcher;
    struct Registration;

    // The dispatcher only watches this, so it cannot reach a handler that is gone.
    std::shared_ptr<Registration> m_registration;
};

} // namespace platform
