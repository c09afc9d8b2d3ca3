#pragma once

#include "core/tables/Record.h"
#include "platform/base/Json.h"

#include <string>
#include <string_view>

namespace game {

class GoodsBase;
class Weapon;

/// A reward that the server hands out.
struct NetReward : Record<NetReward> {
    /// Reads a reward reply. The lists only grow, so whoever grants the reward cleans the record. A reward that no
    /// server of ours hands out (an amount below 0 or above what a hero can hold, a text that cannot be shown, long
    /// lists) is refused: false, and the record is left clean, with nothing due.
    bool parseJSONData(std::string_view reply);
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

private:
    bool readReward(platform::JsonView outer);
};

} // namespace game
