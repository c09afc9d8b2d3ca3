/*
 * Fixes the record names at compile time, so that code that writes a record and code that reads it
 * can share one spelling. A changed string, even a corrected misspelling, no longer matches a
 * record saved under the old one, and two equal strings would name the same record.
 */
#pragma once

#include <string_view>

/// The records of the save store. The odd spellings are the save format.
namespace game::record {

constexpr std::string_view kGameData = "gameData";
constexpr std::string_view kNetObject = "netObject.yqdat";
constexpr std::string_view kTeaching = "teaching.yqdat";
constexpr std::string_view kJournal = "sms.yqdat";
constexpr std::string_view kDailyReward = "CMDailyReward.yqdat";
constexpr std::string_view kWallet = "taxFile.yqdat";
constexpr std::string_view kArenaCounters = "PKDialyReward.yqdat";
constexpr std::string_view kTimeLimitedCounters = "actCount.yqdat";
constexpr std::string_view kOldUser = "oldUser.yqdat";
constexpr std::string_view kArenaGoods = "pkGoods.yqdat";
constexpr std::string_view kFeedback = "complain.yqdat";
constexpr std::string_view kEventReward = "iphon6.yqdat";
constexpr std::string_view kChapterAward = "award.yqdat";
constexpr std::string_view kWelfare = "newReward.yqdat";

} // namespace game::record
