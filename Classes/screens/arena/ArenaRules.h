#pragma once

#include <cstdint>
#include <string>

// What the arena's screens work out, apart from their widgets.
namespace game {

struct NetReward;

/// The fights that each new day brings.
constexpr int kDailyFights = 9;

/// Tops up the day's fights when a new day has begun. `now` is the server's time.
void checkDailyFights(std::int64_t now);
/// The price of one more fight.
int checkBuyPKNeedDiamond();
/// Pays for one more fight and saves. Does nothing when the diamonds do not suffice.
void buyArenaFight();
/// Hands a reward of the server to the hero, and saves.
void Receive_NETReward(const NetReward& reward);
/// A family name and a given name, in UTF-8.
std::string RandomAName();
/// Another player's hero id comes from an upload, so it may be anything. The unknown ones count as hero 0.
constexpr int knownHero(int heroId)
{
    return heroId == 1 ? 1 : 0;
}

} // namespace game
