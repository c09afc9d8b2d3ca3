#pragma once

#include "core/items/ItemIds.h"
#include "core/items/PieceScore.h"

#include <cstdint>
#include <optional>
#include <span>

// What the tables of goods, equipment and skills have in common.

namespace game {

struct Price {
    Currency currency;
    int amount;
};

/// The leading digit is the currency and the rest the amount. A single digit is no price.
std::optional<Price> unpackPrice(int packed);

/// The position of the first flag that is set.
std::optional<int> firstSetFlag(std::span<const std::uint8_t> flags);

} // namespace game
