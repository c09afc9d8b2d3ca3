#pragma once

#include "core/Engine.h"

namespace game {

class HRocker;

/// Owns the one joystick and keeps it in its root layer.
class RockerHandler {
public:
    static RockerHandler& sharedRockerHandler();
    static void purgeRockerHandler();
    ~RockerHandler();

    void initHRocker();
    /// Starts nest: the joystick stays until each has had its `stop`.
    void start();
    void stop();
    /// Lets go of the thumb.
    void endRocker();
    void fadeIn();
    void fadeOut();

    /// None before the first start.
    HRocker* rocker() const { return m_rocker; }

private:
    RefPtr<HRocker> m_rocker;
    int m_starts = 0;
};

} // namespace game
