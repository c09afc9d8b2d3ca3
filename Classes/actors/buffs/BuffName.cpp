/*
 * Shows a buff's name over an actor by playing an armature. The end of the animation leads to
 * `finish`, which drops the armature and raises `finished`, while `available` stays set until
 * `setAvailable` changes it.
 */
#include "actors/buffs/BuffName.h"

#include "actors/ZObject.h"
#include "actors/buffs/BuffBase.h"
#include "core/world/ZGame.h"
#include "platform/armature/Armature.h"

namespace game {

BuffName::~BuffName()
{
    finish();
}

void BuffName::setAvailable(bool inUse)
{
    available = inUse;
    finished = false;
}

void BuffName::addBuffName(const ZObject& holder, const BuffBase& buff)
{
    m_armature = Armature::create("BuffNameAni");
    m_armature->setBoneImage("Layer1", fmt::format("{}.png", toInt(buff.buffID)));
    const int y = world().screenY(holder.worldY()) + holder.collisionBox.height / 2;
    m_armature->setPosition(static_cast<float>(holder.worldX()), static_cast<float>(y));
    m_armature->playWithIndex(0);
    // The listener holds a bare `this`, so `finish` clears it, and the destructor calls `finish`.
    m_armature->setMovementListener(
        [this](Armature&, platform::MovementEvent event, const std::string&) { animationEvent(event); });
    world().getRootNode(RootLayer::BuffNames)->addChild(m_armature);
}

void BuffName::animationEvent(platform::MovementEvent event)
{
    if (event != platform::MovementEvent::Start)
        finish();
}

void BuffName::finish()
{
    finished = true;
    // The local reference keeps the armature alive through both calls. A second `finish` finds
    // null and leaves it at the flag.
    if (const RefPtr<Armature> armature = std::exchange(m_armature, nullptr)) {
        armature->setMovementListener({});
        armature->removeFromParent();
    }
}

} // namespace game
