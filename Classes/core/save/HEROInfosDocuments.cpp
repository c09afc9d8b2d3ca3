/*
 * Describes each of the hero's documents once for both directions: the same calls write the
 * snapshot to a JsonArchive or fill it from one, and `isReading()` marks the places where the two
 * differ. The keys and the nesting are the file format, so a renamed key no longer matches the
 * saves that exist. GameRecord reads the arena goods before the equipment, because reading the
 * equipment ends by laying those goods over the owned ones. The snapshot alone is filled here,
 * except for a few shared flags that reading also raises in the world.
 */
#include "core/save/HEROInfos.h"

#include "core/data/DuplicateInfos.h"
#include "core/items/GoodsBase.h"
#include "core/save/SavedLists.h"
#include "core/tables/RewardManager.h"

#include <algorithm>

namespace game {
namespace {

// List positions start at 0, so this cannot be mistaken for an entry.
constexpr int kNoPosition = -1;
// Play goes on counting from a saved counter, so a larger one would soon overflow.
constexpr int kMaxCounter = 1 << 30;
constexpr int kLastChapter = 8;
constexpr int kFarthestPoint = 1'000'000; ///< Beyond any map.
// Indexed by the number of the mode, so the order must follow `DungeonMode`; otherwise one mode's
// list would load into another's.
constexpr std::array<std::string_view, kDungeonModeCount> kDungeonListKeys{
    "DUPCMObject", "DUPCPObject", "DUPGDObject", "DUPEPObject", "DUPBSObject", "DUPACTObject"};
// One key fewer than there are modes: the loop over these keys leaves the last mode without a mark
// in the file.
constexpr std::array<std::string_view, kDungeonModeCount - 1> kDungeonMarkKeys{
    "bCMDuplicateNewTips", "bCPDuplicateNewTips", "bGDDuplicateNewTips", "bEPDuplicateNewTips", "bBSDuplicateNewTips"};

// The array lies inside the object, and the two may share a name, as those of the military titles
// do.
struct RowKeys {
    std::string_view object;
    std::string_view count; ///< Empty for a list without one.
    std::string_view array;
};

/// The player's progress in a table: entry i belongs to row i, of which reading makes a copy.
template <class Row, class Members>
void tableRows(JsonArchive& json, RowKeys keys, Table<Row>& rows, const Table<Row>& table, Members members)
{
    json.object(keys.object, [&] {
        // Rows are appended below, so a list left from an earlier read would put the new rows at
        // the wrong index.
        if (json.isReading())
            rows.clear();
        // Reading is sized by the game's table, writing by the player's own list. A saved count
        // can shorten the reading but not lengthen it: with 10 rows in the table, a saved 12 gives
        // 10 and a saved 8 gives 8. This keeps `table[index]` within the table.
        int count = std::ssize(json.isReading() ? table : rows);
        if (!keys.count.empty())
            count = std::min(count, json.number(keys.count, count));
        json.array(keys.array, count, [&](int index) {
            // A clone, so that the player's progress is not written into the table that every
            // hero's rows are copied from.
            if (json.isReading())
                rows.emplace_back(table[index]->clone());
            members(*rows[index]);
        });
    });
}

void tableProgress(JsonArchive& json, HEROInfos& saved)
{
    const RewardManager& tables = *RewardManager::sharedRewardManager();
    // Generic, so that it serves four row types; each needs only a `bFinished` member.
    const auto finished = [&](auto& row) { json.field("bFinished", row.bFinished); };

    tableRows(json, {"DUPRewardObject", "ListCount", "DUPReward"}, saved.chapterBoxes, tables.chapterBoxes,
              [&](DuplicateReward& box) { save::claimState(json, "State", box.State); });
    tableRows(json, {"AssistantObject", "ASCount", "Assistant"}, saved.assistants, tables.assistants, finished);
    tableRows(json, {"AchieveObject", "ACCount", "AchieveMent"}, saved.achievements, tables.achievements, finished);
    tableRows(json, {"HolyRouteObject", "HRCount", "HolyRoute"}, saved.holyRoutes, tables.holyRoutes, finished);
    // Without a count key, the table alone sets how many rows are read.
    tableRows(json, {"MilitaryObject", "", "MilitaryObject"}, saved.militaryTitles, tables.militaryTitles, finished);
    tableRows(json, {"TowerSetObject", "", "TowerObject"}, saved.towerSets, tables.towerSets, [&](TowerSet& floor) {
        save::claimState(json, "firstRewardState", floor.firstRewardState);
        save::claimState(json, "dailyRewardState", floor.dailyRewardState);
        json.field("bDailyFinished", floor.bDailyFinished);
    });
}

// The values come from two places, the snapshot itself and its `progress`, but lie side by side in
// the file. A counter at the limit of 1,073,741,824 is at about half the range of a 32-bit int,
// which leaves play nearly as much again to count.
void heroProgress(JsonArchive& json, HEROInfos& saved)
{
    ZHero::Progress& progress = saved.progress;
    json.field("gamePlayingCount", progress.gamePlayingCount, -kMaxCounter, kMaxCounter);
    json.field("dupPlayingCount", saved.dupPlayingCount, -kMaxCounter, kMaxCounter);
    json.field("killAmyCount", saved.killAmyCount, -kMaxCounter, kMaxCounter);
    json.field("sufferTotalDamage", saved.sufferTotalDamage);
    json.field("mTowerBossRushCount", progress.mTowerBossRushCount, -kMaxCounter, kMaxCounter);
    json.field("mTowerGroundCount", progress.mTowerGroundCount, -kMaxCounter, kMaxCounter);
    json.field("mTowerBossRushLevel", progress.mTowerBossRushLevel, 0, kFloorsPerTower);
    json.field("mTowerGroundLevel", progress.mTowerGroundLevel, 0, kFloorsPerTower);
    json.field("hasFristDiamondBUYPrecious", progress.hasFristDiamondBUYPrecious);
    json.field("hasFirstRewardSS", progress.hasFirstRewardSS);
    json.field("hasFirstFreeRevive", progress.hasFirstFreeRevive);
    json.field("bHasStrengthAttribute", saved.bHasStrengthAttribute);
    json.field("bNeedHideAttributeCount", saved.bNeedHideAttributeCount);
    json.field("mStrengthAttributeCount", saved.mStrengthAttributeCount, -kMaxCounter, kMaxCounter);
    json.field("mStrengthAttributeBuyCount", saved.mStrengthAttributeBuyCount, -kMaxCounter, kMaxCounter);
    json.field("bBossAddHPTeachingAcomplished", progress.bBossAddHPTeachingAcomplished);
    json.field("bBossAddABTeachingAcomplished", progress.bBossAddABTeachingAcomplished);
    json.field("bBossAddDITeachingAcomplished", progress.bBossAddDITeachingAcomplished);
    json.field("bAddHPTeachingAcomplished", progress.bAddHPTeachingAcomplished);
    json.field("bMilitaryTeachingAcomplished", progress.bMilitaryTeachingAcomplished);
}

// The marks of `newTips` are split over three documents: missions and dungeons here, goods,
// sacrifice and skill points with the hero's values, and equipment in the file that both heroes
// share.
void progressMarks(JsonArchive& json, ZGame::NewTips& marks)
{
    json.field("bMissionControlNewTips", marks.bMissionControlNewTips);
    json.field("bMissionMainNewTips", marks.bMissionMainNewTips);
    json.field("bMissionBranchNewTips", marks.bMissionBranchNewTips);
    for (std::size_t mode = 0; mode < kDungeonMarkKeys.size(); ++mode)
        json.field(kDungeonMarkKeys[mode], marks.dungeons[mode]);
}

void heroValues(JsonArchive& json, HEROInfos& saved)
{
    json.field("bGoodsNewTips", saved.newTips.bGoodsNewTips);
    json.field("bGoodsCommonNewTips", saved.newTips.bGoodsCommonNewTips);
    json.field("bGoodsRareNewTips", saved.newTips.bGoodsRareNewTips);
    json.field("bSacrificeNewTips", saved.newTips.bSacrificeNewTips);
    json.field("bSkillPointNewTips", saved.newTips.bSkillPointNewTips);
    json.field("bHasOpenNewChapter", saved.bHasOpenNewChapter);
    json.field("freedomSkillPoint", saved.freedomSkillPoint, -kMaxCounter, kMaxCounter);
    json.field("totalSkillPoint", saved.totalSkillPoint, -kMaxCounter, kMaxCounter);
    json.field("objLevel", saved.objLevel);
    json.field("curSP", saved.curSP);
    json.field("curEXP", saved.curEXP);
    // These two times belong to `progress` in memory but are stored with the hero's data, so
    // `progress` is complete only after both documents have been read.
    json.time("receiveCPCountLastTime", saved.progress.receiveCPCountLastTime);
    json.time("receiveTWCountLastTime", saved.progress.receiveTWCountLastTime);
}

int enteredPosition(const HEROInfos& saved)
{
    const ZGame::Dungeons& list = saved.dungeonLists[saved.curDuplicateMode];
    // Compares addresses, not contents: the entered dungeon must be the very object in the list of
    // the current mode. The third entry gives 2; a dungeon from another list, or none, gives
    // `kNoPosition`.
    const auto found = std::ranges::find(list, saved.enteredDuplicate.get(), &RefPtr<DuplicateInfos>::get);
    return found == list.end() ? kNoPosition : static_cast<int>(found - list.begin());
}

/// A flag that both heroes share: reading it as true raises the world's too, and nothing lowers that.
void checkValue(JsonArchive& json, std::string_view key, bool& flag, bool& worldFlag)
{
    json.field(key, flag);
    if (json.isReading() && flag)
        worldFlag = true;
}

/// The goods as they were after the last arena fight are newer than those of the full save.
void adoptArenaGoods(HEROInfos& saved)
{
    // Empty after a full save, as that writes no arena goods; the owned goods are then up to date.
    if (saved.arenaGoods.empty())
        return;
    saved.ownedGoods = saved.arenaGoods;
    // Goods used up in the arena are missing from the newer list, but their table entry still has
    // the count of the full save. If the table has class 7 with a count of 3 and the arena list
    // holds only class 9, class 7 goes to 0.
    for (GoodsBase* stack : saved.goodsTable) {
        if (std::ranges::count(saved.ownedGoods, stack->classId, &GoodsBase::classId) == 0)
            stack->setCount(0);
    }
}

} // namespace

void HEROInfos::progressDocument(JsonArchive& json)
{
    json.object("PROGRESSObject", [&] {
        // These two outlive the inner object, because the array and the entered dungeon need them
        // after it is closed.
        int variableCount = 0;
        int position = kNoPosition;
        json.object("BASEValue", [&] {
            json.field("levelMode", levelMode, 0, kDifficultyCount - 1);
            json.field("curSceneID", curSceneID);
            heroProgress(json, *this);
            progressMarks(json, newTips);
            json.field("positionX", positionX, -kFarthestPoint, kFarthestPoint);
            json.field("positionY", positionY, -kFarthestPoint, kFarthestPoint);
            json.field("dir", dir, Direction::Left, Direction::Right);
            variableCount = json.number("SYSCount", std::ssize(scriptVars));
            json.field("curDuplicateChapter", progress.curDuplicateChapter, 1, kLastChapter);
            // Must come before the position, since `enteredPosition` picks its list by this mode.
            json.field("curDuplicateMode", curDuplicateMode, DungeonMode::Story, DungeonMode::TimeLimited);
            position = json.number("DUPPosition", enteredPosition(*this), kNoPosition);
        });
        if (json.isReading())
            scriptVars.clear();
        json.array("SYSValue", variableCount, [&](int index) {
            // Reading appends a new variable for each entry, which is why the list is cleared
            // first; writing uses the one in place.
            json.field("SYSValue", json.isReading() ? scriptVars.emplace_back() : scriptVars[index]);
        });
        for (int mode = 0; mode < kDungeonModeCount; ++mode)
            json.object(kDungeonListKeys[mode], [&] { save::dungeonList(json, dungeonLists[mode]); });
        // Must follow the loop over the lists, for the saved position means nothing until the list
        // of the current mode is filled. Position 2 becomes its third dungeon.
        enteredDuplicate = rowAt(dungeonLists[curDuplicateMode], position);
        json.object("MSStencilObject", [&] { save::missionList(json, missionTable); });
        json.object("MSObject", [&] { save::missionList(json, currentMissions); });
        tableProgress(json, *this);
    });
}

void HEROInfos::dataDocument(JsonArchive& json)
{
    // The entries have no keys and are told apart by position alone: 0 for the values, 1 for the
    // active skills, 2 for the passive ones. Changing the order would misread existing saves.
    enum Entry { kValues, kActiveSkills, kPassiveSkills, kEntryCount };
    json.array("HEROObject", kEntryCount, [&](int entry) {
        if (entry == kValues)
            heroValues(json, *this);
        else
            save::skillList(json, entry == kActiveSkills ? activeSkills : passiveSkills);
    });
}

// Reading fills `arenaGoods` only; `ownedGoods` takes them over when the equipment document is
// read afterwards.
void HEROInfos::pkGoodsDocument(JsonArchive& json)
{
    json.object("PKGoodsObject", [&] { json.object("GoodsBaseObject", [&] { save::goodsList(json, arenaGoods); }); });
}

void HEROInfos::equipmentDocument(JsonArchive& json, int heroId)
{
    ZGame& game = world();
    json.object("PUBLICObject", [&] {
        json.object("BASEValue", [&] {
            // Reading "gameData" goes through this file once for each hero, so the flags reach
            // both snapshots as well as the world.
            checkValue(json, "hasSacrificeEquipMent", hasSacrificeEquipMent, game.hasSacrificeEquipMent);
            checkValue(json, "hasAcquireEquipMent", hasAcquireEquipMent, game.hasAcquireEquipMent);
            checkValue(json, "hasTeachingReward", hasTeachingReward, game.hasTeachingReward);
            checkValue(json, "bEquipMentNewTips", newTips.bEquipMentNewTips, game.newTips.bEquipMentNewTips);
        });
        json.object("EQUIPArray", [&] { save::equipmentList(json, bag); });
        // The file sorts the pieces by hero, not by who is saving: the first array is hero 0's,
        // the second hero 1's. When hero 1 saves, `otherHeroWorn` therefore goes into the first
        // and `worn` into the second, and reading for hero 1 swaps them back.
        json.object("EQUIPEDArray", [&] { save::equipmentList(json, heroId == 0 ? worn : otherHeroWorn); });
        json.object("EQUIPEDBAKArray", [&] { save::equipmentList(json, heroId == 0 ? otherHeroWorn : worn); });
        json.object("GOODSStencilArray", [&] { save::goodsList(json, goodsTable); });
        json.object("GOODSListArray", [&] { save::goodsList(json, ownedGoods); });
    });
    // Only after both goods lists have been read, or they would overwrite what the arena goods
    // changed. Writing must leave the lists as they are.
    if (json.isReading())
        adoptArenaGoods(*this);
}

// A wallet save writes this document alone, after `updateMoney`, so a value added here must be
// copied there too, or that save would store its default.
void HEROInfos::moneyDocument(JsonArchive& json)
{
    json.object("MONEYObject", [&] {
        json.object("BASEValue", [&] {
            json.field("money", money);
            json.field("diamond", diamond);
            json.field("towerValue", towerValue);
        });
    });
}

} // namespace game
