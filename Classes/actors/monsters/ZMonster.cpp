/*
 * Drives an ordinary monster from its level data to its death. `action` lowers the countdowns and
 * then has `runState` call the handler of the current state, so a handler sees counts that are
 * already up to date. Standing is the hub: walks, attacks and hurts lead back to it, and `doStand`
 * lets rests and waits run out before `decide` picks the next move. A choice is carried over to
 * later ticks as a condition flag with its own tick count, while subclasses supply the steering,
 * the wind-up time and the end of the death states.
 */
#include "actors/monsters/ZMonster.h"

#include "actors/hero/ZHero.h"
#include "core/world/ZGame.h"

namespace game {
namespace {

using enum ActorState;
using namespace monster_state;

constexpr int kConditionLying = 3;
// Every change of state clears this one.
constexpr int kConditionAttackPrepared = kConditionOncePerState;
constexpr int kConditionTracking = 5;

constexpr int kAppearanceTicks = 6;
constexpr int kRestChancePercent = 15;

// The level data stores these by position: 0 is `Screen`, 1 is `Arena` and 2 is `DeathLink`.
enum class Activation { Screen, Arena, DeathLink };

ZObject* objectAt(int slot)
{
    return slot == kNoSlot ? nullptr : world().getZObject(slot);
}

int rollPercent()
{
    return ZTools::getRandomValue(0, ZTools::kPercent);
}

} // namespace

ZMonster::ZMonster(const PropertyLayout& layout) : m_layout(layout)
{
    kind = ActorKind::Monster;
    // The order matters: `orderAttack` pairs entry i with weight i, and `kChainedAttack` is an
    // index into this list.
    attackStates = {Attack, Attack1, Attack2, Attack3};
    hurtStates = {Hurt, Hurt1, Hurt2, Hurt3, Hurt4};
}

void ZMonster::initProperty(const std::vector<int>& values)
{
    ZObject::initProperty(values);
    levelUP(level);
    updateAllAttribute();
}

void ZMonster::initDefaultProperty()
{
    battleSlot = property(kBattleSlot, kNoSlot);
    roleRow = property(kRole, -1);
    rank = property(kRank);
    baseLevel = property(kBaseLevel);
    attackElement = defenceElement = property(m_layout.element);
    auras.group = property(m_layout.auraGroup, -1);

    // The entries from `moveSpeed` on are read in sequence, so no read may be moved or dropped.
    // With n drop slots the rates lie at `moveSpeed` + 1 to + n, the chests at + n + 1 to + 2n,
    // and the super armour at + 2n + 1.
    int next = m_layout.moveSpeed;
    baseProperties[Attribute::MoveSpeed] = property(next++);
    for (DropSlot& drop : drops)
        drop.ratePercent = property(next++);
    for (DropSlot& drop : drops)
        drop.chestId = property(next++, -1);
    m_superArmour = property(next++) == 1;
    attributes[Attribute::AttackType] = property(next++);
    const int buffCode = property(next++);
    effectsAfterDeath = property(next) == 1;

    initDefaultBuff(buffCode);
    adapterWithLevelMode();
}

void ZMonster::updateAllAttribute()
{
    resetBaseProperties();
    ZObject::updateAllAttribute();
}

ZObject* ZMonster::arena() const
{
    return objectAt(battleSlot);
}

void ZMonster::initBattle()
{
    if (ZObject* own = arena()) {
        own->add2BattleList(this);
        own->dealBattle(hasFlag(ActorFlag::KeyMember), BattleChange::Joined);
    }
}

void ZMonster::checkAppearanceStyle()
{
    ZObject::checkAppearanceStyle();
    // A count above 0 means that the appearance is under way and must not start again.
    // `isDueToWake` stands last because it can alert the monster as a side effect.
    if (!hasFlag(ActorFlag::Active) && hasFlag(ActorFlag::WakeOnScreen) && m_prepareCount == 0 && isDueToWake())
        preparedActive();
    else
        updatePreparedAppear();

    // Runs after the wake-up, so that a monster that becomes active in this call can join its
    // lists at once.
    joinListsIfActive();
    if (hasFlag(ActorFlag::Active))
        checkLockMyselfInBattle();
}

bool ZMonster::isDueToWake()
{
    switch (Activation{property(kActivation)}) {
    case Activation::Screen:
        return area.intersects({world().cameraX, world().cameraY, kScreenWidth, kScreenHeight});
    case Activation::Arena:
        return arena() && arena()->hasFlag(ActorFlag::Active);
    case Activation::DeathLink:
        if (const ZObject* other = objectAt(property(m_layout.deathLink, kNoSlot));
            other && other->hasFlag(ActorFlag::Removed)) {
            wakeByDeathLink();
            return true;
        }
    }
    // A code outside the three also ends here, so such a monster is not woken by this check.
    return false;
}

void ZMonster::wakeByDeathLink()
{
    alert();
    setState(Find);
}

void ZMonster::preparedActive()
{
    if (appearsAtOnce())
        setActived();
    else
        initPreparedAppear();
}

void ZMonster::initPreparedAppear()
{
    createAApear();
    m_prepareCount = kAppearanceTicks;
}

void ZMonster::updatePreparedAppear()
{
    // The call that sets the count to 6 does not lower it, so activation comes on the sixth call
    // after that. The first test keeps the count at 0 from then on.
    if (m_prepareCount > 0 && --m_prepareCount == 0)
        setActived();
}

void ZMonster::checkLockMyselfInBattle()
{
    const Bounds& lock = world().lockScreenArea;
    if (world().lockScreen && isWithin(worldX(), lock.x0, lock.x1) && isWithin(groundY(), lock.y0, lock.y1))
        lockedInBattle = true;
}

void ZMonster::action()
{
    ZObject::action();
    // A frozen monster keeps its countdowns as well as its state, so waits resume where they
    // stopped.
    if (status.frozen)
        return;
    updateCounters();
    runState();
}

void ZMonster::updateCounters()
{
    updateTrackingRest();
    updateAttackWaitInterval();
    updateTrackingDelay();
    updatePrepareAttack();
}

void ZMonster::updateTrackingRest()
{
    if (m_trackingRestTicks > 0)
        --m_trackingRestTicks;
}

void ZMonster::updateAttackWaitInterval()
{
    if (m_attackWaitTicks > 0)
        --m_attackWaitTicks;
}

void ZMonster::updateTrackingDelay()
{
    if (checkBoolConditions(kConditionTracking))
        --m_trackingDelayTicks;
}

void ZMonster::updatePrepareAttack()
{
    // `m_prepareTicks` counts only while its flag is set, so a value without the flag stays as it
    // is.
    if (checkBoolConditions(kConditionAttackPrepared))
        --m_prepareTicks;
}

void ZMonster::runState()
{
    switch (toInt(state())) {
    case toInt(Stand):
        // Clears what the walk left behind, since the steps are members and outlast a change of
        // state.
        stepX = stepY = 0;
        return doStand();
    case toInt(AutoMove):
        return doAutoMove();
    case toInt(Action):
        return doAction();
    case toInt(Walk):
        doWalk();
        // Still runs in the tick in which `doWalk` has switched to `Stand`, so that tick moves the
        // monster too.
        moveAStep(moveDirection(), stepX, stepY);
        return;
    case toInt(Find):
        return doFind();
    case toInt(Attack):
        return doAttack();
    case toInt(Attack1):
    case toInt(Attack2):
    // Only `Attack` goes through `doAttack` and can chain. These three go straight to the wait
    // after an attack.
    case toInt(Attack3):
        if (isActionOver())
            endAttack();
        return;
    case toInt(Hurt):
    case toInt(Hurt2):
    case toInt(Hurt3):
    case toInt(kStandUp):
        return whenOver(Stand);
    case toInt(UpToDown):
        return whenOver(FallDown);
    case toInt(Landing):
    case toInt(Hurt1):
        return whenOver(kLie);
    case toInt(kLie):
        return doLie();
    case toInt(Die):
        return doDie();
    default:
        // A launch or a push-back drives the rest.
        return;
    }
}

void ZMonster::doStand()
{
    // A rest or an attack wait blocks everything below, including noticing the hero and attacking.
    // The link is checked first, so a warning gets through even then.
    if (checkWarningLink() || !checkTrackingRest() || !checkAttackWaitInterval())
        return;
    if (checkTrackingDelay()) {
        clearBoolConditions(kConditionTracking);
        return setState(Walk);
    }
    if (checkPrepareAttack()) {
        clearBoolConditions(kConditionAttackPrepared);
        return orderAttack();
    }
    if (checkEscape())
        return;

    if (checkBoolConditions(kConditionAlerted)) {
        if (isActionOver())
            decide();
    } else if (HeroInView()) {
        alert();
        setState(Find);
    }
}

/// What an alerted monster does each time its stand animation ends.
void ZMonster::decide()
{
    if (considerEscape())
        return;
    // Attacking is tried before tracking. Either choice only sets a flag and a count here, and
    // `doStand` acts on it once the count is 0.
    if (HeroInAttackArea() && canBeAttack()) {
        setBoolConditions(kConditionAttackPrepared);
        m_prepareTicks = rollPrepareTicks();
    } else if (HeroInTrackView() && canBeMove()) {
        startTracking();
    } else {
        setState(Stand);
    }
}

void ZMonster::startTracking()
{
    m_trackingDelayTicks = rollPair(kTrackingDelayPair);
    setBoolConditions(kConditionTracking);
}

bool ZMonster::checkTrackingDelay() const
{
    return checkBoolConditions(kConditionTracking) && m_trackingDelayTicks == 0;
}

bool ZMonster::checkPrepareAttack() const
{
    return checkBoolConditions(kConditionAttackPrepared) && m_prepareTicks == 0;
}

bool ZMonster::checkWarningLink()
{
    // An alerted monster has nothing to learn from its link. As alerting sets the same flag that
    // others watch, a warning can pass down a chain of linked monsters.
    if (checkBoolConditions(kConditionAlerted))
        return false;
    const ZObject* watched = objectAt(property(m_layout.warningLink, kNoSlot));
    if (!watched || !watched->checkBoolConditions(kConditionAlerted))
        return false;
    alert();
    setState(Find);
    return true;
}

void ZMonster::alert()
{
    setBoolConditions(kConditionAlerted);
    // `canBeHurt` refuses hits while `Dormant` is set, so being alerted also opens the monster to
    // damage.
    clearFlag(ActorFlag::Dormant);
}

void ZMonster::doFind()
{
    setFace2Hero();
    whenOver(Walk);
}

void ZMonster::doWalk()
{
    headForHero();
    if (HeroInAttackArea() && canBeAttack()) {
        // The change of state drops this countdown, and the stand draws its own.
        m_prepareTicks = ZTools::getRandomValue(0, maxPrepareTicks());
        return setState(Stand);
    }
    // The attack check above runs on every tick, but giving up or resting is considered only when
    // the walk animation ends.
    if (!isActionOver())
        return;
    if (!HeroInTrackView()) {
        setState(Stand);
    } else if (ZTools::isHappened(0, ZTools::kPercent, kRestChancePercent)) {
        m_trackingRestTicks = ZTools::getRandomValue(0, property(m_layout.maxTrackingRest));
        setState(Stand);
    }
}

void ZMonster::orderAttack()
{
    // Takes the weights off the roll until it drops below 0. With weights 40, 30, 20 and 10, a
    // roll of 75 goes to 35, 5 and then -15, which picks `Attack2`. If the weights do not use up
    // the roll, the state stays `Stand` and the monster decides again later.
    int roll = rollPercent();
    for (std::size_t i = 0; i < attackStates.size(); ++i) {
        roll -= property(kAttackWeights + i);
        if (roll < 0)
            return setState(attackStates[i]);
    }
}

void ZMonster::doAttack()
{
    if (!isActionOver())
        return;
    // The cast turns a negative index into a huge one, so the single size check below rejects both
    // ends.
    const auto chained = static_cast<std::size_t>(property(kChainedAttack));
    if (rollPercent() < property(kChainChance) && chained < attackStates.size())
        setState(attackStates[chained]);
    else
        endAttack();
}

void ZMonster::endAttack()
{
    m_attackWaitTicks = rollPair(kAttackWaitPair);
    setState(Stand);
}

void ZMonster::hurtEnemys()
{
    if (!isAttackFrame() || attackerFreezeTicks != 0)
        return;
    // Unlike `hurtHero`: for these monsters `HitInBox` needs no box, and `HitAlways` never lands.
    const HitFrame frame = hitFrame();
    if (frame.kind == FrameKind::HitInBox || (frame.kind == FrameKind::HitNear && touches(*world().hero, frame.kind)))
        strikeHero(frame);
    // Frames that miss also carry the monster forward, so a lunge does not depend on a hit.
    moveAStep(facing(), frame.forwardStep, 0);
}

void ZMonster::doLie()
{
    // The flag makes the length of the lie be rolled once per fall. The first tick already counts,
    // so a roll of 3 ends on the third tick.
    if (!checkBoolConditions(kConditionLying)) {
        setBoolConditions(kConditionLying);
        m_lyingTicks = rollPair(m_layout.lyingPair);
    }
    if (--m_lyingTicks <= 0) {
        clearBoolConditions(kConditionLying);
        setState(kStandUp);
    }
}

void ZMonster::setDeadState()
{
    // `runState` here has no case for `kDie1`, so ending that state is up to the subclass.
    setState(kDie1);
}

void ZMonster::dieWhenOver(Death death)
{
    if (!isActionOver())
        return;
    if (death.drops)
        dealDropBox();
    unactivateMyself();
    removeAllBuffInfo();
    world().cleanAttackedMonster(this);
    // A summon leaves the world through its parent link and skips the arena's count. Other
    // monsters report to their arena, if they have one, after leaving its list.
    if (isSummon) {
        cleanSummonParent();
        world().removeZObject(this);
    } else if (ZObject* own = arena()) {
        if (death.leavesBattleList)
            own->removeFromBattleList(this);
        own->dealBattle(hasFlag(ActorFlag::KeyMember), BattleChange::Left);
    }
}

bool ZMonster::canBeHurt() const
{
    return !hasFlag(ActorFlag::Dormant) && !isOneOf(state(), Die, kDie1, kLie, kStandUp);
}

bool ZMonster::needSwitchToHurt(int) const
{
    // Decides only whether a hit interrupts the monster. Super armour stops the flinch, while
    // `canBeHurt` does not look at it.
    return !m_superArmour && !status.frozen && !status.distorted && !isOneOf(state(), Die, kDie1, kLie, kStandUp);
}

bool ZMonster::canAttachBuff() const
{
    return acceptsBuffs && !isOneOf(state(), Die, kDie1);
}

bool ZMonster::canAttachDebuff() const
{
    return acceptsDebuffs && !status.abnormalResistance && !status.disperseMatrix;
}

int ZMonster::rollPair(int pair) const
{
    return ZTools::getRandomValue(property(pair), property(pair + 1));
}

int ZMonster::distanceToHero() const
{
    const ZObject& hero = *world().hero;
    // The cast drops the fraction: offsets of 10 and 10 give 14.14, which counts as 14 and is
    // within a range of 14.
    return static_cast<int>(std::hypot(hero.worldX() - worldX(), hero.groundY() - groundY()));
}

// Makes the range checks below turn the monster to the hero whenever they succeed, so calling one
// is not a pure query.
bool ZMonster::faceHeroIf(bool condition)
{
    if (condition)
        setFace2Hero();
    return condition;
}

bool ZMonster::HeroInView()
{
    return faceHeroIf(isHeroWithin(viewDistance()));
}

bool ZMonster::HeroInTrackView()
{
    return faceHeroIf(isHeroWithin(trackDistance()));
}

bool ZMonster::HeroInAttackArea()
{
    const ZObject& hero = *world().hero;
    // A box, not a circle. With a reach of 80, a hero 80 across and 30 deep is in, and one 31 deep
    // is out.
    return faceHeroIf(std::abs(hero.worldX() - worldX()) <= shortProperty(kReach) &&
                      std::abs(hero.groundY() - groundY()) <= kAttackDepth);
}

} // namespace game
