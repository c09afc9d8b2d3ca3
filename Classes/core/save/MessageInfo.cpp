/*
 * Collects grants in two lists, two sums and one blessing for each hero, and writes or reads them
 * all through a single JSON function. The blessing functions and cleanAll act on whichever hero
 * world().heroID names at that moment, so the right hero has to be current before they run.
 */
#include "core/save/MessageInfo.h"

#include "actors/AttributeSets.h"
#include "core/items/GoodsSystem.h"
#include "core/items/Weapon.h"
#include "core/save/SavedLists.h"
#include "core/world/ZGame.h"

#include <algorithm>

namespace game {

void MessageInfo::addAEquipMent(Weapon* piece)
{
    if (piece)
        equipment.emplace_back(piece);
}

void MessageInfo::addAGoods(int classId, int count)
{
    // A class that is already held grows its stack, which keeps one stack to a class: 5 held and 3
    // granted make 8. The sum is formed in 64 bits, so it cannot overflow before it is narrowed. A
    // class id for which no stack can be created adds nothing.
    if (const auto held = std::ranges::find(goods, classId, &GoodsBase::classId); held != goods.end()) {
        (*held)->setCount(saturated(std::int64_t{(*held)->getCount()} + count));
    } else if (GoodsBase* stack = GoodsSystem::sharedGoodsSystem().createAGoods(classId)) {
        stack->setCount(count);
        goods.emplace_back(stack);
    }
}

void MessageInfo::addAGoods(const GoodsBase& kind, int count)
{
    addAGoods(kind.classId, count);
}

void MessageInfo::addMoney(int amount)
{
    money = saturated(std::int64_t{money} + amount);
}

void MessageInfo::addDiamond(int amount)
{
    diamond = saturated(std::int64_t{diamond} + amount);
}

void MessageInfo::addStrengthenAttribute(bool on)
{
    blessings[world().heroID].SHAttribute = on;
}

void MessageInfo::addStrengthenAttributeBuyCount(int count)
{
    blessings[world().heroID].SHCount = count;
}

void MessageInfo::cleanMoney()
{
    money = 0;
    diamond = 0;
}

void MessageInfo::cleanAll()
{
    equipment.clear();
    cleanPKGoods();
    cleanMoney();
    blessings[world().heroID] = {};
}

void MessageInfo::document(JsonArchive& json)
{
    json.object("MSGObject", [&] {
        json.object("BASEValue", [&] {
            json.field("money", money);
            json.field("diamond", diamond);
        });
        json.object("EQUIPArray", [&] { save::equipmentList(json, equipment); });
        json.object("GOODSArray", [&] { save::goodsList(json, goods); });
        // The same key names the array and the flag inside each entry.
        json.each("SHAttribute", blessings, [&](Blessing& blessing) {
            json.field("SHAttribute", blessing.SHAttribute);
            json.field("SHHide", blessing.SHHide);
            json.field("SHCount", blessing.SHCount);
        });
    });
}

} // namespace game
