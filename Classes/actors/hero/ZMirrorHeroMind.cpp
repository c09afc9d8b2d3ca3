/*
 * Makes the rival's decisions and carries them out after short delays. In Stand, doStand tries in
 * turn an answer to the player's skill, the plans already running, an escape and a skill of its
 * own, and otherwise plans an attack or a walk. A plan is a started timer, with m_chosenSkill
 * beside it for skills, and updateDelays turns it into a state once it runs out. doWalk then flees
 * or approaches and goes back to Stand for the next decision. The interval timers count separately
 * and space out escapes and skills.
 */
#include "actors/hero/ZMirrorHero.h"

#include "actors/AttributeSets.h"
#include "actors/hero/ZHero.h"
#include "core/items/GoodsBase.h"
#include "core/items/Skill.h"
#include "core/world/ZGame.h"
#include "online/OnlineState.h"

namespace game {
namespace {

constexpr int kEscapeDelayTicks = 5;
constexpr int kEscapeIntervalTicks = 2480;
constexpr int kEscapeRunTicks = 30;
constexpr int kSkillDelayTicks = 5;
constexpr int kReflexTicks = 1; // Before a pin or a link.
constexpr int kAttackDelayTicks = 1;
constexpr int kTrackDelayTicks = 10;
constexpr int kRestTicks = 1;

constexpr int kEscapeHealthPercent = 50;
constexpr int kEscapeDistance = 150;
constexpr int kAttackReach = 150;
constexpr int kAttackDepth = 30;
constexpr int kSkillDepth = 50;

// The arena difficulties from which a rival links its skills, and answers the player's.
constexpr int kLinkingDifficulty = 1;
// Difficulty 0 does neither, 1 links only, and 2 does both.
constexpr int kPinningDifficulty = 2;

constexpr int kHealthPotionRow = 0;

int gapX(const ZObject& rival)
{
    return std::abs(world().hero->worldX() - rival.worldX());
}

int gapY(const ZObject& rival)
{
    return std::abs(world().hero->groundY() - rival.groundY());
}

} // namespace

void ZMirrorHero::Timer::start(int ticks)
{
    m_running = true;
    m_ticks = ticks;
}

bool ZMirrorHero::Timer::runsOut()
{
    // After start(5) the fifth call is the first to return true. The timer then stays at 0 and
    // still running, so an action that is not allowed yet is tried again on later calls.
    if (m_running && m_ticks > 0)
        --m_ticks;
    return m_running && m_ticks <= 0;
}

bool ZMirrorHero::WaitForEnemyStand()
{
    return world().hero->inlieState();
}

int ZMirrorHero::getHeroExcuteSkillID()
{
    const ZHero& hero = *world().hero;
    const auto found = std::ranges::find(hero.activeSkills, hero.currentSkill);
    // The -1 also covers a player who is using no skill, and skillRow turns it down.
    return found == hero.activeSkills.end() ? -1 : static_cast<int>(found - hero.activeSkills.begin());
}

void ZMirrorHero::doStand()
{
    // While the script holds the rival or the player lies down, the delays do not count either.
    if (world().scriptVar(ScriptVar::RivalWaits) == 1 || WaitForEnemyStand())
        return;
    // The order matters. A pin may replace a skill already planned, so it comes before the delays.
    // updateDelays is true while any plan runs, so a new one is made only when there is none.
    if (checkPinSkill() || updateDelays() || checkIntoEscapeAI() || checkPrepareSkill())
        return;
    prepareFury();
    if (checkHeroInAttackArea() && canBeAttack())
        m_attackDelay.start(kAttackDelayTicks);
    else
        m_trackDelay.start(kTrackDelayTicks);
}

void ZMirrorHero::updateIntervals()
{
    if (m_skillInterval.runsOut())
        m_skillInterval.stop();
    // The escape interval ends only in a tick in which the rival can move.
    if (m_escapeInterval.runsOut() && canBeMove())
        m_escapeInterval.stop();
}

/// Carries out what the rival has made up its mind to do. False when it has nothing in mind.
bool ZMirrorHero::updateDelays()
{
    // m_escapeRun is left out because doWalk counts it, and the two intervals because
    // updateIntervals does.
    if (std::ranges::none_of(std::array{m_escapeDelay, m_skillDelay, m_attackDelay, m_trackDelay, m_rest},
                             &Timer::isRunning))
        return false;

    if (m_escapeDelay.runsOut()) {
        m_escapeDelay.stop();
        setState(ActorState::Walk);
        m_escapeRun.start(kEscapeRunTicks);
        m_escapeInterval.start(kEscapeIntervalTicks);
    }
    if (m_skillDelay.runsOut() && canBeSkill()) {
        m_skillDelay.stop();
        // A pin comes on top of other plans, which would cut the skill short in this very tick.
        m_attackDelay.stop();
        m_trackDelay.stop();
        prepareSkill(m_chosenSkill);
        m_rest.start(kRestTicks);
        // The row exists, because a skill is chosen only after usableSkill has found it.
        m_skillInterval.start(skillRow(m_twin.heroId, m_chosenSkill)->intervalTicks);
    }
    if (m_attackDelay.runsOut() && canBeAttack()) {
        m_attackDelay.stop();
        prepareAttack();
        m_rest.start(kRestTicks);
    }
    if (m_trackDelay.runsOut() && canBeMove()) {
        m_trackDelay.stop();
        setState(ActorState::Walk);
    }
    // With kRestTicks at 1, a rest started above ends in this same call; a longer one would go on
    // in later doStand calls. The true below still keeps doStand from planning anything more in
    // this tick.
    if (m_rest.runsOut())
        m_rest.stop();
    return true;
}

// ---- Moving

bool ZMirrorHero::checkIntoEscapeAI()
{
    // The maximum is tested first, as it is the divisor. With 500 of 1000 points left the share is
    // 50, which already counts as hurt.
    const bool hurt = getMAXHP() > 0 && scaled(getHP(), ZTools::kPercent, getMAXHP()) <= kEscapeHealthPercent;
    if (m_escapeInterval.isRunning() || !hurt || std::hypot(gapX(*this), gapY(*this)) >= kEscapeDistance)
        return false;
    const int speed = attributes[Attribute::MoveSpeed];
    // The run goes towards the farther side of the screen, wherever the player stands: from the
    // left half to the right, and the other way round.
    m_escapeSpeed = worldX() - world().cameraX <= kScreenWidth / 2 ? speed : -speed;
    if (GoodsBase* potion = rowAt(goodsTable, kHealthPotionRow))
        AutoUseGoods(*potion);
    m_escapeDelay.start(kEscapeDelayTicks);
    return true;
}

void ZMirrorHero::doWalk()
{
    // Walk serves both purposes, and the running timer alone tells flight from approach.
    if (m_escapeRun.isRunning())
        return runAway();
    const int speed = attributes[Attribute::MoveSpeed];
    nearToDestination(world().hero->worldX(), world().hero->groundY(), speed, speed);
    moveAStep(moveDirection(), stepX, stepY);
    setFace2Hero();
    if (checkHeroInAttackArea())
        setState(ActorState::Stand);
}

void ZMirrorHero::runAway()
{
    const Direction away = m_escapeSpeed > 0 ? Direction::Right : Direction::Left;
    const bool blocked = (moveAStep(away, std::abs(m_escapeSpeed), 0) & kBlockedHorizontally) != 0;
    setFacing(away);
    // At speed 4 a full run covers 120 points in 30 ticks. The timer must be stopped when a wall
    // ends the run early, or the next Walk would flee again.
    if (blocked || m_escapeRun.runsOut()) {
        m_escapeRun.stop();
        setState(ActorState::Stand);
    }
}

bool ZMirrorHero::checkHeroInAttackArea()
{
    // The limits count as inside. On success the rival is also turned to the player, so this is
    // more than a test.
    if (gapX(*this) > kAttackReach || gapY(*this) > kAttackDepth)
        return false;
    setFace2Hero();
    return true;
}

// ---- Choosing skills

const SkillExtralAttribe* ZMirrorHero::skillRow(int heroId, int index) const
{
    // Index 2 of hero 1 is row kSkillKeyCount + 2. The index is checked by itself, since one too
    // large for hero 0 would land in hero 1's rows.
    const int row = heroId * kSkillKeyCount + index;
    return isWithin(index, 0, kSkillKeyCount - 1) && row < std::ssize(m_skillRows) ? &m_skillRows[row] : nullptr;
}

Skill* ZMirrorHero::usableSkill(int index) const
{
    // A negative index passes the first test and is stopped by skillRow.
    const bool known = index < std::ssize(m_twin.skillStates) && skillRow(m_twin.heroId, index);
    return known ? rowAt(activeSkills, index) : nullptr;
}

bool ZMirrorHero::isReady(int index) const
{
    const Skill* skill = usableSkill(index);
    return skill && skill->open && !skill->cooling && checkMPEnough(skill->getNeedMP());
}

bool ZMirrorHero::checkInSkillRange(int index) const
{
    // The row is dereferenced, so callers test the index with isReady or usableSkill first.
    const SkillExtralAttribe& row = *skillRow(m_twin.heroId, index);
    return isWithin(gapX(*this), row.minRange, row.maxRange) && gapY(*this) <= kSkillDepth;
}

void ZMirrorHero::chooseSkill(int index, int delayTicks)
{
    m_chosenSkill = index;
    m_attackIndex = 0;
    m_skillDelay.start(delayTicks);
}

bool ZMirrorHero::checkPrepareSkill()
{
    if (m_skillInterval.isRunning())
        return false;
    std::vector<int> available;
    for (int index = 0; index < std::ssize(activeSkills); ++index) {
        if (isReady(index) && checkInSkillRange(index))
            available.push_back(index);
    }
    if (available.empty())
        return false;
    // This relies on getRandomValue leaving out its upper bound: three available skills give
    // positions 0 to 2.
    chooseSkill(available[ZTools::getRandomValue(0, static_cast<int>(available.size()))], kSkillDelayTicks);
    return true;
}

bool ZMirrorHero::checkPinSkill()
{
    const SkillExtralAttribe* used = skillRow(world().heroID, getHeroExcuteSkillID());
    if (world().online->pkMode < kPinningDifficulty || !used)
        return false;
    const int answer = used->pinSkills[m_twin.heroId];
    // The answer already chosen is refused, or its delay would start anew in each tick of the
    // player's skill. Neither range nor the skill interval holds back a pin.
    if (answer == m_chosenSkill || !isReady(answer))
        return false;
    chooseSkill(answer, kReflexTicks);
    return true;
}

void ZMirrorHero::checkNextLinkSkill(int index)
{
    const SkillExtralAttribe* finished = skillRow(m_twin.heroId, index);
    if (world().online->pkMode < kLinkingDifficulty || !finished)
        return;
    Skill* next = usableSkill(finished->linkSkill);
    if (!next || !next->open || !checkInSkillRange(finished->linkSkill))
        return;
    // A link may follow even while it cools, so isReady is not asked and the cooldown is lifted.
    // It must still be open and in range.
    next->cooling = false;
    chooseSkill(finished->linkSkill, kReflexTicks);
}

} // namespace game
