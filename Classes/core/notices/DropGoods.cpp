/*
 * Animates one notice by tick counters: a slide of 10 ticks, a hold of 80 and a fade of 10, after
 * which `done` is set. Rising runs independently of these phases.
 */
#include "core/notices/DropGoods.h"

#include "platform/ui/Widget.h"

namespace game {
namespace {

constexpr int kSlideTicks = 10;
constexpr int kSlidePointsPerTick = 25;
constexpr int kHoldTicks = 80;
constexpr int kFadeTicks = 10;
constexpr int kRiseTicks = 8;
constexpr int kRisePointsPerTick = 4;
constexpr int kRowPoints = 28;
constexpr int kMaxOpacity = 178;

} // namespace

// Starts 10 * 25 = 250 points to the left, so the slide ends exactly at 0.
DropGoods::DropGoods() : x(-kSlideTicks * kSlidePointsPerTick), m_slideTicks(kSlideTicks) {}

DropGoods::~DropGoods() = default;

void DropGoods::setWTNode(ui::Widget* node)
{
    widget = node;
}

void DropGoods::setMove(bool moving)
{
    m_moving = moving;
    // Adds up, so pushes that arrive during a rise are not lost.
    m_moveTicks += kRiseTicks;
    ++m_pushes;
}

void DropGoods::setFade(bool fading)
{
    m_fading = fading;
    m_fadeTicks = kFadeTicks;
}

void DropGoods::logic()
{
    // Tested before the slide, so a hold that begins this tick is first counted in the next.
    if (m_holdTicks > 0 && --m_holdTicks == 0)
        setFade(true);
    if (m_slideTicks > 0) {
        x += kSlidePointsPerTick;
        if (--m_slideTicks == 0)
            m_holdTicks = kHoldTicks;
    }
    if (m_moving)
        rise();
    if (m_fading)
        fade();
}

void DropGoods::rise()
{
    if (m_moveTicks <= 0) {
        m_moving = false;
        return;
    }
    // Eight ticks of 4 points would give 32; this stops each push at its row of 28.
    if (m_pushes * kRowPoints >= y + kRisePointsPerTick)
        y += kRisePointsPerTick;
    --m_moveTicks;
}

void DropGoods::fade()
{
    if (m_fadeTicks <= 0) {
        done = true;
        m_fading = false;
        return;
    }
    if (widget)
        widget->setOpacity(static_cast<std::uint8_t>(kMaxOpacity * m_fadeTicks / kFadeTicks));
    --m_fadeTicks;
}

} // namespace game
