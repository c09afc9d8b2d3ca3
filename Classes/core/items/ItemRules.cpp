/*
 * Decodes packed table values into a price or a flag position, with an empty result when there is
 * none.
 */
#include "core/items/ItemRules.h"

#include <algorithm>

namespace game {

std::optional<Price> unpackPrice(int packed)
{
    if (packed < 10)
        return std::nullopt;
    // For 250 the scale stops at 100, giving currency 2 and amount 50.
    int scale = 10;
    while (packed / scale >= 10)
        scale *= 10;
    return Price{Currency{packed / scale}, packed % scale};
}

std::optional<int> firstSetFlag(std::span<const std::uint8_t> flags)
{
    const auto set = std::ranges::find_if(flags, [](std::uint8_t flag) { return flag != 0; });
    return set == flags.end() ? std::nullopt : std::optional(static_cast<int>(set - flags.begin()));
}

} // namespace game
