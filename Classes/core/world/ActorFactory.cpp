#include "actors/hero/ZHero.h"
#include "actors/monsters/ZEnemies.h"
#include "actors/stage/ZBattle110.h"
#include "actors/stage/ZBox101.h"
#include "actors/stage/ZCamera.h"
#include "actors/stage/ZLevel.h"
#include "actors/stage/ZNPC.h"
#include "actors/stage/ZPortal115.h"
#include "actors/stage/ZScene11.h"
#include "actors/stage/ZScript.h"
#include "actors/stage/ZWeaponEXP117.h"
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
    {ClassId::Hero, make<ZHero>},
    {ClassId::Enemy30, make<ZEnemy30>},
    {ClassId::Enemy31, make<ZEnemy31>},
    {ClassId::Enemy32, make<ZEnemy32>},
    {ClassId::DropChest, make<ZBox101>},
    {ClassId::Scenery, make<ZScene11>},
    {ClassId::Battle, make<ZBattle110>},
    {ClassId::ScriptTrigger, make<ZScript>},
    {ClassId::LevelRoot, make<ZLevel>},
    {ClassId::Npc, make<ZNPC>},
    {ClassId::CameraAnchor, make<ZCamera>},
    {ClassId::Portal, make<ZPortal115>},
    {ClassId::WeaponShowcase, make<ZWeaponEXP117>},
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
