/*
 * Hands out one-shot animations from a fixed pool that the constructor fills, so `get` creates
 * none. An animation's `busy` flag alone decides whether it is updated and painted.
 */
#include "core/graphics/AniManager.h"

#include "core/SharedInstance.h"
#include "core/graphics/SingleAnimation.h"

namespace game {

AniManager& AniManager::sharedAniManager()
{
    return SharedInstance<AniManager>::get();
}

void AniManager::purgeAniManager()
{
    if (AniManager* manager = SharedInstance<AniManager>::find())
        manager->Clean();
    SharedInstance<AniManager>::purge();
}

AniManager::AniManager()
{
    for (RefPtr<SingleAnimation>& animation : m_pool)
        animation = makeRef<SingleAnimation>();
}

AniManager::~AniManager() = default;

SingleAnimation* AniManager::get()
{
    for (SingleAnimation* animation : m_pool) {
        // Tests and claims in one step; an animation that was already busy just stays so.
        if (!std::exchange(animation->busy, true))
            return animation;
    }
    return nullptr;
}

void AniManager::logic()
{
    for (SingleAnimation* animation : m_pool) {
        if (animation->busy)
            animation->logic();
    }
}

void AniManager::paint()
{
    for (SingleAnimation* animation : m_pool) {
        if (animation->busy)
            animation->paint();
    }
}

void AniManager::Clean()
{
    for (SingleAnimation* animation : m_pool)
        animation->Clean();
}

} // namespace game
