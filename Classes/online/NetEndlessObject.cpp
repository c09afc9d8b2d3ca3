/*
 * Offers buffs for the endless mode and fills the carried slots.
 */
#include "online/NetEndlessObject.h"

#include "actors/buffs/BuffBase.h"
#include "actors/buffs/BuffSystem.h"

namespace game {

void NetEndlessObject::updateRandomBuff()
{
    for (BuffId id : {BuffId::PowerIntensify, BuffId::ZoradIntensify, BuffId::IronWall})
        randomBuffs.emplace_back(BuffSystem::produceBuff(id, 1));
}

void NetEndlessObject::setNewCarryBuff(int slot, BuffBase* buff)
{
    // Slots 0 to 2 are taken, any other is ignored; null empties a slot.
    if (isWithin(slot, 0, kCarriedBuffSlots - 1))
        carriedBuffs[slot] = buff;
}

} // namespace game
