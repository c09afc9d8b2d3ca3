#pragma once

#include "core/ZTools.h"

// Whatever comes once a day comes anew at six in the morning, local time. Times are in seconds since 1970.
namespace game {

constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;
constexpr int kDayStartHour = 6;

/// The last six in the morning up to `now`.
inline std::int64_t startOfGameDay(std::int64_t now)
{
    std::tm calendar = ZTools::GetCalendar(now);
    const bool beforeDawn = calendar.tm_hour < kDayStartHour;
    calendar.tm_hour = kDayStartHour;
    calendar.tm_min = calendar.tm_sec = 0;
    return ZTools::GetSeconds(calendar) - (beforeDawn ? kSecondsPerDay : 0);
}

constexpr bool isNewDay(std::int64_t lastDayStart, std::int64_t now)
{
    return now - lastDayStart >= kSecondsPerDay;
}

/// When a new day has begun, moves `lastDayStart` to its start and answers true.
[[nodiscard]] inline bool turnDay(std::int64_t& lastDayStart, std::int64_t now)
{
    if (!isNewDay(lastDayStart, now))
        return false;
    lastDayStart = startOfGameDay(now);
    return true;
}

} // namespace game
