/*
 * Takes the snapshots that a save writes out. Values go one way, from the world and its current
 * hero into this struct, and nothing here changes the live game. A full save calls `updateMYSelf`;
 * the wallet and arena records fill just their own part of a fresh snapshot. The update methods
 * dereference the world's hero, so one must exist before the call.
 */
#include "core/save/HEROInfos.h"

#include <algorithm>

namespace game {

void HEROInfos::updateMYSelf()
{
    const ZGame& game = world();
    const ZHero& hero = *game.hero;

    curSceneID = game.curSceneID;
    positionX = hero.worldX();
    positionY = hero.worldY();
    dir = hero.facing();
    levelMode = game.levelMode;
    curDuplicateMode = game.curDuplicateMode;
    enteredDuplicate = game.enteredDuplicate;
    dupPlayingCount = hero.run.dupPlayingCount;
    killAmyCount = hero.run.killAmyCount;
    sufferTotalDamage = hero.run.sufferTotalDamage;

    objLevel = hero.level;
    curEXP = hero.getCurEXP();
    curSP = hero.fury.value;
    freedomSkillPoint = hero.freedomSkillPoint;
    totalSkillPoint = hero.totalSkillPoint;
    bHasStrengthAttribute = hero.blessing.bHasStrengthAttribute;
    bNeedHideAttributeCount = hero.blessing.bNeedHideAttributeCount;
    mStrengthAttributeCount = hero.blessing.mStrengthAttributeCount;
    mStrengthAttributeBuyCount = hero.blessing.mStrengthAttributeBuyCount;
    activeSkills = hero.activeSkills;
    passiveSkills = hero.passiveSkills;

    progress = hero.progress;
    scriptVars = game.scriptVars;
    dungeonLists = game.dungeonLists;
    missionTable = hero.missionTable;
    currentMissions = hero.currentMissions;
    chapterBoxes = hero.chapterBoxes;
    assistants = hero.assistants;
    achievements = hero.achievements;
    holyRoutes = hero.holyRoutes;
    militaryTitles = hero.militaryTitles;
    towerSets = hero.towerSets;
    newTips = game.newTips;
    bHasOpenNewChapter = game.newChapter;

    // `arenaGoods` is left alone in this method, so a full save from a fresh snapshot writes an
    // empty arena list, and the next load keeps `ownedGoods` as saved.
    updateMoney();
    worn.assign(hero.worn.begin(), hero.worn.end());
    // An empty slot is a null pointer, so slots {A, null, B} are kept as {A, B}.
    std::erase_if(worn, [](const RefPtr<Weapon>& piece) { return !piece; });
    otherHeroWorn = hero.otherHeroWorn;
    bag = hero.bag;
    goodsTable = hero.goodsTable;
    ownedGoods = hero.ownedGoods;
    hasSacrificeEquipMent = game.hasSacrificeEquipMent;
    hasAcquireEquipMent = game.hasAcquireEquipMent;
    hasTeachingReward = game.hasTeachingReward;
}

// Assigning a new object also drops this snapshot's references to the lists' objects.
void HEROInfos::cleanMYSelf()
{
    *this = HEROInfos{.newTips = newTips};
}

void HEROInfos::updateMoney()
{
    const ZHero& hero = *world().hero;
    money = hero.getMoney();
    diamond = hero.getDiamond();
    towerValue = hero.getTowerValue();
}

void HEROInfos::updatePKGoods()
{
    // The whole list, not a difference, because a load puts it in the place of the older one.
    arenaGoods = world().hero->ownedGoods;
}

ZGame::Dungeons* HEROInfos::getLevelListByMode(DungeonMode mode)
{
    // The pointer leads into this snapshot, and a mode outside the array gives null.
    return isWithin(toInt(mode), 0, kDungeonModeCount - 1) ? &dungeonLists[mode] : nullptr;
}

} // namespace game
