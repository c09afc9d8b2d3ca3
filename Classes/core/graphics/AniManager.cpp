#include "core/graphics/AniManager.h"

#include "core/graphics/SingleAnimation.h"

namespace game {
namespace {

std::unique_ptr<AniManager> instance;

} // namespace

AniManager& AniManager::sharedAniManager()
{
    if (!instance)
        instance = std::make_unique<AniManager>();
    return *instance;
}

void AniManager::purgeAniManager()
{
    if (instance)
        instance->Clean();
    instance.reset();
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
