/*
 * Gives the status effects fixed numbers that run without gaps from 0 to 51, so that an id can
 * also index an array.
 */
#pragma once

#include "core/ids/Enum.h"

namespace game {

/// Every status effect, named after its class.
enum class BuffId {
    // Zero, so a value-initialised id means no effect.
    None = 0,
    PowerIntensify = 1,
    ZoradIntensify = 2,
    IronWall = 3,
    Resistance = 4,
    SingleForce = 5,
    Dodge = 6,
    RoseFinch = 7,
    Tortoise = 8,
    Dragon = 9,
    Tiger = 10,
    Providence = 11,
    Blessed = 12,
    Decelerate = 13,
    Frozen = 14,
    Dazed = 15,
    Sleepy = 16,
    Poison = 17,
    Flame = 18,
    Darkness = 19,
    BreakArmour = 20,
    Penetrate = 21,
    Swear = 22,
    Justicar = 23,
    SpiritBroken = 24,
    Judge = 25,
    SuckBlood = 26,
    AbsoluteHurt = 27,
    AbnormalResistance = 28,
    SuckDamage = 29,
    ZoradImmune = 30,
    PhysicalImmune = 31,
    Burst = 32,
    LoseBlood = 33,
    Ossification = 34,
    HolyShield = 35,
    Polacanthus = 36,
    Phantom = 37,
    DisperseMatrix = 38,
    IceRidge = 39,
    Distortion = 40,
    HolyConstrait = 41,
    ZoradSwallow = 42,
    Dusk = 43,
    Dawn = 44,
    ForeverNight = 45,
    Forever = 46,
    GodsCreation = 47,
    Tsundere = 48,
    Immune = 49,
    ProvidenceEX = 50,
    Battle = 51,
};

// One more than `Battle`, the highest id, because `None` takes place 0. A new highest id has to
// raise it, or it would index past an array of this length.
constexpr int kBuffIdCount = 52;

} // namespace game
