/*
 * Counts kills towards a mission's objectives and moves it to `ObjectivesMet` once none is short.
 */
#include "core/items/Mission.h"

#include "core/world/ZGame.h"
#include "forms/hud/frmShelter.h"

#include <algorithm>

namespace game {

void Mission::clean()
{
    state = MissionState::None;
    m_kills = {};
}

void Mission::setMonsterType(const Objectives& types)
{
    m_monsterTypes = types;
    hasObjectives = std::ranges::any_of(types, [](int type) { return type > 0; });
}

bool Mission::killMonster(int monsterType)
{
    // `Completed` ranks above `ObjectivesMet`, so finished missions ignore kills too.
    if (state >= MissionState::ObjectivesMet)
        return false;
    bool counted = false;
    // One kill fills one slot at most: with the same type in two slots, the second starts only
    // when the first is full.
    for (std::size_t i = 0; i < m_kills.size() && !counted; ++i) {
        if (m_monsterTypes[i] != monsterType || m_kills[i] >= m_neededKills[i])
            continue;
        counted = true;
        ++m_kills[i];
        const GbkText monster = world().getObjectTypeName(monsterType).value_or(GbkText());
        if (frmShelter::Instance)
            frmShelter::Instance->showKillAmyCount(formatGbk("{}:{}/{}", monster, m_kills[i], m_neededKills[i]));
    }
    checkKillMonster();
    return counted;
}

void Mission::checkKillMonster()
{
    // Slots of type 0 are passed over, so a mission without objectives is met at the first check.
    for (std::size_t i = 0; i < m_kills.size(); ++i) {
        if (m_monsterTypes[i] > 0 && m_kills[i] < m_neededKills[i])
            return;
    }
    state = MissionState::ObjectivesMet;
}

} // namespace game
