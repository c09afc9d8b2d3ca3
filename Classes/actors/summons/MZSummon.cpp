#include "actors/summons/MZSummon.h"

#include "actors/summons/ZSummon.h"

#include <algorithm>

namespace game {
namespace {

std::unique_ptr<MZSummon> g_instance;

} // namespace

MZSummon& MZSummon::sharedMZSummon()
{
    if (!g_instance)
        g_instance = std::make_unique<MZSummon>();
    return *g_instance;
}

void MZSummon::purgeMZSummon()
{
    if (!g_instance)
        return;
    g_instance->cleanAllSummonWithState(GameState::UI);
    g_instance->cleanAllSummonWithState(GameState::Run);
    g_instance.reset();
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
