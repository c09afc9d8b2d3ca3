/*
 * Plays a grab in two states. The first hides the hero at its key frame and, when over, moves this
 * actor to the caster. The second gives the hero the caster's buffs, sets it down at the caster's
 * place and shows it again, then removes the actor.
 */
#include "actors/hazards/ZEnemy91.h"

#include "actors/hero/ZHero.h"
#include "core/world/ZGame.h"

namespace game {
namespace {

constexpr ActorState kSummonIn{14};
constexpr ActorState kSummonOut{15};

void moveOnto(ZObject& actor, const ZObject& place)
{
    actor.setWorldX(place.worldX());
    actor.setWorldY(place.groundY());
}

} // namespace

void ZEnemy91::initState()
{
    setState(kSummonIn);
}

void ZEnemy91::action()
{
    ZObject::action();
    if (state() == kSummonIn)
        doSummonIn();
    else if (state() == kSummonOut)
        doSummonOut();
}

void ZEnemy91::doSummonIn()
{
    if (isKeyFrame()) {
        // The node, because the hero sets its own `Visible` flag in every tick.
        m_hiddenHero = world().hero.get();
        m_hiddenHero->setVisible(false);
    }
    if (isActionOver()) {
        moveOnto(*this, *getSpellcaster());
        setState(kSummonOut);
    }
}

void ZEnemy91::doSummonOut()
{
    if (isKeyFrame()) {
        ZObject& caster = *getSpellcaster();
        caster.addBuff(*world().hero, BuffTable::VictimOnHit);
        moveOnto(*world().hero, caster);
        showHero();
    }
    if (isActionOver())
        dead();
}

void ZEnemy91::dead()
{
    world().removeZObject(this);
    setVisible(false);
}

void ZEnemy91::Clean()
{
    // The hero outlives the level.
    showHero();
    ZHazard::Clean();
}

// The stored reference doubles as the mark that the hero is hidden, so a call from `Clean` after a
// normal release does nothing.
void ZEnemy91::showHero()
{
    if (const RefPtr<ZObject> hero = std::exchange(m_hiddenHero, nullptr))
        hero->setVisible(true);
}

} // namespace game
