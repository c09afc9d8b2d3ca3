/*
 * Runs one arena from its start to its victory. The appearance check activates it once it is
 * enabled and the screen reaches it, and fixes what counts as winning. From then on action()
 * renews the screen lock at each tick until isWon(); finish() then opens the screen, enables the
 * next arena and starts a short countdown to the deactivation.
 */
#include "actors/stage/ZBattle110.h"

#include "actors/hero/ZHero.h"
#include "core/world/ZGame.h"

#include <algorithm>

namespace game {
namespace {

constexpr std::size_t kNextArenaProperty = 1;
// Long enough for the arena's own scripts to see that it is won.
constexpr int kEndingTicks = 3;
// The room that the lock leaves on the side from which the hero came, in points.
constexpr int kEntryRoom = 400;

} // namespace

void ZBattle110::initProperty(const std::vector<int>& values)
{
    ZObject::initProperty(values);
    setState(ActorState::Stand);
}

void ZBattle110::checkAppearanceStyle()
{
    if (!hasFlag(ActorFlag::Active) && checkBoolConditions(kConditionArenaEnabled) &&
        hasFlag(ActorFlag::WakeOnScreen) && isReachedByScreen()) {
        setActived();
        // The mode is chosen once: an arena that starts with key members is won by their death
        // alone, even if others still live.
        m_endMode = battle.keyMembersAlive > 0 ? EndMode::KeyMembersDead : EndMode::AllDead;
    }
    joinActorsIfActive();
}

bool ZBattle110::isReachedByScreen() const
{
    const ZGame& game = world();
    const int depth = game.hero->groundY();
    return area.contains(game.cameraX, depth) || area.contains(game.cameraX + kScreenWidth, depth);
}

void ZBattle110::action()
{
    if (world().tickingState == GameState::Run) {
        scanScript();
        checkPrepared2Dead();
    }
    // finish() resets the mode to None, so isWon() is true for one tick only. It also starts the
    // countdown, which keeps the lock below from closing again.
    if (isWon())
        finish();
    if (hasFlag(ActorFlag::Active) && m_endingTicks == 0)
        lockScreen();
}

void ZBattle110::checkPrepared2Dead()
{
    // From 3, the count reaches 0 in the third running tick after the victory. scanScript comes
    // first in each, so the scripts get three scans with Finished set.
    if (m_endingTicks > 0 && --m_endingTicks == 0)
        unactivateMyself();
}

bool ZBattle110::isWon() const
{
    return (m_endMode == EndMode::AllDead && battle.alive <= 0) ||
           (m_endMode == EndMode::KeyMembersDead && battle.keyMembersAlive <= 0);
}

void ZBattle110::finish()
{
    ZGame& game = world();
    game.setLockScreen(false);
    game.setCameraSmoothlyMove(game.hero->worldX());
    enableArena(property(kNextArenaProperty, kNoSlot));
    // Members without a key role may still be there in this mode. The test needs the mode, so it
    // comes before the reset.
    if (m_endMode == EndMode::KeyMembersDead)
        cleanAllBattleList();
    setFlag(ActorFlag::Finished);
    m_endMode = EndMode::None;
    m_endingTicks = kEndingTicks;
}

/// The lock never starts narrower than what the player already sees.
void ZBattle110::lockScreen()
{
    ZGame& game = world();
    if (!game.lockScreen) {
        // The side is settled when the lock closes, since the hero may later cross the middle.
        m_enteredFromRight = worldX() < game.hero->worldX();
        game.setLockScreen(true);
    }
    const int right = area.x + area.width;
    const int bottom = area.y + area.height;
    if (m_enteredFromRight) {
        const int screenRight = game.cameraX + kScreenWidth;
        game.adjustLockScreenMinArea(area.x, screenRight, area.y, bottom);
        game.adjustLockScreenArea(area.x, std::max(right + kEntryRoom, screenRight), area.y, bottom);
    } else {
        game.adjustLockScreenMinArea(game.cameraX, right, area.y, bottom);
        // With an area from 2000 and the camera at 1500, the left limit is 1500; once the camera
        // is at 1700, it is 1600.
        game.adjustLockScreenArea(std::min(area.x - kEntryRoom, game.cameraX), right, area.y, bottom);
    }
}

} // namespace game
