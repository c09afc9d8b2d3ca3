#pragma once

#include "core/ids/Enum.h"

// The numbers that tables, scripts and saves use for items. The content compiler reads this header too.

namespace game {

/// The class ids of goods, which are also their rows and their icon numbers.
enum class GoodsId {
    HPPotion = 0,
    MPPotion = 1,
    HPMPPotion = 2,
    HolyPotion = 3,
    HolyPotionEX = 4,
    GirlyStone = 5,
    SpecialPotion = 6,
    SilverSacrifice = 7,
    GoldenSacrifice = 8,
    HolySacrifice = 9,
    ImplySacrifice = 10,
    SkillReset = 11,
    GiftStrengthen = 12,
    CursePotion = 13,
    EXPPotion = 14,
    LevelUPPotion = 15,
};
constexpr int kGoodsClassCount = 16;

enum class Currency { None = -1, Exploit = 0, Money = 1, Diamond = 2, TowerValue = 3 };

/// Goods of any other kind cannot be sold and are on no page of the bag.
enum class SellKind { Common = 0, Rare = 4 };

enum class WeaponType { Sword, Staff, FistBlade, Lance, Crystal, Pendant, Ring, Gem };

/// The values of `Weapon::getWeaponType`.
constexpr int kMainWeaponSlot = 0;
constexpr int kPendantSlot = 1;
constexpr int kGemSlot = 2;
constexpr int kRingSlot = 3;
constexpr int kCrystalSlot = 4;

/// -1 for a number that is no type.
constexpr int wornSlotOf(WeaponType type)
{
    constexpr int kSlots[] = {kMainWeaponSlot, kMainWeaponSlot, kMainWeaponSlot, kMainWeaponSlot,
                              kCrystalSlot,    kPendantSlot,    kRingSlot,       kGemSlot};
    return type >= WeaponType::Sword && type <= WeaponType::Gem ? kSlots[static_cast<int>(type)] : -1;
}

/// How equipment, passive skills and titles number their bonuses. An actor's own numbering is `Attribute`.
enum class EquipAttribute {
    MaxHP,
    MaxMP,
    PhysicalAttack,
    PhysicalDefence,
    ZoradAttack,
    ZoradDefence,
    Hit,
    Dodge,
    CritRate,
    CritDamage,
    BlockRate,
    BlockPower,
    FlatReduction,
    CritResistance,
    AttackDefenceBonus, ///< Per ten thousand, on both attacks and both defences.
    AbsoluteHit,
    AbsoluteDodge,
};
constexpr int kSkillAttributeCount = 14;
constexpr int kMainAttributeCount = 15;
constexpr int kDeputyAttributeCount = 17;

enum class SkillType { Active, Auxiliary, Passive };

enum class MissionKind { Main, Branch };
enum class MissionState { None = 0, Offered = 1, Accepted = 2, ObjectivesMet = 99, Completed = 100 };
enum class RewardProperty { Money = 0, Diamond = 1, Experience = 5 };

} // namespace game
