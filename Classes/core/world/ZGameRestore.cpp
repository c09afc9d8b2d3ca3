/*
 * Puts a saved game back into the running one. Enter2GameModeNormal chooses a level and a load
 * mode from the record of the chosen hero, and RestoreGameData uses the load mode to decide how
 * much of that record goes into the hero and the game. A continued game gets everything back,
 * while a new one gets only what both heroes share. After that the records are cleaned, and the
 * gains of the journal and of the tutorial are laid on top, so these steps must keep their order.
 */
#include "core/world/ZGame.h"

#include "core/data/GameData.h"
#include "core/items/GoodsBase.h"
#include "core/save/GameRecord.h"
#include "core/save/HEROInfos.h"
#include "online/OnlineState.h"
#include "platform/base/Files.h"

#include <algorithm>

namespace game {
namespace {

/// Only an epic run goes on where it was saved. A level that does not exist would end the game at every start.
int levelToResume(const HEROInfos& saved)
{
    if (saved.curDuplicateMode != DungeonMode::Epic)
        return kTownLevel;
    // With a curSceneID of 12 the file looked for is sceneInfo/12.bin. If it is not there, the run
    // goes on in the town instead.
    if (platform::files::exists(fmt::format("sceneInfo/{}.bin", saved.curSceneID)))
        return saved.curSceneID;
    logWarning("The save names the unknown level {}", saved.curSceneID);
    return kTownLevel;
}

// Shared by new and continued games. The exploit comes from the online profile and not from the
// save, so `online->self` has to be set before this runs. The other values go through the hero's
// add methods, on top of what the hero already holds.
void restoreWallet(ZHero& hero, const HEROInfos& saved)
{
    hero.addMoney(saved.money, false);
    hero.addDiamond(saved.diamond, false);
    hero.addTowerValue(saved.towerValue);
    hero.setExploit(world().online->self->getExploit());
}

void restoreEquipment(ZHero& hero, const HEROInfos& saved)
{
    hero.updateAllEquipMent(saved.bag);
    hero.updateEquipedSword(saved.worn);
    hero.updateABakEquipMent(saved.otherHeroWorn);
}

void restoreScriptVars(ZGame& game, const HEROInfos& saved)
{
    // Variables are matched by index up to the end of the shorter list. With 10 live and 8 saved
    // variables, indices 8 and 9 keep their present values.
    for (std::size_t i = 0; i < std::min(game.scriptVars.size(), saved.scriptVars.size()); ++i) {
        // Variables of another kind ignore the save and keep what they hold now.
        if (game.scriptVarKinds[i] == kResetAtNewGame)
            game.scriptVars[i] = saved.scriptVars[i];
    }
}

void restoreDungeons(ZGame& game, const HEROInfos& saved)
{
    for (int mode = 0; mode < kDungeonModeCount; ++mode) {
        // The saved dungeons are appended, so the game's lists have to be empty here, or old and
        // saved entries would stand side by side. Sorting follows once a mode's list is complete.
        std::ranges::copy(saved.dungeonLists[mode], std::back_inserter(game.dungeonLists[mode]));
        game.sortWithLockDuplicate(DungeonMode{mode});
    }
    game.curDuplicateMode = saved.curDuplicateMode;
    game.EnterDuplicate(saved.enteredDuplicate.get());
}

void restoreMarks(ZGame& game, const HEROInfos& saved)
{
    // All marks are taken from the save in one go, then the two goods marks get back the values
    // they had before the load. cleanWithBack2Main spares the same two.
    const ZGame::NewTips before = std::exchange(game.newTips, saved.newTips);
    game.newTips.bGoodsCommonNewTips = before.bGoodsCommonNewTips;
    game.newTips.bGoodsRareNewTips = before.bGoodsRareNewTips;
    game.newChapter = saved.bHasOpenNewChapter;
}

void restorePosition(ZHero& hero, const HEROInfos& saved)
{
    hero.setWorldX(saved.positionX);
    hero.setWorldY(saved.positionY);
    // Another saved direction leaves the hero facing as before.
    if (isOneOf(saved.dir, Direction::Left, Direction::Right))
        hero.setFacing(saved.dir);
}

void restoreLists(ZHero& hero, const HEROInfos& saved)
{
    hero.updateAllAchieveMent(saved.achievements);
    hero.updateDuplicateReward(saved.chapterBoxes);
    restoreEquipment(hero, saved);
    hero.updateAllSkill(saved.activeSkills, false);
    hero.updateAllSkill(saved.passiveSkills, true);
    hero.updateAllMission(saved.missionTable, saved.currentMissions);
    hero.updateAllGoods(saved.goodsTable, saved.ownedGoods);
    hero.updateAllAssistant(saved.assistants);
    hero.updateAllHolyRouteList(saved.holyRoutes);
    hero.updateAllMilitaryList(saved.militaryTitles);
    hero.updateAllTowerSetList(saved.towerSets);
}

// Runs as the last step of continueHero, when the level, equipment and skills are in place. The
// attributes are refreshed before health and mana are filled up, and the saved experience and SP
// follow.
void restoreCondition(ZHero& hero, const HEROInfos& saved)
{
    hero.updateAllAttribute();
    hero.checkAccomplishedOnce();
    hero.addfullHP(true);
    hero.addfullMP();
    hero.changeEXP(saved.curEXP);
    hero.setSPValue(saved.curSP);
    // Plain assignments from here on: the saved counts replace whatever the level-up in
    // continueHero left in these fields.
    hero.freedomSkillPoint = saved.freedomSkillPoint;
    hero.totalSkillPoint = saved.totalSkillPoint;
    hero.blessing.bHasStrengthAttribute = saved.bHasStrengthAttribute;
    hero.blessing.mStrengthAttributeCount = saved.mStrengthAttributeCount;
    hero.blessing.mStrengthAttributeBuyCount = saved.mStrengthAttributeBuyCount;
}

/// A new hero takes over what both heroes share.
void startNewHero(ZGame& game, ZHero& hero, const HEROInfos& saved)
{
    // Level, skills, missions, dungeons and progress are not read from the record here, so the new
    // hero begins without them.
    restoreWallet(hero, saved);
    hero.updateAllGoods(saved.goodsTable, saved.ownedGoods);
    restoreEquipment(hero, saved);
    game.newTips.bEquipMentNewTips = saved.newTips.bEquipMentNewTips;
    // The exchange sets the flag while reading it, so the reward is given once. In the tutorial
    // the condition stops before the exchange, and the flag stays as it was for a later call.
    if (!game.tutorialMode && !std::exchange(game.hasTeachingReward, true))
        hero.addTechingReward();
}

void continueHero(ZGame& game, ZHero& hero, const HEROInfos& saved)
{
    hero.progress = saved.progress;
    restoreWallet(hero, saved);
    restoreScriptVars(game, saved);
    restoreDungeons(game, saved);
    restoreMarks(game, saved);
    hero.run.dupPlayingCount = saved.dupPlayingCount;
    // A saved level of 0 is raised to 1, and one above kMaxLevel is lowered to it.
    hero.levelUP(std::clamp(saved.objLevel, 1, kMaxLevel));
    // A place in a dungeon means nothing in the town.
    if (game.curSceneID == game.townLevel && saved.curSceneID == game.townLevel)
        restorePosition(hero, saved);
    restoreLists(hero, saved);
    restoreCondition(hero, saved);
}

} // namespace

// The tutorial returns before the record is looked at, so it leaves levelMode alone. A record
// without a level starts a new game in the town. Any other record continues, even where
// levelToResume falls back to the town.
void ZGame::Enter2GameModeNormal(int heroIndex)
{
    fightMode = FightMode::Normal;
    heroID = heroIndex;
    if (tutorialMode)
        return intoGameLoad(kTutorialLevel, LoadMode::NewGame);

    const HEROInfos& saved = GameRecord::sharedGameRecord().heroInfos(heroID);
    levelMode = saved.levelMode;
    if (saved.curSceneID == kNoLevel)
        return intoGameLoad(kTownLevel, LoadMode::NewGame);
    intoGameLoad(levelToResume(saved), LoadMode::Continue);
}

bool ZGame::checkSaveData() const
{
    return GameRecord::hasProgressFile(0) || GameRecord::hasProgressFile(1);
}

void ZGame::RestoreGameData()
{
    GameRecord& store = GameRecord::sharedGameRecord();
    if (loadMode == LoadMode::NewGame)
        startNewHero(*this, *hero, store.heroInfos(heroID));
    else if (loadMode == LoadMode::Continue)
        continueHero(*this, *hero, store.heroInfos(heroID));
    // Must come after the branches above, which read the records by reference. The records of all
    // heroes are cleaned, not only that of the one being played.
    for (int id = 0; id < GameRecord::kHeroCount; ++id)
        store.heroInfos(id).cleanMYSelf();
    RestoreSMSData();
    RestoreTeachData();
}

// The journal stays as it is: its gains are in no other file until the next full save.
void ZGame::RestoreSMSData()
{
    const MessageInfo& journal = GameRecord::sharedGameRecord().journal;
    for (Weapon* piece : journal.equipment)
        hero->acquireAEquipMent(piece, true);
    for (const GoodsBase* stack : journal.goods)
        hero->addAGoods(stack->classId, stack->getCount());
    hero->addMoney(journal.money, false);
    hero->addDiamond(journal.diamond, false);

    // Blessings are kept for each hero, unlike the journal's equipment, goods and money, which go
    // to whichever hero is playing.
    const MessageInfo::Blessing& granted = journal.blessings[heroID];
    // A count of 0 means that the journal has nothing to say, and the count restored from the save
    // stays.
    if (granted.SHCount != 0)
        hero->blessing.mStrengthAttributeBuyCount = granted.SHCount;
    // Applies to a blessing from the journal as well as to one already restored from the save. The
    // first argument is true when the restored count is 0, and false for a count of 3.
    if (granted.SHAttribute || hero->blessing.bHasStrengthAttribute)
        hero->intoStrengthenAttribute(hero->blessing.mStrengthAttributeCount == 0, 0);
}

void ZGame::RestoreTeachData()
{
    // The tutorial's own levels load before its record holds the reward.
    if (tutorialMode || hasAcquireEquipMent)
        return;
    hero->updateAllEquipMent(GameRecord::sharedGameRecord().teaching.equipment);
    // Later calls return early because of this flag, so the tutorial's equipment is handed over
    // once.
    hasAcquireEquipMent = true;
}

} // namespace game
