#pragma once

#include "platform/ui/Widget.h"

namespace platform::ui {

/// A window onto an inner container, which holds the child widgets and which a finger drags and flings.
/// The container shows its top at y = view height - inner height, and its bottom at y = 0.
class ScrollView : public Panel {
public:
    enum class Direction { Vertical, Horizontal };

    ScrollView();

    void setDirection(Direction direction) { m_direction = direction; }
    void setContentSize(Size size) override;

    /// For running actions on it.
    Widget* innerContainer() const { return m_inner; }
    Size innerSize() const { return m_inner->contentSize(); }
    /// Never smaller than the view. The top edge stays where it is, as far as the view stays filled.
    void setInnerSize(Size size);
    Point innerPosition() const { return m_inner->position(); }
    /// Ends a fling and sends no event.
    void setInnerPosition(Point position);

    /// Called whenever a drag or a fling has moved the container.
    void onScroll(std::function<void()> handler) { m_onScroll = std::move(handler); }
    void forgetHandlers() override;

protected:
    RefPtr<Widget> copyKind() const override;
    const Widget& holder() const override { return *m_inner; }
    bool clips() const override { return true; }
    void onExit() override;

private:
    friend class TouchGroup;

    // These would miss the inner container: use `addWidget`, `widgets` and `removeAllWidgets`.
    using Node::addChild;
    using Node::childByTag;
    using Node::children;
    using Node::removeAllChildren;

    /// A finger has gone down inside. False if another one is there already.
    bool grab();
    /// Whether the touch has become a drag.
    bool drag(const Touch& touch);
    void letGo();
    void stepMotion(float seconds);
    void stopMotion();

    /// The part of a move on the screen that runs along the scrolling axis, in local points.
    float along(Point from, Point to) const;
    Point clamped(Point position) const;
    /// False if the container is at its end.
    bool scrollBy(float distance);

    RefPtr<Widget> m_inner;
    Direction m_direction = Direction::Vertical;
    std::function<void()> m_onScroll;
    bool m_held = false;
    bool m_dragging = false;
    float m_draggedThisFrame = 0;
    float m_speed = 0; ///< Points a second.
};

} // namespace platform::ui
