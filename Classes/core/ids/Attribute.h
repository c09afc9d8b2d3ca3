#pragma once

#include "core/ids/Enum.h"

namespace game {

/// What combat reads of an actor. Rates are per ten thousand.
enum class Attribute {
    HP = 0,
    MaxHP = 1,
    MP = 2,
    MaxMP = 3,
    ExperienceNeeded = 4, ///< For a monster, the experience that it gives.
    PhysicalAttack = 5,
    PhysicalDefence = 6,
    ZoradAttack = 7,
    ZoradDefence = 8,
    Hit = 9,
    Dodge = 10,
    CritRate = 11,
    CritDamage = 12,
    BlockRate = 13,
    BlockPower = 14,
    FlatReduction = 15,
    CritResistance = 16,
    AbsoluteHit = 17,
    AbsoluteDodge = 18,
    Spare = 20,      ///< Carried along, read by nothing.
    AttackType = 21, ///< 0 physical, 1 zorad.
    MoveSpeed = 22,  ///< Points a tick.
    Experience = 23,

    // Derived from the ones above.
    PhysicalReductionRate = 24,
    PhysicalFlatReduction = 25,
    ZoradReductionRate = 26,
    ZoradFlatReduction = 27,
    CritRateReduction = 28,
    CritDamageReduction = 29,
    BlockReduction = 30,
    HitRate = 31,
    DodgeRate = 32,
};

using Attributes = EnumArray<Attribute, int, 34>;
/// The values that attributes are computed from: born values, base values and bonuses.
using Properties = EnumArray<Attribute, int, 24>;

} // namespace game
