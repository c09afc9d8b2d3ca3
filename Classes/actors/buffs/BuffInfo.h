#pragma once

#include "core/Engine.h"
#include "core/ids/Attribute.h"

namespace game {

class BuffBase;
class ZObject;

/// One buff on one actor: its countdown, its icon's blinking and what it has done to that actor.
class BuffInfo : public Ref {
public:
    static constexpr int kOpaque = 255;

    static BuffInfo* create() { return makeParked<BuffInfo>(); }

    void setBuff(BuffBase* held);
    BuffBase* getBuff() const { return buff; }
    void clean();
    void logic(ZObject& holder);
    void logicIconVisible();
    /// Puts the effect on, unless it is on already.
    void applyTo(ZObject& holder);
    /// Takes the effect off, if it is on.
    void undoFrom(ZObject& holder);

    RefPtr<BuffBase> buff;
    int remainTime = 0; ///< In ticks.
    bool active = false;
    bool permanent = false;
    int alpha = kOpaque;
    int flashPeriod = 0; ///< In ticks; 0 does not blink.
    int flashCount = 0;
    int laminate = 0;     ///< The stacks shown on the icon; 0 shows no number.
    int tick = 0;         ///< How long an interval buff has been held.
    Properties granted{}; ///< What the buff has added to the holder's bonuses.

private:
    bool m_applied = false;
};

} // namespace game
