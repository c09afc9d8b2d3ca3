#include "actors/hero/ZHero.h"
#include "actors/monsters/ZEnemies.h"
#include "actors/stage/ZBox101.h"
#include "core/world/ZGame.h"

namespace game {
namespace {

template <class Actor>
RefPtr<ZObject> make()
{
    return makeRef<Actor>();
}

// PENDING: the rivals, the minion, the clone, the bosses, the hazards and the endless controller.
constexpr std::pair<ClassId, RefPtr<ZObject> (*)()> kActorFactories[] = {
    {ClassId::Hero, make<ZHero>},       {ClassId::Enemy30, make<ZEnemy30>},  {ClassId::Enemy31, make<ZEnemy31>},
    {ClassId::Enemy32, make<ZEnemy32>}, {ClassId::DropChest, make<ZBox101>},
};

} // namespace

RefPtr<ZObject> ZGame::produceActor(ClassId classId)
{
    for (const auto& [candidate, factory] : kActorFactories) {
        if (candidate == classId)
            return factory();
    }
    return make<ZObject>();
}

} // namespace game
