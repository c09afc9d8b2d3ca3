#include "actors/bosses/ZBossPaladin66.h"

namespace game {
namespace {

using enum StepForm;

// clang-format off
constexpr StepForm kForms[] = {
    End, End, End,      // 14: the prayer and two slashes
    Start, Start, End,  // 17: the charge
    End, End,           // 20: the bash and the wave
    Start, Custom, End, // 22: the whirlwind
    Start, End,         // 25: the blink
    End,                // 27: the pillar
    Start, Start, End,  // 28: the leap
    End,                // 31: the cross
    Start, End,         // 32: the rain of swords
    Start,              // 34: a wind-up
};
// clang-format on

constexpr BossRules kRules{
    .aiFile = "AI/Boss_Qishi.bin",
    .skills = {110, 121},
    .skillStates = {14, 34},
    .forms = kForms,
    .slots = chasingBossSlots(BossSlots::kUnread),
    .enrages = false,
    .chains = BossRules::Chains::All,
};

enum State { kPray = 14, kWhirl = 23, kFadeOut = 25, kSwordRain = 33 };

constexpr int kPrayerSkill = 110;
constexpr int kWalkSpeed = 6;
constexpr int kBlinkDistance = 250;

} // namespace

ZBossPaladin66::ZBossPaladin66() : ZChasingBoss(kRules, ChainOrder::BeforeStep) {}

bool ZBossPaladin66::needFace2Attack() const
{
    return !isIn(kPray, kSwordRain);
}

int ZBossPaladin66::walkSpeed() const
{
    return kWalkSpeed;
}

void ZBossPaladin66::doOwnState()
{
    if (isIn(kWhirl))
        stepDone |= --stepFrames < 0; // One tick more than other loops.
    else if (isIn(kPray) && isActionOver() && isUsing(kPrayerSkill))
        giveSkillBuffs(*this, BuffTable::WolfHowl);
    else if (isIn(kFadeOut) && isActionOver())
        placeBesideHero(kBlinkDistance);
    ZChasingBoss::doOwnState();
}

} // namespace game
