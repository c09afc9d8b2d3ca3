/*
 * Drives a set of emitters as one scene node. Each frame `update` advances the clock, moves the
 * particles, lets the emitters emit their share of the elapsed time and stops emission once the
 * duration is reached; living particles then go on until they expire. `draw` decides whether
 * particles stay where they were born or move along with the node.
 */
#include "platform/particles/ParticleSystem.h"

#include "platform/base/Log.h"
#include "platform/base/Plist.h"

namespace platform {

namespace {

Emitter::Tint tintOf(Color color, std::uint8_t opacity)
{
    constexpr float kFull = Node::kOpaque;
    return {color.r / kFull, color.g / kFull, color.b / kFull, opacity / kFull};
}

} // namespace

ParticleSystem* ParticleSystem::create(std::string_view plistFile)
{
    const Plist description = Plist::load(plistFile).value_or(Plist());
    // A failed load still gives a node, but one without emitters that starts inactive, so the
    // caller gets no null pointer.
    if (description["emitters"].items().empty())
        logError("Cannot load the particle system {}", plistFile);
    return makeParked<ParticleSystem>(description);
}

ParticleSystem::ParticleSystem(const Plist& description)
    : m_duration(description["duration"].number()),
      m_positioning(description["grouped"].number() != 0 ? Positioning::Grouped : Positioning::Relative)
{
    for (const Plist& emitter : description["emitters"].items())
        m_emitters.emplace_back(emitter);
    m_active = !m_emitters.empty();
}

void ParticleSystem::setTexture(Texture* texture)
{
    // Emitters read their settings when they draw, so this also changes the particles already
    // alive.
    for (Emitter& emitter : m_emitters)
        emitter.settings().texture = texture;
}

void ParticleSystem::setStartColor(Color color, std::uint8_t opacity)
{
    for (Emitter& emitter : m_emitters)
        emitter.settings().startColor = tintOf(color, opacity);
}

void ParticleSystem::setEndColor(Color color, std::uint8_t opacity)
{
    for (Emitter& emitter : m_emitters)
        emitter.settings().endColor = tintOf(color, opacity);
}

int ParticleSystem::particleCount() const
{
    int count = 0;
    for (const Emitter& emitter : m_emitters)
        count += emitter.particleCount();
    return count;
}

// Scheduled here, because leaving a parent with clean-up drops the callback.
void ParticleSystem::onEnter()
{
    schedule("particles", kEveryFrame, [this](float seconds) { update(seconds); });
}

void ParticleSystem::update(float seconds)
{
    if (m_paused)
        return;
    const float from = std::exchange(m_elapsed, m_elapsed + seconds);
    // With a duration of 1 s, a step from 0.9 to 1.1 emits just for 0.9 to 1, so a long frame adds
    // no extra particles.
    const bool ends = m_duration != kEndless && m_elapsed >= m_duration;
    const Point origin = toParentTransform().apply({});
    for (Emitter& emitter : m_emitters) {
        emitter.advance(seconds);
        if (m_active)
            emitter.emit(from, ends ? m_duration : m_elapsed, origin);
    }
    // Cleared after the loop, so that every emitter gets the last interval.
    if (ends)
        m_active = false;
    if (m_autoRemove && isOver())
        removeFromParent();
}

void ParticleSystem::draw(DrawList& list, const Transform& toScreen)
{
    // Such a transform has no inverse, and it flattens the node so that there is nothing to see.
    if (toParentTransform().determinant() == 0)
        return;
    const Transform fromParent = toParentTransform().inverted();
    for (const Emitter& emitter : m_emitters)
        emitter.draw(list, toScreen, m_positioning == Positioning::Relative ? &fromParent : nullptr, vertexColor());
}

} // namespace platform
