#include "online/NetReward.h"

#include "core/items/GoodsSystem.h"
#include "core/items/WeaponSystem.h"
#include "platform/base/Json.h"

namespace game {

void NetReward::parseJSONData(std::string_view reply)
{
    constexpr int kNoId = -1;
    const platform::JsonDocument outer(reply);
    NeedReward = outer["NeedReward"].asInt() == 1;
    if (!NeedReward)
        return;
    weekRank = outer["weekRank"].asInt();
    Describe = outer["Describe"].asText();

    const platform::JsonDocument inner(outer["RewardGoods"].asText());
    const platform::JsonView reward = inner["NETReward"];
    const platform::JsonView amounts = reward["BASEValue"];
    Money = amounts["Money"].asInt();
    Diamond = amounts["Diamond"].asInt();
    Exploit = amounts["Exploit"].asInt();
    StrengthAttributeCount = amounts["StrengthAttributeCount"].asInt();

    for (platform::JsonView entry : reward["WPArray"].elements()) {
        if (Weapon* piece = WeaponSystem::sharedWeaponSystem().createAWeapon(entry["ID"].asInt(kNoId))) {
            piece->setSmeltLevel(entry["SL"].asInt());
            weapons.emplace_back(piece);
        }
    }
    for (platform::JsonView entry : reward["GDArray"].elements()) {
        if (GoodsBase* stack = GoodsSystem::sharedGoodsSystem().createAGoods(entry["ID"].asInt(kNoId))) {
            stack->setCount(entry["Count"].asInt());
            goods.emplace_back(stack);
        }
    }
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
