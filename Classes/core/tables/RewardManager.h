#pragma once

#include "core/tables/LevelRecords.h"
#include "core/tables/ProgressRecords.h"
#include "core/tables/RewardRecords.h"

namespace game {

/// The registry of the data tables. Rows are read-only, except for the offers of `sacrificeOffers` and the states of
/// `chapterAwards` and `lotteryWheels`; all other progress is kept in copies. `rowAt` looks a row up safely.
class RewardManager {
public:
    static RewardManager* sharedRewardManager();
    static void purgeRewardManager();

    /// Reads every table anew. It stops at the first bad file, which it has then reported.
    bool load();

    bool loadSacrificeLib();
    bool loadDropLib();
    bool loadBuffDescribeLib();
    bool loadMatrixLib();
    bool loadMatrixGroupLib();
    bool loadMerchantExtra();
    bool loadMapExtraLib();
    bool loadMapNameLib();
    bool loadMissionExtraLib();
    bool loadConvenienceLib();
    bool loadLevelTips();
    bool loadFirstName();
    bool loadLastNameMale();
    bool loadLastNameFemale();
    bool loadHintList();
    bool loadDuplicateRewardList();
    bool loadSacrificeEquipMentsList();
    bool loadDailyRewardList();
    bool loadPKRewardList();
    bool loadAssistantList();
    bool loadAchieveMentList();
    bool loadHolyRouteList();
    bool loadMaxAttributeList();
    bool loadBossRushRewardList();
    bool loadMilitaryTitleList();
    bool loadSmeltDiamondList();
    bool loadDuplicateTypeList();
    bool loadTowerSetList();
    bool loadPKKValueList();
    bool loadSmeltPromoteList();
    bool loadRewardIPhone6List();
    bool loadTowerSweepList();
    bool loadCompeteSweepList();
    bool loadChapterRewardList();
    bool loadMonsterGroupList();
    bool loadMonsterBoList();
    bool loadAwardChapterList();
    bool loadChouJiangGroupList();
    bool loadChouJiangSettingList();
    bool loadUnlockImgList();

    Table<RateGroup> rateGroups;
    Table<DropGroup> dropGroups;
    std::vector<GbkText> buffDescriptions; ///< By buff id.
    Table<MatrixData> matrices;
    Table<MatrixGroup> matrixGroups;
    Table<MerchantExtra> merchantExtras; ///< By merchant.
    Table<MapExtra> mapExtras;           ///< By level id.
    Table<MapName> mapNames;             ///< By level id.
    Table<MissionExtra> missionExtras;   ///< By mission id.
    Table<ConveniceData> speeches;
    std::vector<GbkText> levelTips;
    std::vector<GbkText> familyNames;
    std::vector<GbkText> maleNames;
    std::vector<GbkText> femaleNames;
    std::vector<GbkText> hints;          ///< By guide step.
    Table<DuplicateReward> chapterBoxes; ///< Four for each chapter.
    Table<SacrificeEquipMents> sacrificeOffers;
    Table<DailyReward> dailyRewards;
    Table<PKReward> pkRewards;
    Table<Assistant> assistants;
    Table<AchieveMent> achievements;
    Table<HolyRoute> holyRoutes;
    Table<MaxAttribute> maxAttributes;
    Table<BossRushReward> bossRushRewards;
    Table<MilitaryTitle> militaryTitles;
    Table<SmeltDiamond> smeltDiamonds;   ///< By smelt level.
    Table<DuplicateType> duplicateTypes; ///< By dungeon mode.
    Table<TowerSet> towerSets;
    Table<PKKValue> pkKValues;
    Table<SmeltPromote> smeltPromotes;
    Table<RewardIPhone6> eventRewards;
    Table<SweepReward> towerSweeps;
    Table<SweepReward> competeSweeps;
    Table<ChapterReward> chapterRewards;
    Table<MonsterGroup> monsterGroups;
    Table<MonsterBo> monsterWaves;
    Table<AwardChapter> chapterAwards;
    Table<ChouJiangGroup> lotteryWheels; ///< By lottery day.
    Table<ChouJiangSetting> lotteryPrizes;
    Table<UnlockImageData> unlockImages;
};

} // namespace game
