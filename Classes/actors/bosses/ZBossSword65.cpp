#include "actors/bosses/ZBossSword65.h"

namespace game {
namespace {

using enum StepForm;

// clang-format off
constexpr StepForm kForms[] = {
    End, End, Start, // 14: two blows and a wind-up for each form
    End, End, Start,
    End, End, Start,
};
// clang-format on

constexpr BossRules kRules{
    .aiFile = "AI/Boss_HaiGui.bin",
    .skills = {0, 0},
    .skillStates = {14, 22},
    .forms = kForms,
    .slots = {},
    .initialWaitTicks = 10000,
    .hpEntries = BossRules::HPEntries::WithoutWait,
    .enrages = false,
    .speaks = false,
};

enum State { kFirstBlow = 14, kFirstTurn = 23, kLastTurn = 24, kFirstStand = 25, kLastStand = 27 };
constexpr int kStatesPerForm = 3;

constexpr int kFormCount = 3;
constexpr int kRank = 6;
constexpr int kRole = 3;

} // namespace

ZBossSword65::ZBossSword65() : ZBoss(kRules)
{
    rank = kRank;
}

void ZBossSword65::initDefaultProperty()
{
    roleRow = kRole;
}

void ZBossSword65::initFight()
{
    formIndex = 0;
    translateAppearance();
    levelUP(kMaxLevel);
}

void ZBossSword65::initDefaultState()
{
    setState(ActorState{kFirstStand});
}

void ZBossSword65::checkAppearanceStyle()
{
    setActived();
    joinListsIfActive();
}

void ZBossSword65::updateAllAttribute()
{
    // It gives no experience.
    resetBaseProperties();
    baseProperties[Attribute::ExperienceNeeded] = 0;
    // Not ZBoss's, which would reset the base properties again.
    ZObject::updateAllAttribute(); // NOLINT(bugprone-parent-virtual-call)
}

ActorState ZBossSword65::standState() const
{
    return ActorState{kFirstStand + formIndex};
}

void ZBossSword65::endAction()
{
    // A blow ends in the stand of the form that it belongs to, whichever form the sword is in.
    setState(ActorState{kFirstStand + (toInt(state()) - kFirstBlow) / kStatesPerForm});
}

bool ZBossSword65::checkNeedUpdateAI() const
{
    return !isDying() && !isIn(kFirstTurn, kLastTurn);
}

void ZBossSword65::doOwnState()
{
    if (isIn(kFirstStand, kLastStand)) {
        standBy();
    } else if (isIn(kFirstTurn, kLastTurn) && isActionOver()) {
        formIndex = (formIndex + 1) % kFormCount;
        translateAppearance();
    } else {
        ZBoss::doOwnState();
    }
}

void ZBossSword65::translateAppearance()
{
    // A threshold that was passed in one form stays passed in the next.
    std::vector<bool> fired = hpFired;
    aiPhaseIndex = formIndex;
    initExcuteAI();
    fired.resize(hpFired.size());
    hpFired = fired;
    setState(standState());
}

} // namespace game
