/*
 * Plays key-framed animations on widgets. add files an animation under its layout and name; play
 * starts a run that shares it, shows the first frame and makes sure that the one frame timer is
 * on. At each tick, step advances the runs and applies their tracks, and only then removes the
 * finished runs and calls their end callbacks. A key has at most one run, since start stops the
 * earlier one first.
 */
#include "platform/ui/Animations.h"

#include "platform/base/Immortal.h"
#include "platform/base/Log.h"

#include <algorithm>

namespace platform::ui {
namespace {

using Easing = Animation::Easing;
using Property = Animation::Property;

constexpr float kOvershoot = 1.7f;
/// Keeps rounding from adding a frame to an animation that lasts a whole number of them.
constexpr double kSlackSeconds = 1e-4;

// Maps the elapsed share of the way between two keys, 0 to 1, to the share of the change in value.
// Back runs past the goal: at t = 0.5 it gives 1 + 0.25 * (1.7 - 2.7 * 0.5) = 1.0875, and at 1
// exactly 1. Step stays at 0, so the old value holds until valueAt reaches the next key.
float eased(Easing easing, float t)
{
    const float left = 1 - t;
    switch (easing) {
    case Easing::Linear:
        return t;
    case Easing::In:
        return t * t;
    case Easing::Out:
        return 1 - left * left;
    case Easing::Smooth:
        return t * t * (3 - 2 * t);
    case Easing::Back:
        return 1 + left * left * (kOvershoot - (kOvershoot + 1) * left);
    case Easing::Step:
        break;
    }
    return 0;
}

float valueAt(const std::vector<Animation::Key>& keys, float seconds)
{
    // The first key later than the given time. Of several keys at one time the last therefore
    // counts, and the division below cannot be by zero. With 0 at 0 s and a linear 10 at 2 s, 0.5
    // s gives a share of 0.25 and the value 2.5.
    const auto next = std::ranges::upper_bound(keys, seconds, {}, &Animation::Key::seconds);
    if (next == keys.begin())
        return next->value;
    const Animation::Key& last = *std::prev(next);
    if (next == keys.end())
        return last.value;
    const float share = (seconds - last.seconds) / (next->seconds - last.seconds);
    return std::lerp(last.value, next->value, eased(next->easing, share));
}

void apply(Widget& widget, Property property, float value)
{
    const auto byte = static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.f, 255.f)));
    // A colour track sets one channel and keeps the other two, so red, green and blue can run side
    // by side.
    const Color color = widget.color();
    switch (property) {
    case Property::X:
        return widget.setPositionX(value);
    case Property::Y:
        return widget.setPositionY(value);
    case Property::ScaleX:
        return widget.setScaleX(value);
    case Property::ScaleY:
        return widget.setScaleY(value);
    case Property::Rotation:
        return widget.setRotation(value);
    case Property::Opacity:
        return widget.setOpacity(byte);
    case Property::Red:
        return widget.setColor({byte, color.g, color.b});
    case Property::Green:
        return widget.setColor({color.r, byte, color.b});
    case Property::Blue:
        return widget.setColor({color.r, color.g, byte});
    case Property::Visible:
        return widget.setVisible(value != 0);
    }
}

std::string keyOf(std::string_view layout, std::string_view name)
{
    return fmt::format("{}/{}", layout, name);
}

} // namespace

void Animation::show(float time) const
{
    for (const Track& track : tracks)
        apply(*track.widget, track.property, valueAt(track.keys, time));
}

Animations& Animations::shared()
{
    return immortal<Animations>();
}

void Animations::purge()
{
    shared() = {};
}

void Animations::add(std::string_view layout, std::string_view name, Animation animation)
{
    // A run holds its own reference, so replacing an animation does not disturb one that is
    // playing.
    m_animations[keyOf(layout, name)] = std::make_shared<Animation>(std::move(animation));
}

const Animation* Animations::find(std::string_view layout, std::string_view name) const
{
    const auto found = m_animations.find(keyOf(layout, name));
    return found == m_animations.end() ? nullptr : found->second.get();
}

void Animations::play(std::string_view layout, std::string_view name)
{
    start(layout, name);
}

void Animations::play(std::string_view layout, std::string_view name, const Lifetime& owner,
                      std::function<void()> onEnd)
{
    Run& run = start(layout, name);
    if (!onEnd)
        return;
    // Whoever waits for the end of a loop waits for ever, and usually with the input held.
    if (run.animation->loops)
        return logError(R"(The animation "{}" of "{}" loops, so it has no end to wait for)", name, layout);
    run.onEnd = owner.guard(std::move(onEnd));
}

Animations::Run& Animations::start(std::string_view layout, std::string_view name)
{
    stop(layout, name);
    Run run{keyOf(layout, name)};
    if (const auto found = m_animations.find(run.key); found != m_animations.end()) {
        run.animation = found->second;
    } else {
        logError(R"(Layout "{}" has no animation "{}")", layout, name);
        // Empty and zero seconds long, so the next step ends it and its callback still comes.
        run.animation = std::make_shared<Animation>();
    }
    run.animation->show(0);
    if (!m_timer.isActive())
        m_timer.start(kEveryFrame, [this](float seconds) { step(seconds); });
    // The reference holds only until m_runs next changes.
    return m_runs.emplace_back(std::move(run));
}

void Animations::stop(std::string_view layout, std::string_view name)
{
    std::erase_if(m_runs, [key = keyOf(layout, name)](const Run& run) { return run.key == key; });
}

bool Animations::isPlaying(std::string_view layout, std::string_view name) const
{
    return std::ranges::find(m_runs, keyOf(layout, name), &Run::key) != m_runs.end();
}

void Animations::step(float seconds)
{
    for (Run& run : m_runs) {
        const Animation& animation = *run.animation;
        run.seconds += seconds;
        // The time beyond the end is kept: 2.3 s into a loop of 2 s becomes 0.3 s. A length of
        // zero is left out, as fmod would give NaN.
        if (animation.loops && animation.seconds > 0)
            run.seconds = std::fmod(run.seconds, animation.seconds);
        run.hasEnded = !animation.loops && run.seconds + kSlackSeconds >= animation.seconds;
        animation.show(run.hasEnded ? animation.seconds : static_cast<float>(run.seconds));
    }
    // One at a time, because a callback may stop or replay any animation, an ended one too.
    for (;;) {
        const auto ended = std::ranges::find(m_runs, true, &Run::hasEnded);
        if (ended == m_runs.end())
            return;
        // Taken out before the call, so that the callback can play the same animation again
        // without its new run being erased.
        const Run run = std::move(*ended);
        m_runs.erase(ended);
        if (run.onEnd)
            run.onEnd();
    }
}

} // namespace platform::ui
