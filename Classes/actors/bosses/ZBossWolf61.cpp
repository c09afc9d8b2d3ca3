/*
 * Runs a sword boss on top of ZChasingBoss, which does the chasing and fires the chains. The
 * tables tie skills to states and give each state from 14 on its form, and doOwnState adds what a
 * finished state brings before the base takes its own step. The flag holdAfterSkill links the
 * parts: two of the blows set it, holdsBack keeps him standing under it, and a fired chain or a
 * spent wait clears it.
 */
#include "actors/bosses/ZBossWolf61.h"

#include "core/world/ZGame.h"

#include <algorithm>

namespace game {
namespace {

using enum StepForm;

// clang-format off
constexpr StepForm kForms[] = {
    End, End, End, End, End, // 14: five blows
    Start, Start, End,       // 19: the blink strike
    End,                     // 22: the sweep
    Start, Loop, Loop, End,  // 23: the howl
    Start,                   // 27: a wind-up
    Custom,                  // 28: the fall
};
// clang-format on

constexpr BossRules kRules{
    .aiFile = "AI/Boss_Langren.bin",
    .skills = {62, 69},
    .skillStates = {14, 27},
    .forms = kForms,
    .slots = chasingBossSlots(9),
    .initialWaitTicks = 10,
    .stopsWithoutHP = true,
    .chains = BossRules::Chains::Cyclic,
};

enum State { kSlash = 14, kBackhand = 15, kUppercut = 18, kFadeOut = 20, kBlinkStrike = 21, kHowlEnd = 26, kFall = 28 };

constexpr int kChainSkills[] = {62, 63, 64};
constexpr int kBlinkDistance = 125;

} // namespace

ZBossWolf61::ZBossWolf61() : ZChasingBoss(kRules, ChainOrder::AfterStep) {}

void ZBossWolf61::initState()
{
    ZChasingBoss::initState();
    hpBar.shown = true;
    showSkillName = false;
    setSpellcaster(nullptr);
}

bool ZBossWolf61::needFace2Attack() const
{
    // A skill from kChainSkills bars the turn in whatever state it is being used.
    return !holdAfterSkill && !isIn(kSlash, kUppercut) && !isIn(kBlinkStrike, kHowlEnd) &&
           std::ranges::none_of(kChainSkills, [this](int id) { return isUsing(id); });
}

bool ZBossWolf61::holdsBack()
{
    // No chain is coming to end the hold, so it ends with the wait.
    if (!chainPending && skillWait == 0)
        holdAfterSkill = false;
    // The hold is tested first, so the one roar is not used up while he is held.
    return holdAfterSkill || roarOnce();
}

bool ZBossWolf61::checkExcuteNextAction()
{
    const bool fired = ZChasingBoss::checkExcuteNextAction();
    // The base has already cleared chainPending here, so the hold ends on the same tick as the
    // chain fires, even if no action could start.
    if (fired)
        holdAfterSkill = false;
    return fired;
}

void ZBossWolf61::doOwnState()
{
    if (isActionOver()) {
        switch (toInt(state())) {
        case kSlash:
        case kBackhand:
            holdAfterSkill = true;
            break;
        case kFadeOut:
            placeBesideHero(kBlinkDistance);
            break;
        case kHowlEnd:
            giveSkillBuffs(*this, BuffTable::WolfHowl);
            break;
        case kFall:
            // Death skips the base step, since doDie1 may have taken him out of the world.
            return doDie1();
        }
    }
    ZChasingBoss::doOwnState();
}

bool ZBossWolf61::isDying() const
{
    // The fall counts as dying too, so canAttachBuff still refuses buffs after Die has given way
    // to it.
    return state() == ActorState::Die || isIn(kFall);
}

void ZBossWolf61::doDie()
{
    whenOver(ActorState{kFall});
}

void ZBossWolf61::doDie1()
{
    dieForGood();
    if (isSummon)
        world().removeZObject(this);
}

} // namespace game
