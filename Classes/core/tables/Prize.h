#pragma once

#include "core/Engine.h"

#include <vector>

namespace game {

class GoodsBase;
class Weapon;

enum class PrizeKind { Equipment, Goods };

/// An item as a table names it.
struct Prize {
    PrizeKind kind = PrizeKind::Equipment;
    /// An equipment template or a goods class.
    int id = 0;
    int count = 1;

    bool operator==(const Prize&) const = default;
};

/// An item of a reward list, ready to be shown. One of the two is set.
struct RewardItem {
    RefPtr<Weapon> weapon;
    RefPtr<GoodsBase> goods;
};

/// A new item. Neither is set for an unknown kind or id.
RewardItem createItem(const Prize& prize);

using RewardList = std::vector<RewardItem>;

/// How far the player is with a reward. Saves hold these numbers.
enum class ClaimState { Locked, Ready, Taken };

} // namespace game
