#pragma once

#include "core/ids/Attribute.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

/// What the 14 bonuses of a passive or auxiliary skill raise.
inline constexpr std::array kSkillBonusAttributes{Attribute::MaxHP,
                                                  Attribute::MaxMP,
                                                  Attribute::PhysicalAttack,
                                                  Attribute::PhysicalDefence,
                                                  Attribute::ZoradAttack,
                                                  Attribute::ZoradDefence,
                                                  Attribute::Hit,
                                                  Attribute::Dodge,
                                                  Attribute::CritRate,
                                                  Attribute::CritDamage,
                                                  Attribute::BlockRate,
                                                  Attribute::BlockPower,
                                                  Attribute::FlatReduction,
                                                  Attribute::CritResistance};

inline constexpr std::array kAttacksAndDefences{Attribute::PhysicalAttack, Attribute::ZoradAttack,
                                                Attribute::PhysicalDefence, Attribute::ZoradDefence};

// The share of a hit that a block takes off, per ten thousand.
constexpr int kMinBlockReduction = 2000;
constexpr int kMaxBlockReduction = 7500;

/// Truncated toward zero, and held within the range of an int.
template <class Number>
constexpr int saturated(Number value)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(static_cast<double>(value), -Limits::max(), Limits::max()));
}

/// `value * numerator / denominator` without an overflow of the product.
constexpr int scaled(int value, int numerator, int denominator)
{
    return saturated(std::int64_t{value} * numerator / denominator);
}

} // namespace game
