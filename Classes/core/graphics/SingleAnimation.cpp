/*
 * Plays one animation with its sounds, and cleans itself up after one round if the pool drives it.
 * `init` loads the animation and sets the first pose, `logic` advances it and `draw` paints the
 * current poses. In manual mode `logic` only counts, and the holder calls `updateAnimation`
 * itself.
 */
#include "core/graphics/SingleAnimation.h"

#include "core/audio/MusicInfo.h"
#include "core/graphics/ZAnimation.h"
#include "core/world/ZGame.h"

namespace game {

void SingleAnimation::init(int animationId, Mode mode, ZObject* owner)
{
    m_animationId = animationId;
    m_mode = mode;
    m_owner = owner;
    m_state = {};
    setVisible(true);
    m_animation = ZAnimation::loadAnimation(*this, animationId);
    if (!m_animation)
        return;
    m_animation->reset(m_state, m_poses);
    m_soundDue = true;
    // A manual animation starts when its holder first advances it, which may be much later.
    if (isPoolDriven())
        playDueSound();
}

void SingleAnimation::Clean()
{
    YQBatchNode::Clean();
    removeFromParent();
    x = y = 0;
    screenAnchored = mirrored = busy = false;
    m_owner = nullptr;
    m_animation.reset();
    m_state = {};
    m_poses.clear();
    m_mode = Mode::Idle;
    m_animationId = 0;
    m_ticks = 0;
    m_soundDue = false;
}

void SingleAnimation::logic()
{
    // A fresh state is at its start too, so this count is what tells a finished animation from one
    // that has not begun.
    ++m_ticks;
    if (!isPoolDriven())
        return;
    updateAnimation();
    // Without an animation the state never leaves its start, so a failed load is cleaned up here
    // on the first tick.
    if (isActionOver())
        Clean();
}

void SingleAnimation::paint()
{
    if (isPoolDriven())
        world().getRootNode(RootLayer::WorldEffects)->addChild(this, static_cast<int>(m_mode));
}

void SingleAnimation::draw(DrawList& list, const Transform& toScreen)
{
    if (!m_animation)
        return;
    // The world's root scrolls sideways; the camera's height is applied here.
    const int left = screenAnchored ? x + world().cameraX : x;
    const int top = screenAnchored ? y : y - world().cameraY;
    m_animation->paint({*this, list, toScreen}, left, kScreenHeight - top, m_state.action, m_poses, mirrored);
}

void SingleAnimation::updateAnimation()
{
    if (!m_animation)
        return;
    // Plays what `init` or the last round left due, such as the first sound of a manual animation.
    playDueSound();
    const int before = m_state.action;
    m_animation->updateAnimation(m_state, m_poses);

    const bool cameRound = m_state.isAtStart() && m_state.tick == 0 && !m_state.reverse;
    m_soundDue = cameRound || m_state.action != before;
    // Back at the start, the first action sounds again only if the animation goes on.
    if (!m_state.isAtStart())
        playDueSound();
}

void SingleAnimation::playDueSound()
{
    const AnimationAction* action = m_animation->findAction(m_state.action);
    // The exchange comes first, so the flag is cleared even when the action is not found.
    if (std::exchange(m_soundDue, false) && action)
        keyFramePlayEffect(action->sound);
}

void SingleAnimation::keyFramePlayEffect(int soundId)
{
    if (soundId > 0)
        playEffect(soundId);
}

} // namespace game
