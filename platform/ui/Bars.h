#pragma once

#include "platform/ui/Widget.h"

namespace platform::ui {

/// Shows as much of its picture as its percentage says.
class LoadingBar : public Widget {
public:
    /// The way in which it grows.
    enum class Direction { Right, Left, Up, Down };

    int percent() const override { return m_percent; }
    void setPercent(int percent) override;
    void setDirection(Direction direction) { m_direction = direction; }

    void draw(DrawList& list, const Transform& toScreen) override;

protected:
    RefPtr<Widget> copyKind() const override;

private:
    int m_percent = 100;
    Direction m_direction = Direction::Right;
};

/// A knob on a track, which is the widget's picture. It runs from the left, or from the top if it is taller than wide.
class Slider : public Widget {
public:
    Slider();

    int percent() const override { return m_percent; }
    void setPercent(int percent) override;
    void setKnob(std::string_view file) { m_knob.load(file); }

    /// Called when a finger has changed the percentage.
    void onChange(std::function<void()> handler) { m_onChange = std::move(handler); }
    void forgetHandlers() override;

    void draw(DrawList& list, const Transform& toScreen) override;

protected:
    RefPtr<Widget> copyKind() const override;
    Rect touchBounds() const override;
    void handleTouch(TouchPhase phase, const Touch& touch) override;

private:
    bool isVertical() const { return contentSize().height > contentSize().width; }
    int percentAt(Point world) const;

    int m_percent = 0;
    Picture m_knob;
    std::function<void()> m_onChange;
};

} // namespace platform::ui
