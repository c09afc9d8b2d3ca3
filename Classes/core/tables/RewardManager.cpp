/*
 * Fills the tables of game data from the files under data/, one file to one member. Each load
 * method passes a file name and its member to loadTable, which empties the member and reads the
 * file into it row by row. For records, the readRow overload for the row's type takes the fields
 * strictly in file order, since each read moves on to the next value. Fields that no overload
 * reads, such as a mission's kills or a tower floor's claim states, keep the defaults of their
 * type. load runs the loaders in turn and gives up at the first that fails.
 */
#include "core/tables/RewardManager.h"

#include "core/SharedInstance.h"
#include "core/tables/TableReader.h"

namespace game {

namespace {

// The order of the fields is the file's. content/tables holds the other side of each.

void readRow(RowReader& row, RateGroup& group)
{
    group.weight = row.raw();
    group.prizes = row.prizes();
    group.minLevel = row.number();
}

void readRow(RowReader& row, DropGroup& group)
{
    group.rateGroups = row.ids();
}

void readRow(RowReader& row, MatrixData& matrix)
{
    matrix.picture = row.number();
    matrix.scale = row.decimal();
    matrix.direction = row.number();
    matrix.degreesPerTick = row.number();
}

void readRow(RowReader& row, MatrixGroup& group)
{
    group.matrices = row.ids();
}

void readRow(RowReader& row, MerchantExtra& extra)
{
    extra.candidates = row.ids();
}

// The horizontal factors of all layers come first and the vertical ones follow, so a layer's two
// values are not neighbours in the row.
void readRow(RowReader& row, MapExtra& extra)
{
    row.numbers(extra.parallaxX);
    row.numbers(extra.parallaxY);
}

void readRow(RowReader& row, MapName& map)
{
    map.name = row.text();
    map.musicId = row.number();
}

// Type and needed kills alternate: a row 7, 10, 8, 5, 9, 1 asks for 10 kills of type 7, 5 of type
// 8 and 1 of type 9. The kills made so far are not in the file and start at 0.
void readRow(RowReader& row, MissionExtra& mission)
{
    for (int i = 0; i < MissionExtra::kObjectives; ++i) {
        mission.monsterTypes[i] = row.number();
        mission.neededKills[i] = row.number();
    }
}

void readRow(RowReader& row, ConveniceData& speech)
{
    speech.itemNumber = row.number();
    speech.speaker = row.text();
    speech.speech = row.text();
    speech.portrait = row.number();
    speech.displayMilliseconds = row.number();
}

void readRow(RowReader& row, DuplicateReward& box)
{
    // The equipment ids, goods ids and goods counts are three separate runs, not pairs of id and
    // count. All ids of a kind must be read before the next run starts.
    row.numbers(box.equipmentIds);
    row.numbers(box.goodsIds);
    row.numbers(box.goodsCounts);
    box.experience = row.number();
    box.money = row.number();
    box.diamonds = row.number();
    box.text = row.text();
}

void readRow(RowReader& row, SacrificeEquipMents& sacrifice)
{
    sacrifice.candidates = row.ids();
    sacrifice.offerCount = row.number();
}

void readRow(RowReader& row, DailyReward& day)
{
    day.goodsIds = row.ids();
    row.numbers(day.goodsCounts);
    day.money = row.number();
    day.diamonds = row.number();
    row.numbers(day.sacrificeRows);
    day.thirdAmount = row.number();
    day.text = row.text();
    day.pickOne = row.number() != 0;
}

void readRow(RowReader& row, PKReward& reward)
{
    row.numbers(reward.values);
}

// The file's order differs from the order in which Assistant declares its fields, so go by this
// sequence when either side changes. secondFlag and bFinished are not read and stay false.
void readRow(RowReader& row, Assistant& assistant)
{
    assistant.unlockLevel = row.number();
    assistant.secondValue = row.number();
    assistant.thirdValue = row.number();
    assistant.achievementIds = row.ids();
    row.numbers(assistant.firstTriple);
    row.numbers(assistant.secondTriple);
    assistant.fourthValue = row.number();
    assistant.fifthValue = row.number();
}

void readRow(RowReader& row, AchieveMent& achievement)
{
    achievement.text = row.text();
    achievement.value = row.number();
    // The sense is inverted: a stored 0 sets noCondition, and any other number ties the
    // achievement to its assistant's level.
    achievement.noCondition = row.number() == 0;
}

void readRow(RowReader& row, HolyRoute& route)
{
    route.firstValue = row.number();
    route.secondValue = row.number();
}

void readRow(RowReader& row, MaxAttribute& limits)
{
    row.numbers(limits.values);
}

void readRow(RowReader& row, BossRushReward& reward)
{
    row.numbers(reward.values);
}

void readRow(RowReader& row, MilitaryTitle& title)
{
    // Taken with index() and not number(), because the id is the title's own row and the other
    // fields are plain values.
    title.id = row.index();
    title.namePicture = row.number();
    title.icon = row.number();
    title.requiredFightingValue = row.number();
    title.moneyCost = row.number();
    title.diamondCost = row.number();
    row.numbers(title.bonuses);
    // A flag set in the file makes the title count as owned in the loaded table itself, and so in
    // every clone taken from it.
    title.bFinished = row.flag();
}

void readRow(RowReader& row, SmeltDiamond& step)
{
    step.price = row.number();
}

// The ids keep the order they have in the row, which is the play order of the dungeons.
void readRow(RowReader& row, DuplicateType& mode)
{
    mode.dungeonIds = row.ids();
}

// Daily and first-clear rewards are mixed in the file: the first-clear items stand between the
// daily tower value and the daily money, and the first-clear diamonds come only after the box
// flag. Grouping these reads by reward would put values into the wrong fields.
void readRow(RowReader& row, TowerSet& floor)
{
    floor.dungeonId = row.number();
    floor.bossPortrait = row.number();
    floor.dailyItems = row.countedPrizes();
    floor.dailyExperience = row.number();
    floor.dailyTowerValue = row.number();
    floor.firstClearItems = row.countedPrizes();
    floor.dailyMoney = row.number();
    floor.dailyDiamonds = row.number();
    floor.floorLook = row.number();
    floor.boxLook = row.number();
    floor.description = row.text();
    // The spare values have to be read even though they carry no named meaning. Without this read,
    // namePicture would receive the spare value and each later field would be one place off.
    floor.spare[0] = row.number();
    floor.namePicture = row.number();
    floor.firstClearMoney = row.number();
    floor.hasBox = row.flag();
    floor.firstClearDiamonds = row.number();
    floor.spare[1] = row.number();
    floor.bossFloor = row.flag();
}

void readRow(RowReader& row, PKKValue& range)
{
    range.lowScore = row.number();
    range.highScore = row.number();
    range.k = row.number();
}

void readRow(RowReader& row, SmeltPromote& promote)
{
    promote.smeltLevel = row.number();
    promote.percent = row.number();
}

void readRow(RowReader& row, RewardIPhone6& event)
{
    event.durationSeconds = row.number();
    event.firstValue = row.number();
    event.secondValue = row.number();
    event.prizes = row.countedPrizes();
    event.flag = row.flag();
}

void readRow(RowReader& row, SweepReward& sweep)
{
    sweep.floorPicture = row.number();
    sweep.experience = row.number();
    sweep.money = row.number();
    // Slots are read in two passes with the level in between. For two slots A and B the order
    // would be A's group, A's chance, B's group, B's chance, the level, A's rolls, B's rolls.
    for (SweepReward::DropSlot& slot : sweep.dropSlots) {
        slot.dropGroup = row.number();
        slot.chancePercent = row.number();
    }
    sweep.level = row.number();
    for (SweepReward::DropSlot& slot : sweep.dropSlots)
        slot.rolls = row.number();
}

void readRow(RowReader& row, ChapterReward& gift)
{
    gift.chapter = row.number();
    gift.kind = row.number();
    gift.icon = row.number();
    gift.money = row.number();
    gift.diamonds = row.number();
    gift.hpPotions = row.number();
    gift.mpPotions = row.number();
    gift.spare = row.number();
}

// Only the configured intervals come from the file. The two countdown fields stay 0 here, since
// they are the running state of the controller's copy.
void readRow(RowReader& row, MonsterGroup& group)
{
    for (MonsterGroup::Spawn& spawn : group.spawns) {
        spawn.summonId = row.number();
        spawn.count = row.number();
    }
    // The list holds pointers so that the loop writes into the group's own fields; a list of
    // values would fill copies. The file goes from rank 5 down to rank 2, with a percentage and an
    // on/off number for each.
    for (MonsterGroup::RankChance* rank : {&group.rank5, &group.rank4, &group.rank3, &group.rank2}) {
        rank->percent = row.number();
        rank->enabled = row.number() != 0;
    }
    group.spawnIntervalTicks = row.number();
    group.restTicks = row.number();
}

void readRow(RowReader& row, MonsterBo& wave)
{
    wave.groups = row.ids();
    // The time limit precedes the rest time, the reverse of the declaration. Both go through
    // ticks(), unlike the intervals of a MonsterGroup, which are taken as plain numbers.
    wave.timeLimitTicks = row.ticks();
    wave.restTicks = row.ticks();
}

void readRow(RowReader& row, AwardChapter& award)
{
    award.equipmentId = row.number();
    award.days = row.number();
}

// Rows, stop positions and weights are three runs one after another, so the values with the same
// index are not adjacent in the file.
void readRow(RowReader& row, ChouJiangGroup& wheel)
{
    row.numbers(wheel.prizeRows);
    row.numbers(wheel.stopPositions);
    row.numbers(wheel.stopWeights);
}

void readRow(RowReader& row, ChouJiangSetting& prize)
{
    prize.icon = row.number();
    // The file stores the enumerator's number, so renumbering Kind would change what existing rows
    // mean.
    prize.kind = static_cast<ChouJiangSetting::Kind>(row.number());
    prize.itemId = row.number();
    prize.amount = row.number();
    prize.spare = row.number();
}

void readRow(RowReader& row, UnlockImageData& unlock)
{
    unlock.key = row.number();
    // These two are kept as UTF-8 strings because they serve as parts of file names and are not
    // shown as text.
    unlock.iconName = row.text().utf8();
    unlock.nameImage = row.text().utf8();
}

// The argument's row type picks the readRow overload at compile time, so a new record type needs
// one of its own. Each record is appended before its fields are read, which makes its index equal
// to its position in the file. Clearing first lets a table be loaded again without doubling its
// rows, but it also releases the old ones: a raw pointer from rowAt outlives a reload only if
// something else owns the record.
template <class Row>
bool loadTable(std::string_view name, Table<Row>& table)
{
    table.clear();
    return readTable(name, [&](RowReader& row) { readRow(row, *table.emplace_back(makeRef<Row>())); });
}

// Serves the files that hold a single text per row. A vector of GbkText cannot match Table<Row>,
// so the type of the member alone decides which loadTable runs.
bool loadTable(std::string_view name, std::vector<GbkText>& texts)
{
    texts.clear();
    return readTable(name, [&](RowReader& row) { texts.push_back(row.text()); });
}

} // namespace

// Never null, as it is the address of the instance that SharedInstance returns by reference.
RewardManager* RewardManager::sharedRewardManager()
{
    return &SharedInstance<RewardManager>::get();
}

void RewardManager::purgeRewardManager()
{
    SharedInstance<RewardManager>::purge();
}

// The && chain stops at the first failure. If loadDropLib fails, rateGroups is already filled,
// while buffDescriptions and all tables after it keep what they held before. No loader looks at
// another's table, so the order decides only what is loaded when one fails.
bool RewardManager::load()
{
    return loadSacrificeLib() && loadDropLib() && loadBuffDescribeLib() && loadMatrixLib() && loadMatrixGroupLib() &&
           loadMerchantExtra() && loadMapExtraLib() && loadMapNameLib() && loadMissionExtraLib() &&
           loadConvenienceLib() && loadLevelTips() && loadFirstName() && loadLastNameMale() && loadLastNameFemale() &&
           loadHintList() && loadDuplicateRewardList() && loadSacrificeEquipMentsList() && loadDailyRewardList() &&
           loadPKRewardList() && loadAssistantList() && loadAchieveMentList() && loadHolyRouteList() &&
           loadMaxAttributeList() && loadBossRushRewardList() && loadMilitaryTitleList() && loadSmeltDiamondList() &&
           loadDuplicateTypeList() && loadTowerSetList() && loadPKKValueList() && loadSmeltPromoteList() &&
           loadRewardIPhone6List() && loadTowerSweepList() && loadCompeteSweepList() && loadChapterRewardList() &&
           loadMonsterGroupList() && loadMonsterBoList() && loadAwardChapterList() && loadChouJiangGroupList() &&
           loadChouJiangSettingList() && loadUnlockImgList();
}

// clang-format off
bool RewardManager::loadSacrificeLib() { return loadTable("data/RateGroup.bin", rateGroups); }
bool RewardManager::loadDropLib() { return loadTable("data/DropGroup.bin", dropGroups); }
bool RewardManager::loadBuffDescribeLib() { return loadTable("data/BuffWord.bin", buffDescriptions); }
bool RewardManager::loadMatrixLib() { return loadTable("data/Matrix.bin", matrices); }
bool RewardManager::loadMatrixGroupLib() { return loadTable("data/MatrixGroup.bin", matrixGroups); }
bool RewardManager::loadMerchantExtra() { return loadTable("data/MerExtrat.bin", merchantExtras); }
bool RewardManager::loadMapExtraLib() { return loadTable("data/MapExtrat.bin", mapExtras); }
bool RewardManager::loadMapNameLib() { return loadTable("data/MapName.bin", mapNames); }
bool RewardManager::loadMissionExtraLib() { return loadTable("data/Mission.bin", missionExtras); }
bool RewardManager::loadConvenienceLib() { return loadTable("data/convenience.bin", speeches); }
bool RewardManager::loadLevelTips() { return loadTable("data/ChatTalk.bin", levelTips); }
bool RewardManager::loadFirstName() { return loadTable("data/firstName.bin", familyNames); }
bool RewardManager::loadLastNameMale() { return loadTable("data/lastNameMale.bin", maleNames); }
bool RewardManager::loadLastNameFemale() { return loadTable("data/lastNameFemale.bin", femaleNames); }
bool RewardManager::loadHintList() { return loadTable("data/hint.bin", hints); }
bool RewardManager::loadDuplicateRewardList() { return loadTable("data/Box_Reward.bin", chapterBoxes); }
bool RewardManager::loadSacrificeEquipMentsList() { return loadTable("data/XIANJIZHANSHI.bin", sacrificeOffers); }
bool RewardManager::loadDailyRewardList() { return loadTable("data/SEVENDAYSREWARD.bin", dailyRewards); }
bool RewardManager::loadPKRewardList() { return loadTable("data/PKReward.bin", pkRewards); }
// The achievement ids are stored as they are and not looked up here, so this table can load before
// `achievements`.
bool RewardManager::loadAssistantList() { return loadTable("data/Help_About.bin", assistants); }
bool RewardManager::loadAchieveMentList() { return loadTable("data/ChengJiuList.bin", achievements); }
bool RewardManager::loadHolyRouteList() { return loadTable("data/ShenQiZhiLu.bin", holyRoutes); }
bool RewardManager::loadMaxAttributeList() { return loadTable("data/RenwuXIanzhi.bin", maxAttributes); }
bool RewardManager::loadBossRushRewardList() { return loadTable("data/BOSSRUSHID.bin", bossRushRewards); }
bool RewardManager::loadMilitaryTitleList() { return loadTable("data/TOTAL.bin", militaryTitles); }
bool RewardManager::loadSmeltDiamondList() { return loadTable("data/ZS_SMELT.bin", smeltDiamonds); }
bool RewardManager::loadDuplicateTypeList() { return loadTable("data/DupType.bin", duplicateTypes); }
bool RewardManager::loadTowerSetList() { return loadTable("data/Duanzuipeizhi.bin", towerSets); }
bool RewardManager::loadPKKValueList() { return loadTable("data/K_PK.bin", pkKValues); }
bool RewardManager::loadSmeltPromoteList() { return loadTable("data/smeltPromote.bin", smeltPromotes); }
bool RewardManager::loadRewardIPhone6List() { return loadTable("data/ADV.bin", eventRewards); }
bool RewardManager::loadTowerSweepList() { return loadTable("data/TowerSweep.bin", towerSweeps); }
// Has the same row layout as TowerSweep.bin. Both go through the SweepReward overload, so a change
// to that format must be made in both files.
bool RewardManager::loadCompeteSweepList() { return loadTable("data/HeroSweep.bin", competeSweeps); }
bool RewardManager::loadChapterRewardList() { return loadTable("data/ChapterFEE.bin", chapterRewards); }
bool RewardManager::loadMonsterGroupList() { return loadTable("data/ShuaGuaiZu.bin", monsterGroups); }
// Waves name their groups by row in `monsterGroups`; reordering ShuaGuaiZu.bin changes which
// monsters a wave brings.
bool RewardManager::loadMonsterBoList() { return loadTable("data/ShuaGuaiBo.bin", monsterWaves); }
// AwardChapter rows, which hold an equipment id and days. They are separate from the ChapterReward
// gifts and from the boxes in `chapterBoxes`.
bool RewardManager::loadAwardChapterList() { return loadTable("data/STORY_REWARD.bin", chapterAwards); }
bool RewardManager::loadChouJiangGroupList() { return loadTable("data/ChouJiangGroup.bin", lotteryWheels); }
bool RewardManager::loadChouJiangSettingList() { return loadTable("data/ChouJiangList.bin", lotteryPrizes); }
bool RewardManager::loadUnlockImgList() { return loadTable("data/JIESUO.bin", unlockImages); }
// clang-format on

} // namespace game
