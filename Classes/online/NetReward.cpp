#include "online/NetReward.h"

#include "core/items/GoodsSystem.h"
#include "core/items/WeaponSystem.h"
#include "online/Replies.h"

namespace game {
namespace {

// What a hero can hold; a reward of more came from no server of ours.
constexpr int kMostMoney = 100'000'000;
constexpr int kMostDiamonds = 100'000'000;
constexpr int kMostExploit = 9'999'999;
// Blessings are added to a count that is kept in an int; and a reward of more pieces or items than these would only
// fill the bag and the saves.
constexpr int kMostBlessings = 1000;
constexpr int kMostEntries = 100;

} // namespace

bool NetReward::parseJSONData(std::string_view reply)
{
    const platform::JsonDocument outer(reply);
    NeedReward = outer["NeedReward"].asInt() == 1;
    if (!NeedReward)
        return true;
    const bool read = readReward(outer.root());
    if (!read)
        cleanData();
    return read;
}

bool NetReward::readReward(platform::JsonView outer)
{
    constexpr int kNoId = -1;
    const std::optional<int> rank = replyAmount(outer["weekRank"]);
    const platform::JsonDocument inner(outer["RewardGoods"].asText());
    const platform::JsonView reward = inner["NETReward"];
    const platform::JsonView amounts = reward["BASEValue"];
    const std::optional<int> money = replyAmount(amounts["Money"], kMostMoney);
    const std::optional<int> diamonds = replyAmount(amounts["Diamond"], kMostDiamonds);
    const std::optional<int> exploit = replyAmount(amounts["Exploit"], kMostExploit);
    const std::optional<int> blessings = replyAmount(amounts["StrengthAttributeCount"], kMostBlessings);
    // The text is put before the player as it stands.
    const std::string text = outer["Describe"].asText();
    if (!rank || !reward.isObject() || !money || !diamonds || !exploit || !blessings || !isShownText(text) ||
        reward["WPArray"].size() > kMostEntries || reward["GDArray"].size() > kMostEntries)
        return false;
    weekRank = *rank;
    Describe = text;
    Money = *money;
    Diamond = *diamonds;
    Exploit = *exploit;
    StrengthAttributeCount = *blessings;

    for (platform::JsonView entry : reward["WPArray"].elements()) {
        const std::optional<int> smelt = replyAmount(entry["SL"], Weapon::kMaxSmeltLevel);
        if (!smelt)
            return false;
        if (Weapon* piece = WeaponSystem::sharedWeaponSystem().createAWeapon(entry["ID"].asInt(kNoId))) {
            piece->setSmeltLevel(*smelt);
            weapons.emplace_back(piece);
        }
    }
    for (platform::JsonView entry : reward["GDArray"].elements()) {
        const std::optional<int> count = replyAmount(entry["Count"]);
        if (!count)
            return false;
        if (GoodsBase* stack = GoodsSystem::sharedGoodsSystem().createAGoods(entry["ID"].asInt(kNoId))) {
            stack->setCount(*count);
            goods.emplace_back(stack);
        }
    }
    return true;
}

void NetReward::cleanData()
{
    weapons.clear();
    goods.clear();
    Describe.clear();
    Money = Diamond = Exploit = weekRank = StrengthAttributeCount = 0;
    NeedReward = false;
}

} // namespace game
