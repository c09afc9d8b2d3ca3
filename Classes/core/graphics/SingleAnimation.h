#pragma once

#include "core/graphics/PlayState.h"
#include "core/graphics/YQBatchNode.h"

namespace game {

class ZAnimation;
class ZObject;

/// An effect that plays once and then returns to the pool of `AniManager`.
class SingleAnimation : public YQBatchNode {
public:
    /// The pool advances, attaches and frees `Effect` and `Digit`; their value is their z-order.
    enum class Mode { Idle = 0, Effect = 1, Digit = 2, Manual = 3 };

    static SingleAnimation* create() { return makeParked<SingleAnimation>(); }

    /// Loads a world animation and starts it. The caller then sets the position and the flags.
    void init(int animationId, Mode mode, ZObject* owner);
    void Clean() override;

    void logic();
    /// Attaches a playing effect to the world for this tick.
    void paint();
    void draw(DrawList& list, const Transform& toScreen) override;

    /// Advances by one tick, and plays the sound of an action that starts.
    void updateAnimation();
    /// Whether the animation has come back to its start since `logic` first ran.
    bool isActionOver() const { return m_state.isAtStart() && m_ticks != 0; }
    void keyFramePlayEffect(int soundId);

    int animationId() const { return m_animationId; }
    Mode mode() const { return m_mode; }
    /// Only for comparing: the actor may be gone.
    const ZObject* owner() const { return m_owner; }
    const PlayState& playState() const { return m_state; }

    /// In the world, or on the screen when `screenAnchored`; y runs down.
    int x = 0;
    int y = 0;
    bool screenAnchored = false;
    bool mirrored = false;
    bool busy = false; ///< Handed out by the pool.

private:
    bool isPoolDriven() const { return m_mode == Mode::Effect || m_mode == Mode::Digit; }
    void playDueSound();

    ZObject* m_owner = nullptr;
    RefPtr<ZAnimation> m_animation;
    PlayState m_state;
    ModulePoses m_poses;
    Mode m_mode = Mode::Idle;
    int m_animationId = 0;
    int m_ticks = 0;
    bool m_soundDue = false;
};

} // namespace game
