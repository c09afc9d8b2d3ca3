/*
 * Runs the life of one buff slot. In a tick the buff acts first, then the icon's blink moves on,
 * then the time counts down, and at 0 the holder is asked to remove the slot.
 */
#include "actors/buffs/BuffInfo.h"

#include "actors/ZObject.h"
#include "actors/buffs/BuffBase.h"

namespace game {
namespace {

// The ticks left at which the end of a buff begins to show.
constexpr int kSlowBlinkTicks = 120;
constexpr int kFastBlinkTicks = 40;
constexpr int kLookEndTicks = 20;

constexpr int kSlowBlinkPeriod = 20;
constexpr int kFastBlinkPeriod = 3;

} // namespace

void BuffInfo::setBuff(BuffBase* held)
{
    buff = held;
}

// Forgets the effect without taking it off, so `undoFrom` has to come first if the holder is to
// get its values back.
void BuffInfo::clean()
{
    buff.reset();
    remainTime = 0;
    active = false;
    permanent = false;
    alpha = kOpaque;
    flashPeriod = 0;
    flashCount = 0;
    laminate = 0;
    tick = 0;
    granted = {};
    m_applied = false;
}

void BuffInfo::logic(ZObject& holder)
{
    // Its own hit may kill the holder, which cleans this slot.
    const RefPtr<BuffBase> held = buff;
    held->logic(holder, *this);
    logicIconVisible();
    if (!active || buff != held)
        return;

    // Tested by equality, so a buff that starts with 60 ticks skips the slow blink and starts at
    // 40 with the fast one.
    if (remainTime == kSlowBlinkTicks)
        flashPeriod = kSlowBlinkPeriod;
    else if (remainTime == kFastBlinkTicks)
        flashPeriod = kFastBlinkPeriod;
    if (permanent)
        return;
    if (--remainTime == kLookEndTicks)
        holder.cleanBFParticle(*buff);
    if (remainTime <= 0)
        holder.removeABuffInfo(this);
}

void BuffInfo::logicIconVisible()
{
    if (flashPeriod == 0) {
        alpha = kOpaque;
        return;
    }
    flashCount = (flashCount + 1) % flashPeriod;
    const int half = flashPeriod / 2;
    // The icon fades out and in again: with a period of 20, counts 0, 5 and 10 give 255, 127 and
    // 0. A period of 1 would divide by 0.
    alpha = std::abs(flashCount - half) * kOpaque / half;
}

void BuffInfo::applyTo(ZObject& holder)
{
    if (!std::exchange(m_applied, true))
        buff->addAffect(holder, *this);
}

void BuffInfo::undoFrom(ZObject& holder)
{
    if (std::exchange(m_applied, false))
        buff->removeAffect(holder, *this);
}

} // namespace game
