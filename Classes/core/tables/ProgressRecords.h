#pragma once

#include "core/tables/Prize.h"
#include "core/tables/Record.h"
#include "core/text/GbkText.h"

#include <array>

// The rows of the tables that the hero grows through. The hero keeps copies of those that have a state.

namespace game {

/// The kills that a mission asks for.
struct MissionExtra : Record<MissionExtra> {
    static constexpr int kObjectives = 3;

    std::array<int, kObjectives> monsterTypes{};
    std::array<int, kObjectives> neededKills{};
    std::array<int, kObjectives> kills{};
};

/// A set of achievements that opens at a hero level.
struct Assistant : Record<Assistant> {
    /// Rows of `RewardManager::achievements`.
    std::vector<int> achievementIds;
    int unlockLevel = 0;
    bool bFinished = false;

    // No rule reads these.
    std::array<int, 3> firstTriple{};
    std::array<int, 3> secondTriple{};
    int secondValue = 0;
    int thirdValue = 0;
    int fourthValue = 0;
    int fifthValue = 0;
    bool secondFlag = false;

    int achievementCount() const { return static_cast<int>(achievementIds.size()); }
};

struct AchieveMent : Record<AchieveMent> {
    GbkText text;
    int value = 0;
    bool bFinished = false;
    /// It can be accomplished before the hero reaches its assistant's level.
    bool noCondition = false;
};

struct HolyRoute : Record<HolyRoute> {
    int firstValue = 0;
    int secondValue = 0;
    bool bFinished = false;
};

/// Loaded, but nothing reads it.
struct MaxAttribute : Record<MaxAttribute> {
    std::array<int, 20> values{};
};

struct MilitaryTitle : Record<MilitaryTitle> {
    /// By equipment attribute; the rates among them are per ten thousand.
    std::array<int, 17> bonuses{};
    /// Its row.
    int id = 0;
    /// "icon/titleName/%d.png".
    int namePicture = 0;
    /// "icon/titleICON/%d.png".
    int icon = 0;
    int requiredFightingValue = 0;
    int moneyCost = 0;
    int diamondCost = 0;
    /// The hero owns it.
    bool bFinished = false;
};

/// The price of the smelt step that starts at the row's level.
struct SmeltDiamond : Record<SmeltDiamond> {
    int price = 0;
};

struct SmeltPromote : Record<SmeltPromote> {
    int smeltLevel = 0;
    /// Of the main attributes.
    int percent = 0;
};

/// A floor of one of the two towers.
struct TowerSet : Record<TowerSet> {
    int dungeonId = 0;
    int bossPortrait = 0;
    int floorLook = 0;
    /// "icon/tower/boxClosed%d.png" and "icon/tower/boxOpen%d.png".
    int boxLook = 0;
    int namePicture = 0;
    GbkText description;
    bool hasBox = false;
    /// The tower screen warns before such a floor starts.
    bool bossFloor = false;

    std::vector<Prize> dailyItems;
    int dailyExperience = 0;
    int dailyTowerValue = 0;
    int dailyMoney = 0;
    int dailyDiamonds = 0;

    std::vector<Prize> firstClearItems;
    int firstClearMoney = 0;
    int firstClearDiamonds = 0;

    std::array<int, 2> spare{};

    ClaimState dailyRewardState = ClaimState::Locked;
    ClaimState firstRewardState = ClaimState::Locked;
    bool bDailyFinished = false;
};

/// The K factor of the arena rating for scores from `lowScore` to `highScore`, both included.
struct PKKValue : Record<PKKValue> {
    int lowScore = 0;
    int highScore = 0;
    int k = 0;
};

/// The pictures that announce a newly opened skill or game system.
struct UnlockImageData : Record<UnlockImageData> {
    /// A skill id, or the script variable of a system.
    int key = 0;
    /// File names without ".png".
    std::string iconName;
    std::string nameImage;
};

} // namespace game
