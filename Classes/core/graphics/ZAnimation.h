#pragma once

#include "core/graphics/ZModule.h"

#include <span>

namespace game {

/// A rectangle of an action, in points from the actor's feet; y runs down.
struct AnimationBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int extra = 0;

    bool operator==(const AnimationBox&) const = default;
};

/// One segment of an animation: what it shows and, in a world animation, what it means to combat.
struct AnimationAction {
    static constexpr int kAttackBox = 0;
    static constexpr int kBodyBox = 3;

    /// An empty box when the action has none at that index.
    AnimationBox box(int index) const
    {
        return index >= 0 && index < std::ssize(boxes) ? boxes[index] : AnimationBox{};
    }

    // The three decimal fields of `keyFrameCode`, lowest first.
    int keyFrameKind() const { return keyFrameCode % 1000; }
    int keyFrameMiddle() const { return keyFrameCode / 1000 % 1000; }
    int keyFrameHigh() const { return keyFrameCode / 1000000 % 1000; }

    std::vector<AnimationBox> boxes;
    int wait = 0;         ///< Ticks counted before the action plays; also how long its hit freezes the victim.
    int hitIdPlusOne = 0; ///< 0 when the action is no attack.
    int forwardStep = 0;
    int attackerFreeze = 0;
    int sound = 0;
    int screenEffect = 0; ///< A `GameEffect` preset, 0 for none.
    int keyFrameCode = 0;
    std::vector<ZModule> modules;
    AnimationBox blockBox;
    int playTime = 0; ///< One more than the last key frame's tick.
};

/// A place in an interface animation where a world animation plays.
struct NestedSlot {
    static constexpr int kNotStarted = -1;

    int module = -1;      ///< The module that marks the place; negative for none.
    bool toggled = false; ///< Shows the module's alternate animation.
    PlayState state{.action = kNotStarted};
    ModulePoses poses;
};

/// A frame animation. It is shared and never changes once loaded: each user owns a `PlayState` and `ModulePoses`.
class ZAnimation : public Ref {
public:
    /// Loads the animation, or finds a world animation in the cache, and gives `node` its textures.
    /// None for a negative id. A missing or short file is reported as a failure and gives none too.
    static RefPtr<ZAnimation> loadAnimation(YQBatchNode& node, int id, bool ui = false);
    /// Gives `node` the atlases of a resource, loading them on first use.
    static void loadATexture(YQBatchNode& node, int resourceId);
    /// Adds the equipment sets of a hero's layout to `node`; nothing for a negative id.
    static void loadEquipInfo(YQBatchNode& node, int id);

    /// Forgets every cached animation, and keeps the cache's length.
    static void release();
    /// Forgets the shared textures, atlas lists and frames.
    static void clearVarry();

    /// World animations by id. Its length comes from "config.bin"; an id beyond it is loaded anew each time.
    static inline std::vector<RefPtr<ZAnimation>> animations;

    int actionCount() const { return static_cast<int>(actions.size()); }
    /// None for an index outside the animation.
    const AnimationAction* findAction(int action) const;
    /// In ticks.
    int getPlayerTime(int action) const;
    /// Where a module of action 0 lies on the screen, with y up; empty for an index outside that action.
    AnimationBox getBlockBox(int module) const;

    /// Advances by one tick.
    void updateAnimation(PlayState& state, ModulePoses& poses) const;
    /// Computes the poses for `state` without advancing.
    void reset(const PlayState& state, ModulePoses& poses) const;
    void setTimeNode(int action, int tick, ModulePoses& poses) const;

    /// Draws one action at (x, y) in the node's space, with y up.
    void paint(const PaintTarget& target, int x, int y, int action, const ModulePoses& poses, bool mirrored) const;
    /// Draws an interface animation, then draws and advances the cached animations nested in it.
    void paint_ui(const PaintTarget& target, int x, int y, int action, const ModulePoses& poses,
                  std::span<NestedSlot> slots) const;

    bool pingPong = false; ///< After the last action it runs backwards instead of starting again.
    std::vector<AnimationAction> actions;
    std::vector<int> soundIds;
    int textureResourceId = 0;

private:
    void stepForward(PlayState& state, ModulePoses& poses) const;
    void stepBackward(PlayState& state, ModulePoses& poses) const;
};

} // namespace game
