/*
 * Runs a beast boss whose leap, grab and stone form each need more than the common step runner
 * offers. Every tick doOwnState first lets the grab or the stone form decide whether its step is
 * done, then finishState acts on a state that is over, and then the base step runs. The grab spans
 * two skills: hurtEnemys seizes the hero, takeEntry picks what follows from the result, and the
 * end of the fling lets him go. The flag is kept both here and on the hero, so the two must change
 * together.
 */
#include "actors/bosses/ZBossWolf62.h"

#include "actors/hero/ZHero.h"
#include "core/items/Skill.h"
#include "core/world/ZGame.h"

namespace game {
namespace {

using enum StepForm;

// clang-format off
constexpr StepForm kForms[] = {
    Start, End,              // 14: the rend
    Start, Loop, End,        // 16: the charge
    Start, Loop, Custom,     // 19: the leap
    Start, Start,            // 22: the grab
    Start, Start, Loop, End, // 24: the maul
    Start, Loop,             // 28: the stone form
    Custom,                  // 30: the howl
    Start,                   // 31: a wind-up
    Custom,                  // 32: the fall
};
// clang-format on

constexpr BossRules kRules{
    .aiFile = "AI/Boss_Moren.bin",
    .skills = {70, 77},
    .skillStates = {14, 31},
    .forms = kForms,
    .slots = chasingBossSlots(9),
    .initialWaitTicks = 10,
    .stopsWithoutHP = true,
    .chains = BossRules::Chains::All,
};

enum State {
    kRear = 14,
    kTakeOff = 19,
    kLand = 21,
    kFadeOut = 22,
    kGrab = 23,
    kFling = 27,
    kPetrify = 28,
    kStone = 29,
    kHowl = 30,
    kFall = 32
};

constexpr int kTripleLeapSkill = 73;
constexpr int kGrabSkill = 74;
constexpr int kStoneSkill = 76;

constexpr int kLeaps = 3;
constexpr int kGrabDistance = 200;
constexpr int kGrabHitStopTicks = 40;
constexpr int kGrabHoldTicks = 2;
constexpr int kTicksPerStoneHeal = 40;
// Of the maximum health.
constexpr int kStoneHealDivisor = 50;
constexpr int kStoneBreakDivisor = 10;

} // namespace

ZBossWolf62::ZBossWolf62() : ZChasingBoss(kRules, ChainOrder::BeforeStep) {}

void ZBossWolf62::Clean()
{
    // The hero outlives the level.
    if (grabbed)
        releaseHero();
    ZChasingBoss::Clean();
}

bool ZBossWolf62::needFace2Attack() const
{
    // noTurnHold keeps him facing the way he struck after a missed grab, until the grab state is
    // over.
    return !isIn(kRear, kLand) && !isIn(kPetrify, kHowl) && !noTurnHold && !isUsing(kStoneSkill);
}

const AIExcute* ZBossWolf62::takeEntry()
{
    // Entries queued by health wait while the hero is held, so they cannot break in between the
    // grab and what follows it.
    if (!hpQueue.empty() && !grabbed)
        return ZChasingBoss::takeEntry();
    // A missed grab sends the script back to entry 0; with the hero held it goes on to the next
    // one. From cursor 4 that means entry 0 or entry 5.
    const bool grabMissed = lastSkillId == kGrabSkill && !grabbed;
    return takeCyclicEntry(grabMissed ? 0 : excuteCursor + 1);
}

void ZBossWolf62::prepareDoSkill()
{
    ZChasingBoss::prepareDoSkill();
    // Read after the base call, so that it is the id of the skill now being prepared.
    lastSkillId = currentSkill->id;
    leapCount = 0;
}

void ZBossWolf62::prepareSpeak(int speechId)
{
    ZChasingBoss::prepareSpeak(speechId);
    // Without this, a speech after a missed grab would still look like the miss and restart the
    // script.
    lastSkillId = 0;
}

void ZBossWolf62::doOwnState()
{
    // These two may set stepDone, so they come before the checks that end a state.
    if (isIn(kGrab))
        doGrab();
    else if (isIn(kStone))
        checkStoneHPChange();
    if (isActionOver())
        finishState();
    ZChasingBoss::doOwnState();
}

void ZBossWolf62::finishState()
{
    switch (toInt(state())) {
    case kTakeOff:
        return leapOntoHero();
    case kLand:
        return landFromLeap();
    case kFadeOut:
        return placeBesideHero(kGrabDistance);
    case kGrab:
        noTurnHold = false;
        return;
    case kFling:
        return releaseHero();
    case kPetrify:
        return initStoneHPMax();
    // Going straight to Stand skips endAction, which would copy chainNext into chainPending.
    case kHowl:
        // Never chained.
        return setState(ActorState::Stand);
    case kFall:
        // He may die with the hero in his grip, and the fling that would free the hero then never
        // comes.
        releaseHero();
        return dieForGood();
    }
}

// ---- The leap

void ZBossWolf62::leapOntoHero()
{
    setWorldX(world().hero->worldX());
    setWorldY(world().hero->groundY());
    if (isUsing(kTripleLeapSkill))
        ++leapCount;
}

void ZBossWolf62::landFromLeap()
{
    // Each finished take-off of the triple leap adds one to leapCount. Landings with a count of 1
    // or 2 only mark the step done; the one with 3 ends the action.
    if (isUsing(kTripleLeapSkill) && leapCount < kLeaps) {
        stepDone = true;
        return;
    }
    leapCount = 0;
    endAction();
}

// ---- The grab

void ZBossWolf62::hurtEnemys()
{
    const Blow blow = strikeInMelee();
    if (blow == Blow::None || !isUsing(kGrabSkill))
        return;
    if (blow == Blow::Landed) {
        grabbed = world().hero->status.grabbed = true;
        world().addStaticZObject(kGrabHitStopTicks);
        return;
    }
    // The blow met something but did not land, so the grab has failed and a hold still in place is
    // undone.
    noTurnHold = true;
    if (grabbed)
        releaseHero();
}

void ZBossWolf62::doGrab()
{
    // The count runs only while the hero is held: the first tick gives 1, and the second reaches
    // kGrabHoldTicks and ends the step.
    if (grabbed && ++grabTicks >= kGrabHoldTicks) {
        grabTicks = 0;
        stepDone = true;
    }
}

void ZBossWolf62::releaseHero()
{
    grabbed = false;
    // The boss's own flag is cleared even when there is no hero.
    if (ZHero* hero = world().hero)
        hero->status.grabbed = false;
}

// ---- The stone form

void ZBossWolf62::initStoneHPMax()
{
    damageTaken = 0;
    // With 5000 maximum health the stone breaks after 500 damage, counted from the moment the
    // petrifying ends.
    stoneDamageCap = getMAXHP() / kStoneBreakDivisor;
}

void ZBossWolf62::checkStoneHPChange()
{
    // The remainder comes back to 0 on every 40th call, and that call heals. With 5000 maximum
    // health each heal is 100.
    stoneTick = (stoneTick + 1) % kTicksPerStoneHeal;
    if (stoneTick == 0)
        changeHPWithDamage(getMAXHP() / kStoneHealDivisor, NumberStyle::Heal, true);
    // The |= keeps a stepDone that was already set.
    stepDone |= damageTaken >= stoneDamageCap;
}

// ---- Death

bool ZBossWolf62::isDying() const
{
    return state() == ActorState::Die || isIn(kFall);
}

void ZBossWolf62::doDie()
{
    whenOver(ActorState{kFall});
}

} // namespace game
