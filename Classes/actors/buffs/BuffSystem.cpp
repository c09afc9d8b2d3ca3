/*
 * Fills two fixed pools when the shared instance is built, and lends out their free entries to
 * actors.
 */
#include "actors/buffs/BuffSystem.h"

#include "actors/buffs/BuffInfo.h"
#include "actors/buffs/BuffName.h"
#include "core/SharedInstance.h"
#include "platform/armature/ArmatureRegistry.h"

#include <algorithm>
#include <memory>

namespace game {

BuffSystem& BuffSystem::sharedBuffSystem()
{
    return SharedInstance<BuffSystem>::get();
}

void BuffSystem::purgeBuffSystem()
{
    SharedInstance<BuffSystem>::purge();
}

void BuffSystem::load()
{
    platform::ArmatureRegistry::shared().addFile("armatures/BuffNameAni/BuffNameAni.ExportJson");
    std::ranges::generate(m_slots, makeRef<BuffInfo>);
    std::ranges::generate(m_names, makeRef<BuffName>);
}

void BuffSystem::unload()
{
    // A name still playing has its armature in the world's node tree, with a listener that points
    // back to the name.
    for (BuffName* name : m_names)
        name->finish();
}

BuffInfo* BuffSystem::createBuffInfo() const
{
    // Finding a slot does not reserve it: the caller must set `active`, or the next call returns
    // the same one.
    const auto* const slot = std::ranges::find(m_slots, false, &BuffInfo::active);
    return slot == m_slots.end() ? nullptr : slot->get();
}

BuffName* BuffSystem::createBuffName() const
{
    const auto* const name = std::ranges::find(m_names, false, &BuffName::available);
    return name == m_names.end() ? nullptr : name->get();
}

} // namespace game
