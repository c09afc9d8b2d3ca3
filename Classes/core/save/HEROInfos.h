#pragma once

#include "actors/hero/ZHero.h"
#include "core/tables/Record.h"
#include "core/world/ZGame.h"

namespace game {

class JsonArchive;

/// All that a full save keeps of one hero: it stands between the live game and the hero's five documents.
struct HEROInfos {
    /// Copies the live game. The lists share their objects with it.
    void updateMYSelf();
    /// Back to the constructed state, except for the new marks.
    void cleanMYSelf();
    void updateMoney();
    void updatePKGoods();
    ZGame::Dungeons* getLevelListByMode(DungeonMode mode);

    // Each of these both writes and reads its document.
    void progressDocument(JsonArchive& json);
    void dataDocument(JsonArchive& json);
    void pkGoodsDocument(JsonArchive& json);
    /// `heroId` says whose snapshot this is, for the file holds the worn pieces of both.
    void equipmentDocument(JsonArchive& json, int heroId);
    void moneyDocument(JsonArchive& json);

    // Where the hero is.
    int curSceneID = kNoLevel; ///< `kNoLevel` when there is no save.
    int positionX = 0;
    int positionY = 0;
    Direction dir{};
    int levelMode = 0;
    DungeonMode curDuplicateMode = DungeonMode::Story;
    RefPtr<DuplicateInfos> enteredDuplicate; ///< An entry of the list of `curDuplicateMode`, or none.
    int dupPlayingCount = 0;
    int killAmyCount = 0;
    int sufferTotalDamage = 0;

    // The hero.
    int objLevel = 0;
    int curEXP = 0;
    int curSP = 0;
    int freedomSkillPoint = 0;
    int totalSkillPoint = 0;
    bool bHasStrengthAttribute = false;
    bool bNeedHideAttributeCount = false;
    int mStrengthAttributeCount = 0;
    int mStrengthAttributeBuyCount = 0;
    Table<Skill> activeSkills;
    Table<Skill> passiveSkills;

    // Progress.
    ZHero::Progress progress; ///< With the play time.
    std::vector<int> scriptVars;
    EnumArray<DungeonMode, ZGame::Dungeons, kDungeonModeCount> dungeonLists;
    Table<Mission> missionTable;
    Table<Mission> currentMissions;
    Table<DuplicateReward> chapterBoxes;
    Table<Assistant> assistants;
    Table<AchieveMent> achievements;
    Table<HolyRoute> holyRoutes;
    Table<MilitaryTitle> militaryTitles;
    Table<TowerSet> towerSets;
    ZGame::NewTips newTips;
    bool bHasOpenNewChapter = false;

    // What both heroes share.
    int money = 0;
    int diamond = 0;
    int towerValue = 0;
    Table<Weapon> worn; ///< In slot order, without the empty slots.
    Table<Weapon> otherHeroWorn;
    Table<Weapon> bag;
    Table<GoodsBase> goodsTable;
    Table<GoodsBase> ownedGoods;
    Table<GoodsBase> arenaGoods; ///< The owned goods after the last arena fight, if that came after the full save.
    bool hasSacrificeEquipMent = false;
    bool hasAcquireEquipMent = false;
    bool hasTeachingReward = false;
};

} // namespace game
