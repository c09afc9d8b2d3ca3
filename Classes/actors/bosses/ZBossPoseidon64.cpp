/*
 * Runs a boss that adds two timed spells to the common behaviour: a disperse zone during the
 * wind-up and a curse on the hero during the spit.
 */
#include "actors/bosses/ZBossPoseidon64.h"

#include "actors/hero/ZHero.h"
#include "core/world/ZGame.h"

namespace game {
namespace {

using enum StepForm;

// A wind-up, and four moves.
constexpr StepForm kForms[] = {Start, End, End, End, End};

constexpr BossRules kRules{
    .aiFile = "AI/Boss_HaiGui.bin",
    .skills = {90, 95},
    .skillStates = {14, 17},
    .forms = kForms,
    .slots = kStandingBossSlots,
    .hpEntries = BossRules::HPEntries::WithoutWait,
};

enum State { kWindUp = 14, kSpit = 16 };

constexpr int kCurseSkill = 91;
constexpr int kDisperseSkill = 95;
constexpr int kSpellTick = 1;

} // namespace

ZBossPoseidon64::ZBossPoseidon64() : ZBoss(kRules) {}

void ZBossPoseidon64::doOwnState()
{
    dealSpecialSkillEffect();
    ZBoss::doOwnState();
}

void ZBossPoseidon64::dealSpecialSkillEffect()
{
    // The state alone does not decide: the skill in use must match too, so another skill that
    // passes through the same state sets off nothing.
    if (isIn(kWindUp) && isCue(kDisperseSkill, kSpellTick))
        createADispersematrix();
    else if (isIn(kSpit) && isCue(kCurseSkill, kSpellTick))
        giveSkillBuffs(*world().hero, BuffTable::VictimOnHit);
}

} // namespace game
