/*
 * Runs a boss that can die up to three times, moving to the next phase and role with each rise,
 * and keeps turning rings under it to match. doDie drives the change: the old form's ring fades,
 * and once the death action ends the boss either dies for good or is set up again as its next
 * form. formIndex is also the tag of the form's ring, so it must move on before the new ring is
 * added. Two skills bring rings of their own: enterStep fades out the rings they replace and
 * doOwnState brings in the new one.
 */
#include "actors/bosses/ZBoss60.h"

#include "actors/ZAuraMatrix.h"
#include "actors/hero/ZHero.h"
#include "core/items/Skill.h"
#include "core/world/ZGame.h"
#include "platform/scene/Actions.h"

#include <algorithm>

namespace game {
namespace {

using enum StepForm;

// clang-format off
constexpr StepForm kForms[] = {
    End, End, End,    // 14: the three attacks
    End,              // 17: a stagger
    Start, Loop, End, // 18: seven skills
    Start, Loop, End,
    Start, Loop, End,
    Start, Loop, End,
    Start, Loop, End,
    Start, Loop, End,
    Start, Loop, End,
    End,              // 39: rising again
};
// clang-format on

constexpr BossRules kRules{
    .aiFile = "AI/ZBoss60.bin",
    .skills = {0, 23},
    .skillStates = {18, 38},
    .forms = kForms,
    .slots = {.role = 10,
              .phase = 11,
              .drops = 16,
              .attackPercent = 20,
              .rank = 21,
              .effectsAfterDeath = 22,
              .maxHPPercent = 23,
              .rage = 24},
    .stopsWithoutHP = true,
};
constexpr int kFormLevelSlot = 9;
constexpr int kFormCountSlot = 13;
constexpr int kMostForms = 3;

// States are numbered from 14, so the last of the 26 entries in kForms belongs to state 14 + 25 =
// 39.
constexpr int kRisingState = 39;

constexpr int kDisperseSkill = 6;
constexpr int kDispelSkill = 12;
constexpr int kBreathSkill = 13;
constexpr int kCurseSkill = 18;

// By tag. The first three are those of the forms.
constexpr std::string_view kAuraPictures[] = {"pic/F9_4.png", "pic/F8_4.png", "pic/F4_4.png", "pic/F5_4.png",
                                              "pic/F4_4.png"};
// formIndex stays below 3, so tags 3 and 4 are free for the rings of the two skills.
constexpr int kLastFormAura = 2;
constexpr int kNightAura = 3;
constexpr int kEternityAura = 4;
constexpr float kAuraScale = 5;
constexpr int kAuraDegreesPerTick = 3;
constexpr float kAuraFadeSeconds = 1.5f;
constexpr float kSkillAuraFadeSeconds = 9;

} // namespace

ZBoss60::ZBoss60() : ZBoss(kRules) {}

void ZBoss60::initDefaultProperty()
{
    ZBoss::initDefaultProperty();
    // Every form rises at the level that the level file gives, raised for the difficulty as any other actor's is.
    baseLevel = property(kFormLevelSlot);
    adapterWithLevelMode();
    // Kept because translateAppearance hands it to levelUP for each form.
    formLevel = level;
    // A count of 0 gives one form and a count of 5 gives three, so formIndex cannot run past the
    // pictures of the forms.
    formCount = std::clamp(property(kFormCountSlot), 1, kMostForms);
}

void ZBoss60::initFight()
{
    formIndex = 0;
    translateAuraInWithAppearance();
    translateAppearance();
}

bool ZBoss60::canBeHurt() const
{
    // checkNeedUpdateAI already rules out dying and rising. The Attack state is added here alone,
    // because the AI must go on during it.
    return checkNeedUpdateAI() && state() != ActorState::Attack;
}

bool ZBoss60::checkNeedUpdateAI() const
{
    // updateExcuteAI returns early on false, so no new action can cut the rising short.
    return !isDying() && !isIn(kRisingState);
}

bool ZBoss60::needFace2Attack() const
{
    return !isUsing(kBreathSkill);
}

void ZBoss60::prepareDoSkill()
{
    ZBoss::prepareDoSkill();
    switch (currentSkill->id) {
    case kDisperseSkill:
        return createADispersematrix();
    case kDispelSkill:
        return world().hero->cleanAllBuff(BuffCleaning::Boosts);
    case kNightSkill:
    case kEternitySkill:
        return giveSkillBuffs(*this, BuffTable::BossToSelf);
    case kCurseSkill:
        return giveSkillBuffs(*world().hero, BuffTable::VictimOnHit);
    }
}

void ZBoss60::enterStep()
{
    ZBoss::enterStep();
    // Called for each step of the skill, yet a ring starts to fade just once, since fadeOutAuras
    // passes over those already on their way out.
    translateOutAuraWithSkill();
}

void ZBoss60::doOwnState()
{
    const int own = toInt(state());
    if (std::ranges::count(kSkillAuraEndStates, own) > 0 && isActionOver())
        translateInAuraWithSkill();
    ZBoss::doOwnState();
    // Read after the base call, so that a step which it finishes counts in the same tick.
    // updateExcuteAI clears stepDone when it moves on.
    if (std::ranges::count(kSkillAuraLoopStates, own) > 0 && stepDone)
        translateInAuraWithSkill();
}

// ---- Forms

void ZBoss60::doDie()
{
    // doDie is called again until the action is over, so the fade is tied to the first frame.
    if (frameCounter == 1)
        translateAuraOutWithAppearance();
    if (!isActionOver())
        return;
    cleanAllAuraMatrix();
    // With three forms the scripts see 1, 2 and then 3, the last one just before dieForGood.
    world().setScriptVar(ScriptVar::BossFormsDefeated, formIndex + 1);
    if (formIndex + 1 >= formCount)
        return dieForGood();
    ++formIndex;
    translateAppearance();
    translateAuraInWithAppearance();
}

void ZBoss60::translateAppearance()
{
    // checkHPCauseATKChange does nothing once this is set, so a new form must start without it to
    // be able to rage again.
    enraged = false;
    // The first form keeps the phase and role it was loaded with. The second is one row further in
    // both, the third two.
    if (formIndex > 0) {
        ++aiPhaseIndex;
        ++roleRow;
        setState(ActorState{kRisingState});
    }
    removeAllBuffInfo();
    initBornProperty();
    // Must follow the change of aiPhaseIndex, as it sizes hpFired by the thresholds of the current
    // phase. It also drops entries that the old form left in the queue.
    initExcuteAI();
    initZObjectHP();
    levelUP(formLevel);
}

// ---- Auras

void ZBoss60::addAura(int tag)
{
    ZAuraMatrix* aura = ZAuraMatrix::create(kAuraPictures[tag]);
    aura->setTag(tag);
    aura->setOpacity(0);
    aura->setScale(kAuraScale);
    aura->degreesPerTick = kAuraDegreesPerTick;
    aura->runAction(platform::actions::fadeIn(kAuraFadeSeconds));
    auras.temporary.emplace_back(aura);
}

void ZBoss60::fadeOutAuras(int tag, float seconds)
{
    for (ZAuraMatrix* aura : auras.temporary) {
        // One that turns backward is on its way out already, and must not flare up again.
        if (aura->tag() != tag || std::exchange(aura->anticlockwise, true))
            continue;
        // A fade-in may still be running and would pull against the fade-out.
        aura->stopAllActions();
        aura->runAction(platform::actions::fadeTo(seconds, 0));
    }
}

void ZBoss60::translateAuraInWithAppearance()
{
    addAura(formIndex);
}

void ZBoss60::translateAuraOutWithAppearance()
{
    fadeOutAuras(formIndex, kAuraFadeSeconds);
}

void ZBoss60::translateInAuraWithSkill()
{
    if (isUsing(kNightSkill)) {
        // Removes the older rings outright, even if their nine seconds of fading are not over yet.
        cleanAllAuraMatrix();
        addAura(kNightAura);
    } else if (isUsing(kEternitySkill)) {
        addAura(kEternityAura);
    }
}

void ZBoss60::translateOutAuraWithSkill()
{
    if (isUsing(kNightSkill)) {
        // This tag belongs to the third form's ring, so in the earlier forms the call finds
        // nothing to fade.
        fadeOutAuras(kLastFormAura, kSkillAuraFadeSeconds);
        fadeOutAuras(kEternityAura, kSkillAuraFadeSeconds);
    } else if (isUsing(kEternitySkill)) {
        fadeOutAuras(kNightAura, kSkillAuraFadeSeconds);
    }
}

} // namespace game
