#pragma once

#include "core/tables/RewardRecords.h"

#include <array>
#include <cstdint>

namespace game {

/// The player's progress in one row of the seven-day rewards. The fields are saved under their names.
struct DailyRewardObject {
    static constexpr int kDays = 7;

    std::int64_t LastTime = 0; ///< Of the last claim, in seconds since 1970.
    bool bOpen = false;
    bool bFirstReceived = false; ///< Only of the VIP row.
    bool bFinished = false;      ///< Only of the common row.
    std::array<int, kDays> STATE{};
    int KeepDay = 0;
    int RewardReceiveCount = 0;
};

/// The world's records of rewards that come with time.
struct RewardState {
    DailyRewardObject commonDaily;
    DailyRewardObject vipDaily;
    AwardChapterObject chapterAward;

    std::int64_t lastNewRewardReceiveTime = 0; ///< The welfare centre's last daily unlock, in seconds since 1970.

    // The time-limited boss.
    bool bFirstEnterACTDup = true;
    std::int64_t activityTime = 0; ///< When it was last entered, in seconds since 1970.
};

} // namespace game
