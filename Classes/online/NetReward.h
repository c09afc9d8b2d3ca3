#pragma once

#include "core/tables/Record.h"

#include <string>
#include <string_view>

namespace game {

class GoodsBase;
class Weapon;

/// A reward that the server hands out.
struct NetReward : Record<NetReward> {
    /// Reads a reward reply. The lists only grow, so whoever grants the reward cleans the record.
    void parseJSONData(std::string_view reply);
    void cleanData();

    Table<Weapon> weapons;
    Table<GoodsBase> goods;
    std::string Describe;
    int Money = 0;
    int Diamond = 0;
    int Exploit = 0;
    int weekRank = 0; ///< Last week's place on the score list.
    bool NeedReward = false;
    int StrengthAttributeCount = 0; ///< Blessings.
};

} // namespace game
