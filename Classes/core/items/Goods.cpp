/*
 * Carries out the use of each consumable: `affactObject` changes the actor, then sets `effectText`
 * for the screens. The plain HP and MP potions first ask the world's fight mode; the other goods
 * here work without that test. Effects that rest on buffs hand the stack's own `buffs` to the
 * actor, so they need a stack made by `clone`, not a template.
 */
#include "core/items/Goods.h"

#include "actors/ZObject.h"
#include "actors/buffs/BuffBase.h"
#include "actors/buffs/BuffTables.h"
#include "core/ZTools.h"
#include "core/world/ZGame.h"

namespace game {

namespace {

constexpr int kArenaRegenerationTicks = 400;
constexpr int kRandomBuffTicks = 4800;
constexpr int kDoubleExperienceTicks = 4000;
// The effect texts of the two gifts spell out this number and the next one, so text and constant
// must change together.
constexpr int kGiftSkillPoints = 10;
constexpr int kGiftLevels = 5;

bool inArena()
{
    return world().fightMode == FightMode::Arena;
}

bool potionsWork()
{
    return isOneOf(world().fightMode, FightMode::Normal, FightMode::Arena, FightMode::Endless);
}

void applyBuffs(const GoodsBase& goods, ZObject& user)
{
    for (BuffBase* buff : goods.buffs) {
        buff->addExtraProbability(ZTools::kPercent);
        user.addASpecialBuff(buff);
    }
}

// Shared by both holy potions, which differ only in their class id and in the data of their rows.
void makeHoly(GoodsBase& goods, ZObject& user)
{
    applyBuffs(goods, user);
    goods.effectText = "8秒内免疫一切异常状态和伤害。"_gbk;
}

} // namespace

void GoodsHPPotion::affactObject(ZObject* user)
{
    // In any other mode nothing happens, and `effectText` keeps what the last use left there.
    if (!potionsWork())
        return;
    // The arena gets a refill spread over 400 ticks in place of an instant one.
    if (inArena())
        user->keepAddHP(kArenaRegenerationTicks);
    else
        user->addfullHP(false);
    effectText = "生命值恢复100%。"_gbk;
}

void GoodsMPPotion::affactObject(ZObject* user)
{
    if (!potionsWork())
        return;
    if (inArena())
        user->keepAddMP();
    else
        user->addfullMP();
    effectText = "魔法值恢复100%。"_gbk;
}

void GoodsHPMPPotion::affactObject(ZObject* user)
{
    user->addfullHP(false);
    user->addfullMP();
    applyBuffs(*this, *user);
    effectText = "生命值和魔法值恢复100%，已清除一切异常状态。"_gbk;
}

void GoodsHolyPotion::affactObject(ZObject* user)
{
    makeHoly(*this, *user);
}

void GoodsHolyPotionEX::affactObject(ZObject* user)
{
    makeHoly(*this, *user);
}

void GoodsGirlyStone::affactObject(ZObject* user)
{
    applyBuffs(*this, *user);
    effectText = "已清除一切异常状态。"_gbk;
}

void GoodsSpecialPotion::affactObject(ZObject* user)
{
    // Without buffs there is nothing to draw from; the actor and `effectText` stay as they are.
    if (buffs.empty())
        return;
    BuffBase* buff = buffs[ZTools::getRandomValue(0, static_cast<int>(buffs.size()))];
    // Both values are set on the stack's own buff at each use, so whichever is drawn gets 4800
    // ticks.
    buff->probability = ZTools::kPercent;
    buff->affectTime = kRandomBuffTicks;
    user->addASpecialBuff(buff);
    effectText = formatGbk("获得“{}”状态。", strAllBuffName[buff->buffID]);
}

void GoodsSkillReset::affactObject(ZObject* user)
{
    user->sublimeSkillPoint();
    effectText = "技能点数已重置。"_gbk;
}

void GoodsGiftStrengthen::affactObject(ZObject* user)
{
    user->addSkillPoint(kGiftSkillPoints);
    effectText = "技能点增加10点。"_gbk;
}

void GoodsCursePotion::affactObject(ZObject* user)
{
    user->addfullSP();
    effectText = "怒气槽已补满，战斗状态点击头像进入爆气状态。"_gbk;
}

void GoodsEXPPotion::affactObject(ZObject* user)
{
    user->doubleExperience.on = true;
    // Time adds up: a second potion used at once makes 8000 ticks, not 4000.
    user->doubleExperience.ticks += kDoubleExperienceTicks;
    effectText = "持续时间内获得双倍经验值。"_gbk;
}

void GoodsLevelUPPotion::affactObject(ZObject* user)
{
    // `levelUP` takes the level to reach, not the gain: 10 becomes 15. Two levels below
    // `kMaxLevel` the gain is two.
    user->levelUP(std::min(user->level + kGiftLevels, kMaxLevel));
    effectText = "角色等级提升5级。"_gbk;
}

} // namespace game
