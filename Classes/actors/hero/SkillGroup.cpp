/*
 * Keeps the place in a button's chain of four skills: advance moves currentSlot to the next usable
 * one and starts the countdowns, which logic runs down tick by tick until the chain falls back to
 * its start.
 */
#include "actors/hero/SkillGroup.h"

#include "actors/ZObject.h"
#include "core/items/Skill.h"
#include "core/tables/Record.h"

namespace game {

bool SkillGroup::isUsable(int slot) const
{
    const Skill* skill = rowAt(m_owner.activeSkills, entries[slot]);
    return skill && skill->open && skill->getLevel() > 0;
}

void SkillGroup::initDefaultExcuteSkill()
{
    restoreTicks = 0;
    startSlot = 0;
    while (startSlot < kLength && !isUsable(startSlot))
        ++startSlot;
    // With nothing usable the search stops at 4, which wraps to 0 and stays a valid index.
    startSlot %= kLength;
    currentSlot = startSlot;
}

void SkillGroup::updateExcuteSkill()
{
    // A chain with nothing usable comes round to where it was.
    for (int tries = 0; tries < kLength; ++tries) {
        currentSlot = (currentSlot + 1) % kLength;
        if (isUsable(currentSlot))
            return;
    }
}

void SkillGroup::checkRestoreStart()
{
    // Back at the start there is nothing to restore, so the countdown that advance has just set is
    // dropped.
    if (currentSlot == startSlot)
        restoreTicks = 0;
}

void SkillGroup::advance()
{
    const int before = currentSlot;
    updateExcuteSkill();
    if (currentSlot != before) {
        switchTicks = kSwitchTicks;
        restoreTicks = kRestoreTicks;
    }
    checkRestoreStart();
}

void SkillGroup::logic()
{
    if (switchTicks > 0)
        --switchTicks;
    if (restoreTicks > 0 && --restoreTicks == 0)
        initDefaultExcuteSkill();
}

} // namespace game
