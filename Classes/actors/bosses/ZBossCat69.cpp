/*
 * Runs a boss that walks up to the hero, uses a skill once he is in reach and the wait is over,
 * and rests at intervals. Standing and walking count down both the skill wait and the time to the
 * next rest. The resting flag ties the two together: a rest sets it, and preparing a skill clears
 * it.
 */
#include "actors/bosses/ZBossCat69.h"

namespace game {
namespace {

using enum StepForm;

// Three skills and two ways to rest.
constexpr StepForm kForms[] = {End, End, End, End, End};

constexpr BossRules kRules{
    .aiFile = "AI/Boss_Cat.bin",
    .skills = {135, 137},
    .skillStates = {14, 16},
    .forms = kForms,
    .slots = {.level = 2,
              .role = 3,
              .phase = 4,
              .matrixGroup = 5,
              .moveSpeed = 6,
              .drops = 7,
              .attackPercent = 13,
              .rank = 14,
              .effectsAfterDeath = 15,
              .rage = 17},
    .hpEntries = BossRules::HPEntries::Never,
};
constexpr int kLeastRestSlot = 11;
constexpr int kMostRestSlot = 12;

enum State { kScratch = 14, kHiss = 16, kWash = 17, kNap = 18 };

constexpr int kCurseSkill = 136;
constexpr int kCurseTick = 10;

} // namespace

ZBossCat69::ZBossCat69() : ZBoss(kRules) {}

void ZBossCat69::initDefaultProperty()
{
    ZBoss::initDefaultProperty();
    initRest();
}

void ZBossCat69::loadSkill()
{
    ZBoss::loadSkill();
    randomDebuffs = produceRandomDebuffs(kCurseSkill);
}

bool ZBossCat69::needFace2Attack() const
{
    return !isIn(kScratch, kHiss);
}

void ZBossCat69::doStand()
{
    // During a speech neither the rest countdown nor the approach goes on.
    if (speaking)
        return dealSpeaking();
    if (checkNeedRest())
        return;
    updateSkillInterval();
    // Out of reach the wait may run out without effect: she has to walk up to the hero before
    // needAction can be set.
    if (checkHeroInAttackArea())
        needAction = skillWait == 0 && canBeSkill();
    else if (isActionOver())
        setState(ActorState::Walk);
}

void ZBossCat69::doWalk()
{
    if (checkNeedRest())
        return;
    headForHero(getAllAttribute(Attribute::MoveSpeed));
    if (checkHeroInAttackArea())
        setState(ActorState::Stand);
    else if (isActionOver())
        setState(ActorState::Walk);
    updateSkillInterval();
    moveAStep(moveDirection(), stepX, stepY);
}

void ZBossCat69::doOwnState()
{
    if (isIn(kHiss) && isCue(kCurseSkill, kCurseTick))
        curseHero(randomDebuffs);
    else if (isIn(kWash, kNap) && isActionOver())
        initRest();
    ZBoss::doOwnState();
}

void ZBossCat69::prepareDoSkill()
{
    ZBoss::prepareDoSkill();
    resting = false;
}

void ZBossCat69::initRest()
{
    restCountdown = ZTools::getRandomValue(property(kLeastRestSlot), property(kMostRestSlot));
}

bool ZBossCat69::checkNeedRest()
{
    // countDown comes first so that the counter also runs while resting is set. If it runs out
    // then, the next rest still has to wait for a skill to clear the flag.
    if (!countDown(restCountdown) || resting)
        return false;
    resting = true;
    // The upper bound is left out of the draw, so this gives 17 or 18.
    setState(ActorState{ZTools::getRandomValue(kWash, kNap + 1)});
    return true;
}

} // namespace game
