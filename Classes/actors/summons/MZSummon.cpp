/*
 * Hands out summons from a fixed array made once, with inUse as the only mark of a free place.
 * ZSummon::Clean clears that mark, which dead() makes sure of.
 */
#include "actors/summons/MZSummon.h"

#include "actors/summons/ZSummon.h"
#include "core/SharedInstance.h"

#include <algorithm>

namespace game {

MZSummon& MZSummon::sharedMZSummon()
{
    return SharedInstance<MZSummon>::get();
}

void MZSummon::purgeMZSummon()
{
    // Uses find, since get would create a pool just to destroy it.
    MZSummon* summons = SharedInstance<MZSummon>::find();
    if (!summons)
        return;
    summons->cleanAllSummonWithState(GameState::UI);
    summons->cleanAllSummonWithState(GameState::Run);
    SharedInstance<MZSummon>::purge();
}

MZSummon::MZSummon()
{
    std::ranges::generate(m_pool, makeRef<ZSummon>);
}

ZSummon* MZSummon::get()
{
    auto* const summon = std::ranges::find(m_pool, false, &ZSummon::inUse);
    if (summon == m_pool.end())
        return nullptr;
    (*summon)->inUse = true;
    return *summon;
}

void MZSummon::cleanAllSummonWithState(GameState state)
{
    for (ZSummon* summon : m_pool) {
        if (summon->inUse && summon->gameState == state) {
            summon->dead();
            // The summon is still valid after dead(), because the pool holds a reference.
            summon->stopAllEffects();
        }
    }
}

void MZSummon::Clean()
{
    for (ZSummon* summon : m_pool) {
        if (summon->inUse)
            summon->dead();
    }
}

} // namespace game
