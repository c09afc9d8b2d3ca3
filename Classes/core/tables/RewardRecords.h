#pragma once

#include "core/tables/Prize.h"
#include "core/tables/Record.h"
#include "core/text/GbkText.h"

#include <array>

// The rows of the tables that hand out things.

namespace game {

/// Prizes that drop equally often.
struct RateGroup : Record<RateGroup> {
    int minLevel = 0;
    /// Out of 10,000.
    int weight = 0;
    std::vector<Prize> prizes;
};

/// The rate groups among which one drop is drawn.
struct DropGroup : Record<DropGroup> {
    /// Rows of `RewardManager::rateGroups`.
    std::vector<int> rateGroups;
};

/// A box of a story chapter. The hero keeps copies.
struct DuplicateReward : Record<DuplicateReward> {
    static constexpr int kItemSlots = 3;

    /// -1 is none, here and in `goodsIds`.
    std::array<int, kItemSlots> equipmentIds{};
    std::array<int, kItemSlots> goodsIds{};
    std::array<int, kItemSlots> goodsCounts{};
    int money = 0;
    int diamonds = 0;
    int experience = 0;
    ClaimState State = ClaimState::Locked;
    GbkText text;
    RewardList rewardList;

    /// The copy's reward list starts empty.
    DuplicateReward* clone() const;
    /// The equipment, then the goods.
    std::vector<Prize> prizes() const;
    void updateRewardList();
    void cleanRewardList() { rewardList.clear(); }
};

/// Equipment from which a few offers are drawn.
struct SacrificeEquipMents : Record<SacrificeEquipMents> {
    std::vector<int> candidates;
    /// Drawn by `update`. An id can stand here twice.
    std::vector<int> offers;
    int offerCount = 0;

    /// `byLevel` keeps to the pieces near the hero's level, and offers nothing without a hero.
    void update(bool byLevel);
};

/// A day of the seven-day sign-in. The world keeps copies.
struct DailyReward : Record<DailyReward> {
    std::vector<int> goodsIds;
    std::array<int, 6> goodsCounts{};
    /// Rows of `RewardManager::sacrificeOffers`; 0 is none.
    std::array<int, 3> sacrificeRows{};
    /// Drawn by `updateRandom`.
    std::vector<int> offeredEquipment;
    GbkText text;
    int money = 0;
    int diamonds = 0;
    int thirdAmount = 0;
    /// Only one of the offered pieces is kept.
    bool pickOne = false;
    RewardList rewardList;

    /// The copy's offered equipment and reward list start empty.
    DailyReward* clone() const;
    /// The goods, then the offered equipment.
    std::vector<Prize> prizes() const;
    void updateRandom();
    void updateRewardList();
};

/// What sweeping a dungeon gives. The world rolls copies.
struct SweepReward : Record<SweepReward> {
    struct DropSlot {
        /// A row of `RewardManager::dropGroups`.
        int dropGroup = 0;
        int chancePercent = 0;
        int rolls = 0;
    };

    std::array<DropSlot, 2> dropSlots{};
    RewardList rewardList;
    /// 0 is none.
    int floorPicture = 0;
    int experience = 0;
    int money = 0;
    int level = 0;
    /// Set by the world when it lists a sweep.
    GbkText dungeonName;

    /// The copy's reward list and dungeon name start empty.
    SweepReward* clone() const;
    void updateRandom();
    /// Adds one prize of this drop group to the reward list.
    void createDropGoods(int dropGroup);
};

/// A gift that a level script opens.
struct ChapterReward : Record<ChapterReward> {
    static constexpr int kGiftKind = 0;

    int chapter = 0;
    int kind = 0;
    int icon = 0;
    int money = 0;
    int diamonds = 0;
    int hpPotions = 0;
    int mpPotions = 0;
    int spare = 0;
};

/// A piece of equipment that falls due some days into the award period. Its state lives in the registry's own row.
struct AwardChapter : Record<AwardChapter> {
    int equipmentId = 0;
    int days = 0;
    ClaimState state = ClaimState::Locked;
};

/// The player's progress through the chapter awards. The world holds the only one.
struct AwardChapterObject : Record<AwardChapterObject> {
    /// Seconds since 1970.
    std::int64_t beginReceiveTime = 0;
    bool bFinished = false;
    int receiveDays = 0;

    /// Makes the first `count` awards due, and saves when that changed one.
    void checkAwardChapter(int count);
};

/// A timed event prize. The world keeps copies.
struct RewardIPhone6 : Record<RewardIPhone6> {
    std::vector<Prize> prizes;
    bool bFinished = false;
    int durationSeconds = 0;
    int countdownTicks = 0;
    int firstValue = 0;
    int secondValue = 0;
    bool flag = false;

    void updateRandom() { countdownTicks = durationSeconds * kTicksPerSecond; }
};

/// One day's lottery wheel. Its state lives in the registry's own row.
struct ChouJiangGroup : Record<ChouJiangGroup> {
    static constexpr int kPositions = 8;
    static constexpr int kStops = 5;

    /// Rows of `RewardManager::lotteryPrizes`, by position on the wheel.
    std::array<int, kPositions> prizeRows{};
    /// The positions at which the wheel can stop, and how often, out of 10,000.
    std::array<int, kStops> stopPositions{};
    std::array<int, kStops> stopWeights{};
    ClaimState state = ClaimState::Locked;
};

/// A prize of the lottery.
struct ChouJiangSetting : Record<ChouJiangSetting> {
    enum class Kind { None, Money, Diamonds, Goods, Equipment };

    /// From 1.
    int icon = 0;
    Kind kind = Kind::None;
    int itemId = 0;
    int amount = 0;
    int spare = 0;
};

/// A merchant's rare stock.
struct MerchantExtra : Record<MerchantExtra> {
    /// Equipment templates or goods classes, as the merchant sells.
    std::vector<int> candidates;
};

/// Loaded, but nothing reads it.
struct PKReward : Record<PKReward> {
    std::array<int, 3> values{};
};

/// Loaded, but nothing reads it.
struct BossRushReward : Record<BossRushReward> {
    std::array<int, 4> values{};
};

} // namespace game
