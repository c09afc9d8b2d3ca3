/*
 * Works out the arena's daily fights, their price and the payout of server rewards, on state
 * shared by the world's online data, the hero and the saved record. A new day clears the
 * purchases, which also resets the price that checkBuyPKNeedDiamond derives from them. Buying and
 * receiving both save before they return.
 */
#include "screens/arena/ArenaRules.h"

#include "actors/hero/ZHero.h"
#include "core/DailyRule.h"
#include "core/items/GoodsBase.h"
#include "core/items/Weapon.h"
#include "core/save/GameRecord.h"
#include "core/tables/RewardManager.h"
#include "core/world/ZGame.h"
#include "online/OnlineState.h"

namespace game {
namespace {

constexpr int kFightPriceStep = 10;
constexpr int kHighestFightPrice = 100;
constexpr int kMaleNamePercent = 90;

void saveFightsAndWallet()
{
    GameRecord::sharedGameRecord().saveRMS({record::kWallet, record::kArenaCounters});
}

void grantBlessings(ZHero& hero, MessageInfo& journal, int count)
{
    hero.blessing.mStrengthAttributeBuyCount += count;
    // The journal gets the new total, not the number just added.
    journal.addStrengthenAttributeBuyCount(hero.blessing.mStrengthAttributeBuyCount);
    journal.addStrengthenAttribute(true);
    hero.intoStrengthenAttribute(true, 0);
}

std::string anyOf(const std::vector<GbkText>& names)
{
    // The upper bound is exclusive, so the size itself is never drawn; an empty table gives an
    // empty name part.
    return names.empty() ? std::string() : names[ZTools::getRandomValue(0, static_cast<int>(names.size()))].utf8();
}

} // namespace

void checkDailyFights(std::int64_t now)
{
    OnlineState& online = *world().online;
    if (!turnDay(online.pPKRewardLastTime, now))
        return;
    online.buyPKCount = 0;
    // Fights left over are not lost: 2 become 9, while 12 stay 12.
    online.receivePKCount = std::max(online.receivePKCount, kDailyFights);
    saveFightsAndWallet();
}

int checkBuyPKNeedDiamond()
{
    // The count is held to 0 to 9: no purchase costs 10, three cost 40, nine or more cost 100.
    return kFightPriceStep * (std::clamp(world().online->buyPKCount, 0, kHighestFightPrice / kFightPriceStep - 1) + 1);
}

void buyArenaFight()
{
    ZGame& game = world();
    // Read before the count rises, or the hero would pay the next price.
    const int price = checkBuyPKNeedDiamond();
    if (!game.hero->isDiamondEnough(price))
        return;
    game.hero->addDiamond(-price, false);
    ++game.online->buyPKCount;
    game.addReceivePKCount(1);
    saveFightsAndWallet();
}

void Receive_NETReward(const NetReward& reward)
{
    GameRecord& store = GameRecord::sharedGameRecord();
    ZHero& hero = *world().hero;
    NetObject& self = *world().online->self;

    store.journal.addMoney(reward.Money);
    hero.addMoney(reward.Money, false);
    store.journal.addDiamond(reward.Diamond);
    hero.addDiamond(reward.Diamond, false);
    // Brings the online copy level with the hero first, so adding the same reward to both keeps
    // them equal.
    self.setExploit(hero.getExploit());
    hero.addExploit(reward.Exploit);
    self.addExploit(reward.Exploit);
    if (reward.StrengthAttributeCount > 0)
        grantBlessings(hero, store.journal, reward.StrengthAttributeCount);
    for (Weapon* piece : reward.weapons) {
        hero.acquireAEquipMent(piece, true);
        store.journal.addAEquipMent(piece);
    }
    for (const GoodsBase* stack : reward.goods) {
        hero.addAGoods(stack->classId, stack->getCount());
        store.journal.addAGoods(*stack, stack->getCount());
    }
    store.saveRMS({record::kJournal, record::kNetObject});
}

std::string RandomAName()
{
    const RewardManager& tables = *RewardManager::sharedRewardManager();
    const std::string family = anyOf(tables.familyNames);
    const bool male = ZTools::isHappened(0, ZTools::kPercent, kMaleNamePercent);
    return family + anyOf(male ? tables.maleNames : tables.femaleNames);
}

} // namespace game
