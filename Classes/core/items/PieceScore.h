#pragma once

#include "core/items/ItemIds.h"

#include <algorithm>
#include <array>
#include <optional>

// What a piece of equipment is worth in its wearer's fighting value. The content compiler gives its computer-made
// players the values that these numbers give the same pieces in the game.

namespace game {

inline constexpr int kPieceColorCount = 8;
inline constexpr std::array<float, kPieceColorCount> kScoreMultipliers{1.0f, 1.2f, 1.4f, 1.7f, 2.0f, 2.5f, 3.0f, 4.0f};
/// How much of each attribute makes one point of score.
inline constexpr std::array<int, kDeputyAttributeCount> kScoreDivisors{50, 15, 5, 5, 5,  5, 10, 10, 50,
                                                                       50, 10, 5, 3, 20, 5, 50, 50};
inline constexpr int kPointsPerBuffLevel = 30;
inline constexpr float kScorePerPoint = 5;

/// What an element adds for each star of quality.
struct ElementBonus {
    int element;
    EquipAttribute attribute;
    int perStar;
};
inline constexpr int kPlainElement = 0;
inline constexpr ElementBonus kElementBonuses[]{
    // clang-format off
    {kPlainElement, EquipAttribute::FlatReduction, 5},
    {1, EquipAttribute::PhysicalAttack, 6}, {1, EquipAttribute::ZoradAttack, 3}, // Flame.
    {1, EquipAttribute::PhysicalDefence, -6},
    {2, EquipAttribute::PhysicalDefence, 6}, {2, EquipAttribute::ZoradDefence, 3}, // Ice.
    {2, EquipAttribute::PhysicalAttack, -6},
    {3, EquipAttribute::PhysicalAttack, 3}, {3, EquipAttribute::ZoradAttack, -6}, // The higher element.
    {4, EquipAttribute::CritRate, 100}, {4, EquipAttribute::CritDamage, 200}, // Light.
    {5, EquipAttribute::PhysicalAttack, 9}, {5, EquipAttribute::PhysicalDefence, -15}, // Dark.
    // clang-format on
};

inline constexpr int kLowestGradedPieceQuality = 12;
inline constexpr int kHighestPieceQuality = 14;
inline constexpr int kHighestPieceRank = 2;

/// The colour that a quality gives by itself; none from 12 to `highestGraded`, where the grade decides.
constexpr std::optional<int> colorOfQuality(int quality, int highestGraded)
{
    constexpr std::array kFirstQualityOfNextColor{4, 7, 9, 12};
    const auto* const next = std::ranges::upper_bound(kFirstQualityOfNextColor, quality);
    if (next != kFirstQualityOfNextColor.end())
        return static_cast<int>(next - kFirstQualityOfNextColor.begin());
    return quality > highestGraded ? std::optional(0) : std::nullopt;
}

/// The colour of a piece of that quality and rank, or none for a rank that the game does not know.
constexpr std::optional<int> colorOfPiece(int quality, int rank)
{
    constexpr std::array kLowestColorOfRank{4, 5, 6};
    constexpr std::array kHigherColorOfRank{4, 5, 7};
    if (const std::optional<int> plain = colorOfQuality(quality, kHighestPieceQuality))
        return plain;
    if (rank < 0 || rank > kHighestPieceRank)
        return std::nullopt;
    return (quality == kLowestGradedPieceQuality ? kLowestColorOfRank : kHigherColorOfRank)[rank];
}

/// Of a piece whose attributes, its element's included, add up to `totals`.
constexpr int scoreOfPiece(const std::array<int, kDeputyAttributeCount>& totals, int buffLevels, int level, int color)
{
    float points = 0;
    for (int i = 0; i < kDeputyAttributeCount; ++i)
        points += static_cast<float>(totals[i]) / static_cast<float>(kScoreDivisors[i]);
    points += static_cast<float>(kPointsPerBuffLevel * buffLevels);
    points += static_cast<float>(level) * kScoreMultipliers[color];
    return static_cast<int>(kScorePerPoint * points);
}

} // namespace game
