#pragma once

#include "core/Engine.h"
#include "platform/scene/Layer.h"

namespace game {

/// The floating joystick. It jumps under a thumb that lands on the left half of the screen, and turns the thumb's
/// offset into the hero's direction and speed.
class HRocker : public Layer {
public:
    static constexpr Point kRestPoint{130, 100};

    static HRocker* createHRocker(std::string_view knobPicture, std::string_view basePicture, Point point);
    void rockerInit(std::string_view knobPicture, std::string_view basePicture, Point point);

    void startRocker(bool swallow);
    void stopRocker();
    /// Stops the hero and returns to the rest point. The thumb has to land anew.
    void endHRocker();
    /// Whether the thumb may steer now; if not, the joystick lets go of it.
    bool checkHRockerMoveState();
    void fadeIn();
    void fadeOut();

    bool touchBegan(const platform::Touch& touch) override;
    void touchMoved(const platform::Touch& touch) override;
    void touchEnded(const platform::Touch& touch) override;

    /// The angle of `to` seen from `from`, in radians, anticlockwise from the right.
    static float getRad(Point from, Point to);
    static Point getAnglePosition(float radius, float radians);

private:
    void moveKnob(Point thumb);
    void steerHero(Point thumb) const;

    Sprite* m_base = nullptr;
    Sprite* m_knob = nullptr;
    Point m_center;
    float m_radius = 0;
    bool m_active = false;
};

} // namespace game
