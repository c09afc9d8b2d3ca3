#pragma once

#include "actors/ZObject.h"

namespace game {

/// A part of the level that is seen but never fights. It wakes when the camera comes near, and stays awake.
class StageObject : public ZObject {
public:
    void checkAppearanceStyle() override;

protected:
    /// Runs when the screen has woken the object.
    virtual void wake() { initDefaultState(); }
    /// Goes on with the walk or the animation that a script has asked for.
    void followScript();
};

/// A part of the level that takes turns but is never drawn.
class LogicObject : public ZObject {
public:
    LogicObject() { kind = ActorKind::Logic; }

    void checkAppearanceStyle() override;

protected:
    void joinActorsIfActive();
    /// Lets the arena in that slot begin; a negative slot names none.
    static void enableArena(int arenaSlot);
};

/// Whether the object's position is on the screen or just beside it.
bool isNearScreen(const ZObject& object);

} // namespace game
