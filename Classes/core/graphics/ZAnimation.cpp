/*
 * Reads frame animations from binary assets, steps them tick by tick and paints them through a
 * batch node. World animations are shared through the `animations` table, so playing never writes
 * to an animation: each user passes in its own play state, `updateAnimation` moves that state and
 * fills the poses, and `paint` draws from those poses. `paint_ui` also draws and advances cached
 * world animations at marked places of an interface animation.
 */
#include "core/graphics/ZAnimation.h"

#include "core/graphics/YQBatchNode.h"
#include "core/io/DataInputStream.h"

#include <algorithm>

namespace game {
namespace {

constexpr std::size_t kShortBytes = DataInputStream::kShortBytes;
constexpr std::size_t kBoxBytes = 5 * kShortBytes;
constexpr std::size_t kLeastActionBytes = 5 * kShortBytes;
// One byte for the kind, then fourteen shorts of header and the two counts of a module whose lists
// are empty. It has to change along with `ZModule::read`.
constexpr std::size_t kLeastModuleBytes = 1 + 16 * kShortBytes;

AnimationBox readRectangle(DataInputStream& in)
{
    // Braces evaluate from left to right, so the reads follow the file; as function arguments
    // their order would be unspecified. `extra` stays 0.
    return {in.readShort(), in.readShort(), in.readShort(), in.readShort()};
}

void readCombatFields(DataInputStream& in, AnimationAction& action)
{
    action.boxes.resize(in.checkCount(in.readByte(), kBoxBytes));
    for (AnimationBox& box : action.boxes) {
        box = readRectangle(in);
        box.extra = in.readShort();
    }
    action.wait = in.readShort();
    action.hitIdPlusOne = in.readShort();
    action.forwardStep = in.readShort();
    action.attackerFreeze = in.readShort();
    action.sound = in.readShort();
    action.screenEffect = in.readInt();
    action.keyFrameCode = in.readInt();
}

void readAction(DataInputStream& in, AnimationAction& action, bool ui)
{
    if (!ui)
        readCombatFields(in, action);
    action.modules.resize(in.readShortCount(kLeastModuleBytes));
    for (ZModule& module : action.modules) {
        module = ZModule::read(in);
        // A last key frame at tick 9 gives a play time of 10; an action without key frames keeps
        // 0.
        for (const ZModule::KeyFrame& key : module.keyFrames)
            action.playTime = std::max(action.playTime, key.tick + 1);
    }
    action.blockBox = readRectangle(in);
}

void readAnimation(DataInputStream& in, ZAnimation& animation, bool ui)
{
    animation.pingPong = in.readByte() != 0;
    animation.actions.resize(in.readShortCount(kLeastActionBytes));
    for (AnimationAction& action : animation.actions)
        readAction(in, action, ui);
    if (!ui) {
        animation.soundIds.resize(in.checkCount(in.readByte(), kShortBytes));
        for (int& id : animation.soundIds)
            id = in.readShort();
    }
    animation.textureResourceId = in.readInt();
}

const ZAnimation* findCached(int id)
{
    return id >= 0 && id < std::ssize(ZAnimation::animations) ? ZAnimation::animations[id].get() : nullptr;
}

} // namespace

RefPtr<ZAnimation> ZAnimation::loadAnimation(YQBatchNode& node, int id, bool ui)
{
    if (id < 0)
        return nullptr;
    if (!ui && findCached(id)) {
        loadATexture(node, animations[id]->textureResourceId);
        return animations[id];
    }

    RefPtr<ZAnimation> animation = makeRef<ZAnimation>();
    const std::string file = fmt::format("{}/{}.bin", ui ? "ui" : "animations", id);
    // A failed read returns before the cache is written, so a half-read animation is not shared
    // and the next call tries again.
    if (!readAsset(file, [&](DataInputStream& in) { readAnimation(in, *animation, ui); }))
        return nullptr;
    for (const AnimationAction& action : animation->actions) {
        for (const ZModule& module : action.modules)
            loadATexture(node, module.imageId);
    }
    // Interface ids count separately: `ui/5.bin` would otherwise take the slot of
    // `animations/5.bin`.
    if (!ui && id < std::ssize(animations))
        animations[id] = animation;
    return animation;
}

void ZAnimation::release()
{
    std::ranges::fill(animations, RefPtr<ZAnimation>());
}

const AnimationAction* ZAnimation::findAction(int action) const
{
    return action >= 0 && action < actionCount() ? &actions[action] : nullptr;
}

int ZAnimation::getPlayerTime(int action) const
{
    const AnimationAction* found = findAction(action);
    return found ? found->playTime : 0;
}

AnimationBox ZAnimation::getBlockBox(int module) const
{
    if (actions.empty() || module < 0 || module >= std::ssize(actions.front().modules))
        return {};
    const ZModule& part = actions.front().modules[module];
    // Offsets start at the middle of the screen and run down, so y becomes the lower edge: on a
    // screen 320 high, offset 20 and height 40 give 160 - 20 - 40 = 100.
    return {part.offsetX + kScreenWidth / 2, kScreenHeight / 2 - part.offsetY - part.height, part.width, part.height};
}

void ZAnimation::updateAnimation(PlayState& state, ModulePoses& poses) const
{
    if (!findAction(state.action))
        return;
    if (state.reverse)
        stepBackward(state, poses);
    else
        stepForward(state, poses);
}

void ZAnimation::stepForward(PlayState& state, ModulePoses& poses) const
{
    const AnimationAction& action = actions[state.action];
    // With a wait of 3, two calls return here without touching the poses; the third copies the
    // play time and goes on to the key frames in the same call.
    if (state.waited < action.wait) {
        if (++state.waited < action.wait)
            return;
        state.playTime = action.playTime;
    }
    reset(state, poses);
    if (++state.tick < state.playTime)
        return;

    state.waited = 0;
    state.tick = 0;
    if (state.action + 1 < actionCount()) {
        ++state.action;
    } else if (pingPong) {
        state.tick = state.playTime;
        state.reverse = true;
    } else {
        state.action = 0;
    }
    reset(state, poses);
}

// Backwards, an action's wait comes after its key frames.
void ZAnimation::stepBackward(PlayState& state, ModulePoses& poses) const
{
    if (state.waited == 0) {
        reset(state, poses);
        if (--state.tick >= 0)
            return;
        state.waited = 1;
    }
    const int wait = actions[state.action].wait;
    // `waited` is at least 1 here, which makes later calls skip the key frames above. A wait of 3
    // returns once and moves on at the next call; a wait of 0 or 1 moves on at once.
    if (state.waited <= wait && ++state.waited < wait)
        return;

    if (state.action == 0) {
        state = {};
    } else {
        --state.action;
        state.waited = 0;
        state.tick = getPlayerTime(state.action);
    }
    reset(state, poses);
}

void ZAnimation::reset(const PlayState& state, ModulePoses& poses) const
{
    setTimeNode(state.action, state.tick, poses);
}

void ZAnimation::setTimeNode(int action, int tick, ModulePoses& poses) const
{
    const AnimationAction* found = findAction(action);
    if (!found)
        return;
    // Resizing keeps the poses already there, which matters because `poseAt` may leave one
    // untouched.
    poses.resize(found->modules.size());
    for (std::size_t i = 0; i < poses.size(); ++i)
        found->modules[i].poseAt(tick, poses[i]);
}

void ZAnimation::paint(const PaintTarget& target, int x, int y, int action, const ModulePoses& poses,
                       bool mirrored) const
{
    if (!target.node.children().empty())
        target.node.removeAllChildren();
    const AnimationAction* found = findAction(action);
    if (!found)
        return;
    for (std::size_t i = 0; i < std::min(found->modules.size(), poses.size()); ++i)
        found->modules[i].paint(target, x, y, poses[i], mirrored);
}

void ZAnimation::paint_ui(const PaintTarget& target, int x, int y, int action, const ModulePoses& poses,
                          std::span<NestedSlot> slots) const
{
    paint(target, x, y, action, poses, false);
    const AnimationAction* found = findAction(action);
    for (NestedSlot& slot : slots) {
        if (!found || slot.module < 0 || slot.module >= std::ssize(found->modules))
            continue;
        const ZModule& marker = found->modules[slot.module];
        // This only looks in the cache, so a world animation shows here once `loadAnimation` has
        // stored it.
        const ZAnimation* nested = findCached(slot.toggled ? marker.alternateNestedAnimation : marker.nestedAnimation);
        if (!nested)
            continue;
        if (slot.state.action == NestedSlot::kNotStarted) {
            slot.state = {};
            nested->reset(slot.state, slot.poses);
        }
        const AnimationBox box = getBlockBox(slot.module);
        // Taking off half the screen undoes the shift of `getBlockBox` and leaves the module's
        // centre: offset 10, width 40 and x 100 give 10 + 20 + 100 = 130.
        nested->paint(target, box.x + box.width / 2 + x - kScreenWidth / 2,
                      box.y + box.height / 2 + y - kScreenHeight / 2, slot.state.action, slot.poses, false);
        // Advancing after painting lets the first pose be drawn. Each call of `paint_ui` therefore
        // counts as one tick for the nested animations.
        nested->updateAnimation(slot.state, slot.poses);
    }
}

} // namespace game
