/*
 * Runs a boss that strikes the hero alone and casts its ward and cure at a fixed tick of their
 * states. The spell effects are dealt before the step is advanced.
 */
#include "actors/bosses/ZBossInvoker63.h"

#include "actors/hero/ZHero.h"
#include "core/world/ZGame.h"

namespace game {
namespace {

using enum StepForm;

// clang-format off
constexpr StepForm kForms[] = {
    End,              // 14: the staff
    Start, Loop, End, // 15: the summons
    End, End,         // 18: the ward and the cure
    Start, Loop, End, // 20: the spikes
};
// clang-format on

constexpr BossRules kRules{
    .aiFile = "AI/Boss_Invoker.bin",
    .skills = {78, 85},
    .skillStates = {14, 22},
    .forms = kForms,
    .slots = kStandingBossSlots,
    .stopsWithoutHP = true,
};

enum State { kWard = 18, kCure = 19, kSpikes = 21 };

constexpr int kSingleSpikeSkill = 81;
constexpr int kWardSkill = 83;
constexpr int kCureSkill = 85;
constexpr int kSpellTick = 45;

} // namespace

ZBossInvoker63::ZBossInvoker63() : ZBoss(kRules) {}

void ZBossInvoker63::hurtEnemys()
{
    if (!isAttackFrame() || attackerFreezeTicks != 0)
        return;
    // His blows are silent, and only the hero freezes.
    HitFrame frame = hitFrame();
    // Moves the attacker's share of the freeze to the victim: 3 ticks for him and 2 for the hero
    // become 0 and 5.
    frame.victimFreezeTicks += std::exchange(frame.attackerFreezeTicks, 0);
    frame.soundId = 0;
    if (touches(*world().hero, frame.kind))
        strikeHero(frame);
}

void ZBossInvoker63::doOwnState()
{
    dealSpecialSkillEffect();
    // With this skill the looping state lasts for one run of its action, whatever length the step
    // gives. The |= keeps a stepDone that is already set.
    if (isIn(kSpikes) && isUsing(kSingleSpikeSkill))
        stepDone |= isActionOver();
    else
        ZBoss::doOwnState();
}

void ZBossInvoker63::dealSpecialSkillEffect()
{
    if (isIn(kWard) && isCue(kWardSkill, kSpellTick))
        giveSkillBuffs(*this, BuffTable::SelfOnHit);
    else if (isIn(kCure) && isCue(kCureSkill, kSpellTick))
        healOwnSide();
}

} // namespace game
