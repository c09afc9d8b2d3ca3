/*
 * Keeps what an actor holds: capped wallet amounts, owned goods and current missions. The wallet
 * methods all end in one clamped addition, so a setter obeys the same limits as an adder. Goods
 * are listed by the pointer that the goods table hands out, so the count lives on that object and
 * removal finds the entry by address. Missions of one kind are kept in an order that adding and
 * sorting both rely on.
 */
#include "actors/AttributeSets.h"
#include "actors/ZObject.h"

#include "core/audio/MusicInfo.h"
#include "core/items/GoodsBase.h"
#include "core/items/Mission.h"
#include "core/tables/Record.h"
#include "core/world/ZGame.h"

namespace game {
namespace {

constexpr int kMaxMoney = 100'000'000;
constexpr int kMaxDiamond = 100'000'000;
constexpr int kMaxExploit = 9'999'999;
constexpr int kMaxTowerValue = 1'000'000;

// In 64 bits, because some amounts come from the server.
void addCapped(int& held, int amount, int cap)
{
    // The floor is 0, so spending 50 out of 30 leaves 0 and the caller isn't told of the
    // shortfall. Adding 2,147,483,647 to 99,999,990 would overflow an int; here it ends at the
    // cap.
    held = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{held} + amount, 0, cap));
}

void playCoins(int amount)
{
    // The sound follows the requested amount, not the change: a gain at the cap still plays.
    if (amount != 0)
        playEffect(amount > 0 ? Sound::GoldGained : Sound::GoldSpent);
}

void refreshGoodsMarks(ZObject& owner, bool gained)
{
    owner.checkHasNewGoods(gained);
    owner.checkHasNewCommonGoods(gained);
    owner.checkHasNewRareGoods(gained);
    owner.checkHasNewSacrificeGoods(gained);
}

} // namespace

void ZObject::addMoney(int amount, bool sound)
{
    if (sound)
        playCoins(amount);
    addCapped(m_wallet.money, amount, kMaxMoney);
}

void ZObject::setMoney(int amount)
{
    initMoney();
    addMoney(amount, false);
}

void ZObject::addDiamond(int amount, bool sound)
{
    if (sound)
        playCoins(amount);
    addCapped(m_wallet.diamond, amount, kMaxDiamond);
}

void ZObject::setDiamond(int amount)
{
    initDiamond();
    addDiamond(amount, false);
}

void ZObject::addExploit(int amount)
{
    addCapped(m_wallet.exploit, amount, kMaxExploit);
}

void ZObject::setExploit(int amount)
{
    initExploit();
    addExploit(amount);
}

void ZObject::addTowerValue(int amount)
{
    addCapped(m_wallet.towerValue, amount, kMaxTowerValue);
}

void ZObject::setTowerValue(int amount)
{
    initTowerValue();
    addTowerValue(amount);
}

GoodsBase* ZObject::addAGoods(int goodsId, int count)
{
    // An item already owned only grows in count and gets no new marks. This keeps one entry per id
    // here, which suits getAGoods stopping at its first match.
    if (GoodsBase* owned = getAGoods(goodsId)) {
        owned->setCount(saturated(std::int64_t{owned->getCount()} + count));
        return owned;
    }
    GoodsBase* goods = rowAt(goodsTable, goodsId);
    if (!goods)
        return nullptr;
    goods->setCount(count);
    ownedGoods.emplace_back(goods);
    if (!world().tutorialMode) {
        refreshGoodsMarks(*this, true);
        goods->newTips = true;
    }
    return goods;
}

GoodsBase* ZObject::getAGoods(int goodsId) const
{
    const auto found = std::ranges::find(ownedGoods, goodsId, &GoodsBase::classId);
    return found != ownedGoods.end() ? *found : nullptr;
}

void ZObject::removeAGoods(GoodsBase& goods, int count)
{
    // Removing 8 from 5 gives -3: the stored count becomes 0 and the entry leaves the list.
    const int left = goods.getCount() - count;
    goods.setCount(std::max(left, 0));
    if (left <= 0) {
        std::erase(ownedGoods, &goods);
        refreshGoodsMarks(*this, false);
    }
}

GoodsBase* ZObject::removeAGoods(int goodsId, int count)
{
    // The erase compares addresses, so it depends on addAGoods having listed this same table
    // object.
    GoodsBase* goods = rowAt(goodsTable, goodsId);
    if (goods)
        removeAGoods(*goods, count);
    return goods;
}

void ZObject::setGoodsCoolDown(GoodsBase& goods)
{
    if (const int ticks = goods.getCoolDown(); ticks > 0) {
        goods.cooling = true;
        goods.coolDownLeft = ticks;
    }
}

int ZObject::getWeaponType(int equipmentKind)
{
    return wornSlotOf(WeaponType{equipmentKind});
}

void ZObject::addAMission(Mission* mission)
{
    // The new mission goes before the first of its kind, or to the front if there is none: kinds
    // 2, 1 plus another 1 become 2, new 1, old 1.
    const auto sameGroup = std::ranges::find(currentMissions, mission->kind, &Mission::kind);
    currentMissions.emplace(sameGroup != currentMissions.end() ? sameGroup : currentMissions.begin(), mission);
}

void ZObject::sortMission(Mission* mission)
{
    // The reference keeps the mission alive while its list entry is gone. It returns before the
    // first of its kind with an equal or later state, or to the end if there is none.
    const RefPtr<Mission> moved = mission;
    std::erase(currentMissions, moved);
    const auto place = std::ranges::find_if(currentMissions, [&](const Mission* other) {
        return other->kind == moved->kind && other->state >= moved->state;
    });
    currentMissions.insert(place, moved);
}

Mission* ZObject::getMission(int id) const
{
    // Searches the whole table, so a result doesn't mean that the actor has the mission.
    const auto found = std::ranges::find(missionTable, id, &Mission::id);
    return found != missionTable.end() ? *found : nullptr;
}

void ZObject::removeAMission(int id)
{
    const auto found = std::ranges::find(currentMissions, id, &Mission::id);
    if (found == currentMissions.end())
        return;
    (*found)->clean();
    currentMissions.erase(found);
}

void ZObject::checkMissionWithMonster(const ZObject& killed)
{
    // A mission whose objectives are met moves in the list.
    for (Mission* mission : std::vector(currentMissions)) {
        // The first mission whose killMonster returns true ends the search; later ones aren't
        // offered this kill.
        if (mission->state == MissionState::Accepted && mission->hasObjectives && mission->killMonster(killed.row()))
            return;
    }
}

} // namespace game
