/*
 * Creates the actor that belongs to a class number. `produceActor` searches a constant table of
 * numbers and factory functions, and calls the one that matches, so no actor exists until it is
 * asked for. The result is held as a `ZObject`, whatever its concrete class, and the caller has to
 * place it in the world. A new actor class needs its header here and a row in the table.
 */
#include "actors/bosses/ZBoss60.h"
#include "actors/bosses/ZBossCat69.h"
#include "actors/bosses/ZBossInvoker63.h"
#include "actors/bosses/ZBossPaladin66.h"
#include "actors/bosses/ZBossPoseidon64.h"
#include "actors/bosses/ZBossPrincess68.h"
#include "actors/bosses/ZBossSword65.h"
#include "actors/bosses/ZBossWolf61.h"
#include "actors/bosses/ZBossWolf62.h"
#include "actors/bosses/ZEnemy51.h"
#include "actors/hazards/ZEnemy91.h"
#include "actors/hazards/ZGroundMarks.h"
#include "actors/hazards/ZTotem.h"
#include "actors/hero/ZHero.h"
#include "actors/hero/ZMirrorHero.h"
#include "actors/monsters/ZEnemies.h"
#include "actors/monsters/ZEnemy50.h"
#include "actors/stage/ZBattle110.h"
#include "actors/stage/ZBox101.h"
#include "actors/stage/ZCamera.h"
#include "actors/stage/ZEndlessController.h"
#include "actors/stage/ZLevel.h"
#include "actors/stage/ZNPC.h"
#include "actors/stage/ZPortal115.h"
#include "actors/stage/ZScene11.h"
#include "actors/stage/ZScript.h"
#include "actors/stage/ZWeaponEXP117.h"
#include "core/world/ZGame.h"

namespace game {
namespace {

// Gives every actor class a function of one and the same type, which lets them share a table. The
// class must derive from `ZObject` and be constructible without arguments, or its row does not
// compile.
template <class Actor>
RefPtr<ZObject> make()
{
    return makeRef<Actor>();
}

// The search stops at the first match, so a second row for the same number would have no effect.
// Otherwise the order of the rows does not matter.
constexpr std::pair<ClassId, RefPtr<ZObject> (*)()> kActorFactories[] = {
    {ClassId::Hero, make<ZHero>},
    {ClassId::MirrorHero0, make<ZMirrorHero0>},
    {ClassId::MirrorHero1, make<ZMirrorHero1>},
    {ClassId::Enemy30, make<ZEnemy30>},
    {ClassId::Enemy31, make<ZEnemy31>},
    {ClassId::Enemy32, make<ZEnemy32>},
    {ClassId::ThreeFormBoss, make<ZBoss60>},
    {ClassId::Wolf61, make<ZBossWolf61>},
    {ClassId::Wolf62, make<ZBossWolf62>},
    {ClassId::Invoker, make<ZBossInvoker63>},
    {ClassId::Poseidon, make<ZBossPoseidon64>},
    {ClassId::Sword, make<ZBossSword65>},
    {ClassId::Paladin, make<ZBossPaladin66>},
    {ClassId::Princess, make<ZBossPrincess68>},
    {ClassId::Cat, make<ZBossCat69>},
    {ClassId::DropChest, make<ZBox101>},
    {ClassId::Scenery, make<ZScene11>},
    {ClassId::Battle, make<ZBattle110>},
    {ClassId::ScriptTrigger, make<ZScript>},
    {ClassId::LevelRoot, make<ZLevel>},
    {ClassId::Npc, make<ZNPC>},
    {ClassId::CameraAnchor, make<ZCamera>},
    {ClassId::Portal, make<ZPortal115>},
    {ClassId::EndlessController, make<ZEndlessController>},
    {ClassId::Minion, make<ZEnemy50>},
    {ClassId::Clone, make<ZEnemy51>},
    {ClassId::Stone90, make<ZEnemyStone90>},
    {ClassId::Grab, make<ZEnemy91>},
    {ClassId::Warning, make<ZEnemy92>},
    {ClassId::DisperseZone, make<ZEnemy93>},
    {ClassId::Stone94, make<ZEnemyStone94>},
    {ClassId::Stone95, make<ZEnemyStone95>},
    {ClassId::WeaponShowcase, make<ZWeaponEXP117>},
};

} // namespace

RefPtr<ZObject> ZGame::produceActor(ClassId classId)
{
    for (const auto& [candidate, factory] : kActorFactories) {
        if (candidate == classId)
            return factory();
    }
    // A number without a row still gives an object, a plain `ZObject`, so a caller cannot tell an
    // unknown class by a null result.
    return make<ZObject>();
}

} // namespace game
