/*
 * Tells the time in milliseconds, either from the system or from a counter that the program moves
 * itself.
 */
#pragma once

#include "platform/base/Services.h"

#include <atomic>
#include <chrono>

namespace platform {

class SystemClock : public Clock {
public:
    std::int64_t nowMilliseconds() const override
    {
        using namespace std::chrono;
        // This is wall time, which can jump when the system's clock is set.
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    }
};

/// A clock that moves only when told to. Any thread may read it.
class VirtualClock : public Clock {
public:
    VirtualClock(std::int64_t startMilliseconds, std::int64_t seed) : m_milliseconds(startMilliseconds), m_seed(seed) {}

    std::int64_t nowMilliseconds() const override { return m_milliseconds; }
    std::int64_t launchSeed() const override { return m_seed; }
    void advance(std::chrono::milliseconds time) { m_milliseconds += time.count(); }

private:
    // Atomic because one thread may advance it while others read. The seed needs no such care, as
    // it is not changed after construction.
    std::atomic<std::int64_t> m_milliseconds;
    std::int64_t m_seed;
};

} // namespace platform
