/*
 * Slides an inner container behind a fixed window, first under a finger and then with the speed
 * that the finger left behind. `TouchGroup` calls `grab`, `drag` and `letGo`; a timer started by
 * `grab` calls `stepMotion` on every frame, which measures the speed while the finger is down and
 * spends it afterwards. Drags and flings both move the container through `scrollBy`, which keeps
 * the window filled and calls the scroll handler.
 */
#include "platform/ui/ScrollView.h"

#include "platform/scene/Touch.h"

#include <algorithm>

namespace platform::ui {
namespace {

constexpr std::string_view kMotionTimer = "scroll";
/// A finger may wander this far and still tap.
constexpr float kDragThresholdPoints = 8;
/// How long the measured speed remembers the finger's past.
constexpr float kSpeedMemorySeconds = 0.05f;
/// A fling loses about two thirds of its speed in this time.
constexpr float kFlingDecaySeconds = 0.3f;
// A slower fling ends, which also stops the timer.
constexpr float kRestPointsPerSecond = 20;
constexpr float kMaxPointsPerSecond = 3000;

/// Whether the node or anything under it reaches into `area`, which is in the space that `parentToArea` leads to.
bool reachesInto(const Node& node, const Transform& parentToArea, const Rect& area)
{
    // A hidden node hides its whole subtree. For a visible one the descendants are checked too,
    // since they may lie outside its own bounds.
    if (!node.isVisible())
        return false;
    const Transform toArea = parentToArea * node.toParentTransform();
    return boundsOf(node.localBounds(), toArea).intersects(area) ||
           std::ranges::any_of(node.children(), [&](const Node* child) { return reachesInto(*child, toArea, area); });
}

/// Draws only the children that the view shows.
class InnerContainer : public Panel {
protected:
    void drawTree(DrawList& list, const Transform& toScreen) override
    {
        // The window in the container's own space: at y = -300, a view 200 high shows 300 to 500.
        const Rect shown(-position(), parent()->contentSize());
        for (Node* child : children()) {
            if (reachesInto(*child, {}, shown))
                child->visit(list, toScreen);
        }
    }
};

} // namespace

ScrollView::ScrollView() : m_inner(makeRef<InnerContainer>())
{
    setTouchable(true);
    // `addWidget` would not do here, because it adds to `holder()`, which is the container itself.
    addChild(m_inner);
}

void ScrollView::setContentSize(Size size)
{
    // This needs the old height, so it comes before the new size is set. With an inner height of
    // 500, a view that grows from 200 to 300 moves the container from -300 to -200, and the same
    // top stays in sight.
    m_inner->setPositionY(innerPosition().y + size.height - contentSize().height);
    Panel::setContentSize(size);
    setInnerSize(innerSize());
}

void ScrollView::setInnerSize(Size size)
{
    // The top is noted before the size changes. A container at -300 that grows from 500 to 800 in
    // a view of 200 has its top at 200 and moves to -600.
    const float top = innerPosition().y + innerSize().height;
    m_inner->setContentSize({std::max(size.width, contentSize().width), std::max(size.height, contentSize().height)});
    setInnerPosition(clamped({innerPosition().x, top - innerSize().height}));
}

void ScrollView::setInnerPosition(Point position)
{
    // Without speed, the next `stepMotion` ends the timer unless a finger is down.
    m_speed = 0;
    m_inner->setPosition(position);
}

void ScrollView::forgetHandlers()
{
    m_onScroll = nullptr;
    Panel::forgetHandlers();
}

void ScrollView::onExit()
{
    stopMotion();
}

bool ScrollView::grab()
{
    if (m_held)
        return false;
    // Catches a running fling. It must come before `m_held` is set, because `stopMotion` clears
    // that flag.
    stopMotion();
    m_held = true;
    schedule(kMotionTimer, kEveryFrame, [this](float seconds) { stepMotion(seconds); });
    return true;
}

bool ScrollView::drag(const Touch& touch)
{
    const Point slack = Point(innerSize().width - contentSize().width, innerSize().height - contentSize().height);
    const bool canScroll = (m_direction == Direction::Vertical ? slack.y : slack.x) > 0;
    if (!m_dragging && (!canScroll || std::abs(along(touch.start, touch.location)) < kDragThresholdPoints))
        return false;
    // The first drag step counts from where the finger went down, so the points spent on reaching
    // the threshold are not lost.
    const float distance = along(m_dragging ? touch.previous : touch.start, touch.location);
    m_dragging = true;
    // Several moves may arrive within one frame; `stepMotion` takes their sum.
    m_draggedThisFrame += distance;
    scrollBy(distance);
    return true;
}

void ScrollView::letGo()
{
    // The speed and the timer are left alone, and that is what makes the fling.
    m_held = false;
    m_dragging = false;
}

void ScrollView::stepMotion(float seconds)
{
    if (seconds <= 0)
        return;
    if (m_held) {
        const float speed = std::exchange(m_draggedThisFrame, 0) / seconds;
        // Blends by elapsed time, not by frame: after 0.05 seconds the old speed still weighs
        // about 0.37. A finger that rests before it lifts lets the speed sink towards zero.
        m_speed = std::lerp(speed, m_speed, std::exp(-seconds / kSpeedMemorySeconds));
        m_speed = std::clamp(m_speed, -kMaxPointsPerSecond, kMaxPointsPerSecond);
        return;
    }
    // From 3000 points a second, the speed falls below 20 after about 1.5 seconds.
    m_speed *= std::exp(-seconds / kFlingDecaySeconds);
    if (std::abs(m_speed) < kRestPointsPerSecond || !scrollBy(m_speed * seconds))
        stopMotion();
}

void ScrollView::stopMotion()
{
    letGo();
    m_speed = 0;
    m_draggedThisFrame = 0;
    unschedule(kMotionTimer);
}

float ScrollView::along(Point from, Point to) const
{
    // Both ends are converted to local space, so the content keeps up with the finger in a scaled
    // view too.
    const Point move = toLocal(to) - toLocal(from);
    return m_direction == Direction::Vertical ? move.y : move.x;
}

Point ScrollView::clamped(Point position) const
{
    // A view of 200 over an inner height of 500 allows y from -300 to 0. `setInnerSize` keeps the
    // container at least as large as the view, so the lower bound never exceeds 0, as `std::clamp`
    // requires.
    return {std::clamp(position.x, contentSize().width - innerSize().width, 0.f),
            std::clamp(position.y, contentSize().height - innerSize().height, 0.f)};
}

bool ScrollView::scrollBy(float distance)
{
    const Point move = m_direction == Direction::Vertical ? Point(0, distance) : Point(distance, 0);
    const Point target = clamped(innerPosition() + move);
    if (target == innerPosition())
        return false;
    m_inner->setPosition(target);
    // The handler is copied so that it may replace or clear `m_onScroll` while it runs.
    if (const auto handler = m_onScroll)
        handler();
    return true;
}

RefPtr<Widget> ScrollView::copyKind() const
{
    const auto copy = makeRef<ScrollView>();
    copy->m_direction = m_direction;
    // Set directly on the container; `clone` later copies the view's size without
    // `ScrollView::setContentSize`, so this position is not shifted.
    copy->m_inner->setContentSize(innerSize());
    copy->m_inner->setPosition(innerPosition());
    return copy;
}

} // namespace platform::ui
