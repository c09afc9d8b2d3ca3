/*
 * Runs the player's hero tick by tick. action refreshes goods, attributes and keys, lets ZObject
 * do its share, and then runState hands the current state to one handler, which turns the flags in
 * input into the next state. Skills are driven by the rows of kSkillSteps rather than by handlers
 * of their own. A death passes through setDeadState to doLie, which offers a revival or ends the
 * arena fight; checkTalkWithNPC and cleanTalkWithNPC open and close a conversation.
 */
#include "actors/hero/ZHero.h"

#include "actors/buffs/BuffBase.h"
#include "actors/buffs/BuffSystem.h"
#include "actors/hero/HeroStates.h"
#include "actors/hero/SkillGroup.h"
#include "core/input/KeyCondition.h"
#include "core/script/ScriptSystem.h"
#include "core/world/ZGame.h"
#include "forms/frmManager.h"
#include "forms/hud/frmShelter.h"
#include "online/OnlineState.h"

namespace game {
namespace {

using enum ActorState;
using namespace hero_state;

// The level file's property vector.
constexpr int kRoleProperty = 0;
constexpr int kAuraProperty = 1;
constexpr int kDebuffScaleProperty = 2;

constexpr int kReviveBuffLevel = 3;
constexpr int kFirstHitBuffLevel = 10;
constexpr int kTurnTicks = 5;

} // namespace

ZHero* ZHero::create()
{
    return makeParked<ZHero>();
}

ZHero::ZHero()
{
    kind = ActorKind::Hero;
    // The array has no initializer, so without this the keys would hold indeterminate values.
    skillKeys.fill(kNoSkill);
}

ZHero::~ZHero() = default;

void ZHero::initDefaultProperty()
{
    roleRow = property(kRoleProperty, -1);
    auras.group = property(kAuraProperty, -1);
    debuffScalePercent = property(kDebuffScaleProperty);
    m_reviveBuff = BuffSystem::produceBuff(BuffId::Distortion, kReviveBuffLevel);
    m_firstHitBuff = BuffSystem::produceBuff(BuffId::PowerIntensify, kFirstHitBuffLevel);
}

void ZHero::initDefaultState()
{
    if (world().tutorialMode)
        preassembleEquipMent();
    setState(Stand);
}

void ZHero::checkAppearanceStyle()
{
    setActived();
    world().add2ActorShell(this);
    world().add2DrawList(this);
}

void ZHero::CleanMySelf()
{
    status.grabbed = false;
    cleanAllBuff(BuffCleaning::GodsCreation);
    exitFurySystem();
    removeAllZEffect();
    removeAllBuffInfo();
    releaseBuffNames();
    cleanAllGEffect();
    removeAllAuxiliarySkill();
    talkingNpc.reset();
}

void ZHero::action()
{
    updateGoodsHPMP();
    updateStrengthenAttribute();
    updateDefaultSkillShortKey();
    ZObject::action();
    checkHPTeaching();
    clearFlag(ActorFlag::TalkRequest);
    // Runs before the state's handler, so a window with one tick left is closed by the time the
    // handler acts.
    updateAttackCombo();
    updateHPMPInTeaching();
    ++run.dupPlayingCount;
    runState();
    // Counts after the handler: a chain that it advances in this tick goes from 10 switch ticks to
    // 9 at once.
    for (SkillGroup* group : skillGroups)
        group->logic();
}

void ZHero::runState()
{
    // Skill states leave here, so the walking step and the switch below deal only with the others.
    if (const SkillStep* step = findSkillStep(state()))
        return doSkillStep(*step);
    // The step is taken before the handler decides whether the walk goes on.
    if (isOneOf(state(), Walk, kWalk1))
        moveAStep(moveDirection(), stepX, stepY);

    switch (toInt(state())) {
    case toInt(Stand):
        return doStand();
    case toInt(AutoMove):
        return doAutoMove();
    case toInt(Action):
        return doAction();
    case toInt(Walk):
        return doWalk();
    case toInt(kWalk1):
        return doWalk1();
    case toInt(kWalk2):
        return whenOver(Stand);
    case toInt(Attack):
    case toInt(Attack1):
    case toInt(Attack2):
    case toInt(Attack3):
        return doAttack();
    case toInt(Hurt):
    case toInt(Hurt1):
    case toInt(Hurt2):
    case toInt(Hurt3):
    case toInt(kHurt5):
    // Standing up ends as a light hurt does: back to Stand, with a pressed skill forgotten.
    case toInt(kStandUp):
        return doHurt();
    case toInt(UpToDown):
        return whenOver(FallDown);
    case toInt(Landing):
        return whenOver(kStandUp);
    case toInt(Die):
        return doDie();
    case toInt(kLie):
        return doLie();
    default:
        // A launch or a push-back drives the rest.
        return;
    }
}

/// A skill that was pressed while the hero was down is forgotten.
void ZHero::recoverWhenOver(ActorState next)
{
    if (isActionOver()) {
        cancelPreparedSkill();
        setState(next);
    }
}

void ZHero::doStand()
{
    changeFace();
    // A skill goes before walking and attacking. Going on after it would let the lines below
    // replace the state that the skill has entered.
    if (takeSkillPress())
        return;
    // Does not return, so an attack pressed in the same tick is still taken.
    if (checkMove() && canBeMove())
        setState(kWalk1);
    if (!takeAttackPress())
        whenOver(Stand);
}

void ZHero::doWalk()
{
    // Turns without the canBeMove test that changeFace makes. Right wins when both directions are
    // pressed.
    if (input.right || input.left)
        setFacing(input.right ? Direction::Right : Direction::Left);
    if (checkMove())
        whenOver(kWalk1);
    else
        setState(Stand);
}

void ZHero::doWalk1()
{
    changeFace();
    if (takeSkillPress() || takeAttackPress())
        return;
    if (checkMove())
        whenOver(kWalk1);
    else
        setState(Stand);
}

void ZHero::doHurt()
{
    recoverWhenOver(Stand);
}

void ZHero::doDie()
{
    recoverWhenOver(kLie);
}

void ZHero::doLie()
{
    if (!isActionOver())
        return;
    // A skill pressed while dying must not fire after a revival.
    cancelPreparedSkill();
    setFlag(ActorFlag::Removed);

    frmBase* offer = nullptr;
    switch (world().fightMode) {
    case FightMode::Normal:
        offer = showForm(FormId::Revive);
        break;
    case FightMode::Arena:
        endArenaFight(ArenaResult::Lost);
        break;
    case FightMode::Endless:
        offer = showForm(FormId::MessageBox, "复活继续战斗"_gbk);
        break;
    }
    // Normal and Endless wait for the player's answer; in the arena offer stays null because the
    // fight is already settled.
    if (offer)
        offer->addListenerCallBack(this, &ZHero::ReviveCallBack);
}

void ZHero::doSkillStep(const SkillStep& step)
{
    if (step.turns)
        changeFaceInShortSecond();
    if (step.begins)
        world().keyCondition->hitKeyConditionsBegin(*step.begins);
    if (!isActionOver())
        return;
    // step refers to the constant table, not to the hero's state, so step.ends below still belongs
    // to the step that has just finished.
    setState(step.continues ? step.state + 1 : Stand);
    if (step.ends)
        world().keyCondition->hitKeyConditionsEnd(*step.ends);
}

void ZHero::setDeadState()
{
    world().setScriptVar(ScriptVar::HeroDead, 1);
    // A hero who dies while Landing goes straight to lying and skips Die.
    setState(state() == Landing ? kLie : Die);
}

void ZHero::changeFace()
{
    if ((input.right || input.left) && canBeMove())
        setFacing(input.right ? Direction::Right : Direction::Left);
}

void ZHero::changeFaceInShortSecond()
{
    // Frame 5 still turns the hero, frame 6 no longer does.
    if (frameCounter <= kTurnTicks)
        changeFace();
}

bool ZHero::checkMove() const
{
    // A cut-scene keeps a walking hero walking.
    return input.left || input.right ||
           (isOneOf(state(), Walk, kWalk1, kWalk2) && world().curState == GameState::TrailerRun);
}

void ZHero::checkPressAttack()
{
    // Either lock at 1 drops the press; it is not kept for later.
    if (world().scriptVar(ScriptVar::InputLock) != 1 && world().scriptVar(ScriptVar::AttackLock) != 1)
        input.attack = true;
}

void ZHero::cancelPreparedSkill()
{
    input.skill = false;
}

bool ZHero::takeSkillPress()
{
    // A press that canBeSkill refuses leaves input.skill set, so a later tick can still take it.
    if (!input.skill || !canBeSkill())
        return false;
    prepareSkill(input.skillIndex);
    return true;
}

bool ZHero::takeAttackPress()
{
    if (!input.attack || !canBeAttack())
        return false;
    prepareAttack();
    return true;
}

bool ZHero::canBeMove() const
{
    return ZObject::canBeMove() && world().edgeBounceCount == 0 && !pushBack;
}

bool ZHero::inlieState() const
{
    return isOneOf(state(), kLie, kStandUp, Landing, Hurt4);
}

void ZHero::checkTalkWithNPC(ZObject* npc)
{
    // A partner already held blocks a new one, so a conversation is not replaced until
    // cleanTalkWithNPC has ended it.
    if (talkingNpc || ScriptSystem::sharedScriptSystem().isRunning() || world().curState != GameState::Run ||
        !isOneOf(state(), Stand, kWalk1))
        return;
    talkingNpc = npc;
    frmShelter::Instance->EnterTalkWithNPC();
}

void ZHero::cleanTalkWithNPC()
{
    if (!talkingNpc)
        return;
    const bool near = heroIsNear(*talkingNpc);
    // Only distance triggers this; a talk that ends for another reason, such as a change of the
    // game state, skips it.
    if (!near)
        talkingNpc->exitTalkWithFaceReverse();
    // The talk goes on only while all of these hold; the first that fails closes it below.
    if (near && isOneOf(state(), Stand, kWalk1) && world().curState == GameState::Run &&
        talkingNpc->hasFlag(ActorFlag::Active))
        return;
    frmShelter::Instance->ExitTalkWithNPC();
    talkingNpc.reset();
}

} // namespace game
