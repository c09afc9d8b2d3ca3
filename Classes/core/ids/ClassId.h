#pragma once

#include "core/ids/Enum.h"

namespace game {

/// Which class the factory makes for an actor. Any other number makes a plain `ZObject`.
enum class ClassId {
    Hero = 0,
    MirrorHero0 = 1,
    MirrorHero1 = 2,
    Scenery = 11,
    Enemy30 = 30,
    Enemy31 = 31,
    Enemy32 = 32,
    Minion = 50,
    Clone = 51,
    ThreeFormBoss = 60,
    Wolf61 = 61,
    Wolf62 = 62,
    Invoker = 63,
    Poseidon = 64,
    Sword = 65,
    Paladin = 66,
    Princess = 68,
    Cat = 69,
    Stone90 = 90,
    Grab = 91,
    Warning = 92,
    DisperseZone = 93,
    Stone94 = 94,
    Stone95 = 95,
    SpawnPoint = 100,
    DropChest = 101,
    Battle = 110,
    ScriptTrigger = 111,
    LevelRoot = 112,
    Npc = 113,
    CameraAnchor = 114,
    Portal = 115,
    EndlessController = 116,
    WeaponShowcase = 117,
};

/// The side and role of an actor, fixed by its class.
enum class ActorKind {
    Plain = 0,
    Hero = 1,
    Logic = 3,
    Monster = 4,
    Boss = 5, ///< Mirror heroes too.
    Stone = 6,
    Interactive = 7,
};

} // namespace game
