/*
 * Wraps one particle system as an interface effect and raises `done` when there is nothing left to
 * play.
 */
#include "actors/particles/EParticle.h"

#include "platform/particles/ParticleSystem.h"

namespace game {

EParticle::EParticle()
{
    setAnchor({0.5f, 0.5f});
}

bool EParticle::init(int index)
{
    if (index < 0 || index >= std::ssize(strEParticle))
        return false;
    m_system = ParticleSystem::create(strEParticle[index]);
    addChild(m_system);
    return true;
}

void EParticle::checkExcuteOver()
{
    // An effect whose `init` failed has no system, so it counts as over on the first check, as
    // does one that is no longer running.
    if (!isRunning() || !m_system || m_system->isOver())
        done = true;
}

void EParticle::onPause()
{
    paused = true;
    if (m_system)
        m_system->pause();
}

void EParticle::onResume()
{
    paused = false;
    if (m_system)
        m_system->resume();
}

void EParticle::setParColor(Color tint, std::uint8_t alpha)
{
    if (!m_system)
        return;
    m_system->setStartColor(tint, alpha);
    m_system->setEndColor(tint, alpha);
}

} // namespace game
