#pragma once

#include "core/tables/RewardRecords.h"

#include <array>
#include <cstdint>

// Times are in seconds since 1970. Fields with odd names are saved under those names.

namespace game {

/// The player's progress in one row of the seven-day rewards.
struct DailyRewardObject {
    static constexpr int kDays = 7;

    std::int64_t LastTime = 0; ///< Six in the morning before the last claim.
    bool bOpen = false;
    bool bFirstReceived = false; ///< Only of the VIP row.
    bool bFinished = false;      ///< Only of the common row.
    std::array<ClaimState, kDays> STATE{};
    int KeepDay = 0;
    int RewardReceiveCount = 0;
};

/// The daily wage of the welfare centre.
struct DailyWelfare {
    int getCount() const { return dailyWelfareCount; }
    void addCount(int count) { dailyWelfareCount += count; }
    void setCount(int count) { dailyWelfareCount = count; }
    void initCount() { dailyWelfareCount = 0; }

    int dailyWelfareCount = 0;          ///< Claims left today.
    std::int64_t plastDailyWelfare = 0; ///< The last refill.
    std::int64_t serverTime = 0;        ///< As last asked for the wage; not saved.
};

/// The world's records of rewards that come with time.
struct RewardState {
    // The kinds of the daily screen.
    static constexpr int kCommonDaily = 0;
    static constexpr int kVipDaily = 1;

    void loadDefaultDailyReward();
    void loadDefaultRewardIPhone6();
    DailyRewardObject& dailyRow(int kind) { return kind == kCommonDaily ? commonDaily : vipDaily; }

    // The seven-day rewards.
    DailyRewardObject commonDaily{.bOpen = true};
    DailyRewardObject vipDaily{.bOpen = true};
    Table<DailyReward> dailyRewards;
    bool newPlayer = true; ///< False while a player of an older version is still owed the one-time gift.
    int dailyRewardKind = kCommonDaily;
    std::int64_t dailyEnterTime = 0;

    // The welfare centre.
    DailyWelfare dailyWelfare;
    std::int64_t lastNewRewardReceiveTime = 0; ///< When a lottery day was last unlocked.
    std::int64_t lotteryTime = 0;              ///< As last asked for the lottery; not saved.

    // The timed event.
    Table<RewardIPhone6> eventRewards;
    RefPtr<RewardIPhone6> currentEventReward;
    bool eventRewardsAllReceived = false;
    bool eventRewardRunning = false;

    AwardChapterObject chapterAward;
    int openedChapterBox = 0;

    Table<SweepReward> sweepRewards; ///< Of the sweep that is being shown.
    bool sweepDone = false;          ///< Until the screen below the sweep has refreshed.

    // The time-limited boss.
    bool bFirstEnterACTDup = true;
    int receiveACTCount = 0;             ///< Runs left today.
    int buyACTCount = 0;                 ///< Runs bought today.
    std::int64_t pACTRewardLastTime = 0; ///< The last refill.
    std::int64_t activityTime = 0;       ///< When it was last entered.
};

} // namespace game
