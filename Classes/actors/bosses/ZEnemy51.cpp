/*
 * Runs a clone that fights by script but keeps jumping about the screen. flashCountdown falls in
 * every state; once it is 0, a standing clone that is free to act fades out, is moved, fades in
 * and then either dashes at once or stands again with a new countdown. doOwnState holds the whole
 * state graph, and the ranges for place, pause and ambush chance come from the script's property
 * slots.
 */
#include "actors/bosses/ZEnemy51.h"

#include "actors/buffs/BuffBase.h"
#include "actors/summons/AuraHolder.h"
#include "core/items/Skill.h"
#include "core/world/ZGame.h"

namespace game {
namespace {

// Its chains are fixed: of an action, only the first step counts.
constexpr ActorState kDashStart{14};
// The numbers must stay in sequence, because doOwnState steps through the dash and the dance by
// adding 1.
constexpr ActorState kDash{15};
constexpr ActorState kDanceStart{16};
constexpr ActorState kDance1{17};
constexpr ActorState kDance2{18};
constexpr ActorState kDance3{19};
constexpr ActorState kAppearOut{20};
constexpr ActorState kAppearIn{21};
constexpr ActorState kStart{22};

constexpr int kDanceSkill = 87;
constexpr int kDashSkill = 88;
constexpr int kDanceDistance = 150;

constexpr BossRules kRules{
    .aiFile = "AI/Boss_Amy_MC.bin",
    .skills = {kDanceSkill, kDashSkill},
    .skillStates = {toInt(kDashStart), toInt(kDance3)},
    .forms = {},
    .slots = {.level = 6, .role = 5, .attackPercent = 13, .rank = 14, .effectsAfterDeath = 15},
    .initialWaitTicks = 10,
    .hpEntries = BossRules::HPEntries::Never,
    .enrages = false,
    .speaks = false,
};
// A pair is a lower and an upper bound.
constexpr int kDepthPairSlot = 0;
constexpr int kFlashPairSlot = 2;
constexpr int kAmbushPercentSlot = 4;

int rollPair(const ZObject& clone, int slot)
{
    // The bounds sit side by side: the depth pair takes slots 0 and 1, the flash pair slots 2 and
    // 3.
    return ZTools::getRandomValue(clone.property(slot), clone.property(slot + 1));
}

} // namespace

ZEnemy51::ZEnemy51() : ZBoss(kRules)
{
    kind = ActorKind::Monster;
}

void ZEnemy51::initState()
{
    setState(kStart);
    // The spellcaster has to be set before this runs. The aura is looked up in the buffs of the
    // skill that the caster is using.
    if (const Skill* skill = getSpellcaster()->currentSkill) {
        if (BuffBase* aura = getBuffWithList(skill->getBuffList(), BuffId::Phantom))
            world().addWithScreenBuff(aura);
    }
    showSkillName = false;
}

void ZEnemy51::checkAppearanceStyle()
{
    // Not ZBoss's: the clone wakes when its script says so, not when it comes on the screen.
    ZObject::checkAppearanceStyle(); // NOLINT(bugprone-parent-virtual-call)
    joinListsIfActive();
}

void ZEnemy51::doState()
{
    updateFlashInterval();
    ZBoss::doState();
    // The state is read after the base has run, so a walk or run begun in this tick already takes
    // a step.
    if (isOneOf(state(), ActorState::Move, ActorState::Walk))
        moveAStep(moveDirection(), stepX, stepY);
}

void ZEnemy51::doStand()
{
    updateSkillInterval();
    if (!canBeSkill())
        return;
    // The flash goes before a skill that is ready as well. The countdown starts at 0, so the first
    // free stand leads to a flash.
    if (flashCountdown == 0)
        prepareDoFlash();
    else if (skillWait == 0)
        needAction = true;
}

void ZEnemy51::prepareDoFlash()
{
    flashCountdown = 0;
    setState(kAppearOut);
}

void ZEnemy51::doOwnState()
{
    if (!isActionOver())
        return;
    // This has to precede the state change below, which would hide that the dance was starting.
    if (state() == kDanceStart)
        placeBesideHero(kDanceDistance);

    // The dance runs 16, 17, 18, 19 and then Stand; the dash runs 14, 15 and then Stand.
    if (isOneOf(state(), kDashStart, kDanceStart, kDance1, kDance2))
        setState(state() + 1);
    else if (isOneOf(state(), kDash, kDance3, kStart))
        setState(ActorState::Stand);
    else if (state() == kAppearOut)
        doAppearOut();
    else if (state() == kAppearIn)
        doAppearIn();
}

void ZEnemy51::doAppearOut()
{
    setWorldX(world().cameraX + ZTools::getRandomValue(0, kScreenWidth));
    setWorldY(rollPair(*this, kDepthPairSlot));
    // Turned after the move, so that the facing fits the new place.
    setFace2Hero();
    setState(kAppearIn);
}

void ZEnemy51::doAppearIn()
{
    // beginSkill is reached only when the roll succeeds, so a failed roll starts no skill. The
    // dash comes outside the script's order.
    const bool ambush = ZTools::isHappened(0, ZTools::kPercent, property(kAmbushPercentSlot)) && beginSkill(kDashSkill);
    setState(ambush ? kDashStart : ActorState::Stand);
    // The pause counts from the return, also when an ambush follows.
    flashCountdown = rollPair(*this, kFlashPairSlot);
}

void ZEnemy51::doDie()
{
    // The Phantom aura put up in initState stays until the death action is over.
    if (isActionOver())
        dismissAuraHolder(*this, BuffId::Phantom);
}

} // namespace game
