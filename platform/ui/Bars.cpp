/*
 * Draws a value from 0 to 100 as a partly shown picture or as a knob on a track, and turns a
 * finger's place on the track into such a value. Both setters clamp and call no handler; the
 * slider's handler runs only when a touch changes the value.
 */
#include "platform/ui/Bars.h"

#include "platform/scene/Touch.h"

#include <algorithm>

namespace platform::ui {
namespace {

constexpr int kFull = 100;
/// A track is thinner than a finger.
constexpr float kSliderReachPoints = 8;

} // namespace

void LoadingBar::setPercent(int percent)
{
    m_percent = std::clamp(percent, 0, kFull);
}

void LoadingBar::draw(DrawList& list, const Transform& toScreen)
{
    const Rect whole = localBounds();
    Rect part = whole;
    const bool isUpright = m_direction == Direction::Up || m_direction == Direction::Down;
    (isUpright ? part.height : part.width) *= static_cast<float>(m_percent) / kFull;
    // Right and Up keep the origin at the left or bottom edge. The other two shift the part to the
    // far edge: at 30 percent of a width of 200, Left starts 140 in.
    if (m_direction == Direction::Left)
        part.x = whole.maxX() - part.width;
    if (m_direction == Direction::Down)
        part.y = whole.maxY() - part.height;
    drawFill(list, toScreen);
    drawPicture(list, toScreen, normalPicture(), vertexColor(), part);
}

RefPtr<Widget> LoadingBar::copyKind() const
{
    const auto copy = makeRef<LoadingBar>();
    copy->m_percent = m_percent;
    copy->m_direction = m_direction;
    return copy;
}

Slider::Slider()
{
    setTouchable(true);
}

void Slider::setPercent(int percent)
{
    m_percent = std::clamp(percent, 0, kFull);
}

void Slider::forgetHandlers()
{
    m_onChange = nullptr;
    Widget::forgetHandlers();
}

// Widens the track only across its length: 200 by 6 points take touches over 200 by 22.
Rect Slider::touchBounds() const
{
    const Rect track = localBounds();
    const Point reach = isVertical() ? Point(kSliderReachPoints, 0) : Point(0, kSliderReachPoints);
    return {track.origin() - reach, {track.width + 2 * reach.x, track.height + 2 * reach.y}};
}

int Slider::percentAt(Point world) const
{
    const Rect track = localBounds();
    const Point at = toLocal(world);
    const float along = isVertical() ? track.maxY() - at.y : at.x - track.x;
    // The longer side is the track's length; the 1 keeps an empty track from dividing by zero. A
    // touch 50 points along 200 gives 25.
    const float length = std::max({track.width, track.height, 1.f});
    return static_cast<int>(std::lround(std::clamp(along / length, 0.f, 1.f) * kFull));
}

void Slider::handleTouch(TouchPhase phase, const Touch& touch)
{
    if (phase == TouchPhase::Began || phase == TouchPhase::Moved) {
        const int before = std::exchange(m_percent, percentAt(touch.location));
        // The handler runs as a copy, as it may call forgetHandlers or set another while it runs.
        // m_percent already has the new value then.
        if (const auto handler = m_onChange; handler && m_percent != before)
            handler();
    }
    Widget::handleTouch(phase, touch);
}

void Slider::draw(DrawList& list, const Transform& toScreen)
{
    Widget::draw(list, toScreen);
    const Rect track = localBounds();
    const float share = static_cast<float>(m_percent) / kFull;
    const Point middle = isVertical() ? Point(track.center().x, track.maxY() - track.height * share)
                                      : Point(track.x + track.width * share, track.center().y);
    const Size knob = m_knob.size();
    m_knob.draw(list, toScreen, {middle - Point(knob.width / 2, knob.height / 2), knob}, vertexColor());
}

RefPtr<Widget> Slider::copyKind() const
{
    // m_onChange is not passed on here.
    const auto copy = makeRef<Slider>();
    copy->m_percent = m_percent;
    copy->m_knob = m_knob;
    return copy;
}

} // namespace platform::ui
