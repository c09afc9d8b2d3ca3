#pragma once

#include <array>

// Where the rows of "gameData.bin" keep each value, for the game and the content compiler alike. Every row has a fixed
// group of ints, A, and a counted one, B.

namespace game::columns {

namespace goods {
constexpr int kLengthA = 7;
constexpr int kLengthB = 47;
enum A { Price = 2, SellKind = 4 };
enum B { BuffLevel = 4, CoolDown = 6, ArenaCoolDown = 10, Quality = 18, SubKind = 46 };
} // namespace goods

namespace equipment {
constexpr int kLengthA = 8;
constexpr int kLengthB = 48;
enum A { Icon = 0, Level = 1, Price = 2, Type = 3, ExploitPrice = 5, SellBase = 7 };
enum B {
    TowerPrice = 0,
    Quality = 18,
    Limited = 21,
    Appearance = 22,
    AnimatedIcon = 24,
    FirstDeputy = 25,
    FirstBuff = 42,
    Rank = 46,
};
} // namespace equipment

namespace skill {
constexpr int kLengthA = 14;
constexpr int kLengthB = 24;
enum A {
    OpenLevel = 1,
    Particle = 2,
    MPCode = 3,
    PointCode = 4,
    RunTime = 5,
    CoolDown = 6,
    BuffLevels = 7,
    BuffChances = 8,
    Type = 13,
};
/// Only an active skill has the columns up to `ArenaFactor`; the others keep their attributes there.
enum B {
    Summon = 0,
    AttackType = 1,
    AbsoluteDamage = 2,
    AbsoluteHit = 3,
    DamagePercent = 4,
    FlatDamage = 5,
    RepeatCount = 6,
    RepeatInterval = 7,
    Warning = 8,
    FlatDamagePerLevel = 9,
    BuffTimes = 10,
    ExtraCritRate = 11,
    ArenaFactor = 12,
    OpenStage = 22,
    Icon = 23,
};
} // namespace skill

/// In group B, by `EquipAttribute`: the main attributes of equipment, and the first 14 for a skill.
inline constexpr std::array kAttributes{1, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 47};

/// A carried buff's code is its id times this, plus its level.
constexpr int kBuffCodeScale = 1000;

} // namespace game::columns
