#include "actors/hero/ZHero.h"

#include "actors/AttributeSets.h"
#include "actors/buffs/BuffBase.h"
#include "actors/hero/HeroStates.h"
#include "core/input/KeyCondition.h"
#include "core/items/GoodsBase.h"
#include "core/world/ZGame.h"

namespace game {
namespace {

using enum ActorState;
using namespace hero_state;

constexpr int kComboWindowTicks = 40;
constexpr int kWideHitDepth = 79;
constexpr int kSureChance = 100;

constexpr int kLowHealthPercent = 30;
constexpr int kPotionDripTicks = 80;
// `ScriptVar::LowHealthLesson`, and the guide scenarios that it leads to.
constexpr int kFirstBossPhase = 1;
constexpr int kSecondBossPhase = 2;
constexpr int kHealthPotionScenario = 24;
constexpr int kGirlyStoneScenario = 25;
constexpr int kHolyPotionScenario = 26;

bool isLightHurt(ActorState state)
{
    return isOneOf(state, Hurt, Hurt1, Hurt2, Hurt3, kHurt5);
}

int healthPercent(const ZObject& actor)
{
    return actor.getMAXHP() > 0 ? scaled(actor.getHP(), 100, actor.getMAXHP()) : 0;
}

/// Starts a lesson unless it has been given; true when it started.
bool teachOnce(bool& given, int scenario)
{
    if (given || world().curState != GameState::Run)
        return false;
    given = true;
    world().keyCondition->initKeyConditions(scenario);
    world().setScriptVar(ScriptVar::Guide, scenario);
    return true;
}

} // namespace

void ZHero::prepareAttack()
{
    input.attack = false;
    attributes[Attribute::AttackType] = kPhysicalAttackType;
    m_attackIndex = m_comboTicks > 0 ? (m_attackIndex + 1) % static_cast<int>(attackStates.size()) : 0;
    turnToAttack(m_attackIndex);
}

void ZHero::turnToAttack(int index)
{
    if (index >= 0 && index < std::ssize(attackStates))
        setState(attackStates[index]);
}

void ZHero::doAttack()
{
    if (takeSkillPress() || !isActionOver())
        return;
    initAttackCombo();
    setState(Stand);
    world().keyCondition->hitKeyConditionsEnd(GuideStep::Attack);
}

void ZHero::initAttackCombo()
{
    m_comboTicks = kComboWindowTicks;
}

void ZHero::updateAttackCombo()
{
    if (--m_comboTicks <= 0)
        cleanAttackCombo();
}

void ZHero::cleanAttackCombo()
{
    m_comboTicks = 0;
}

void ZHero::checkAttackStyle()
{
    const int heroId = world().heroID;
    if (isOneOf(heroId, kHero0Row, kHero1Row) && isOneOf(state(), Attack, Attack1, Attack2, Attack3))
        attackStyleRequest = AttackStyle::Normal;
    else
        attackStyleRequest = isSkillOfHero(state(), heroId) ? AttackStyle::Skill : AttackStyle::None;
}

void ZHero::hurtEnemys()
{
    ZGame& game = world();
    if (game.curState == GameState::UI || !isAttackFrame() || attackerFreezeTicks != 0)
        return;
    const HitFrame frame = hitFrame();
    bool landed = false;
    for (ZObject* actor : ZGame::Objects(game.actorList)) {
        if (actor->isEnemy())
            landed |= strike(*actor, frame);
    }

    if (landed) {
        hitLanded = true;
        attackerFreezeTicks = frame.attackerFreezeTicks;
        keyFramePlayEffect(frame.soundId);
        if (game.scriptVar(ScriptVar::FirstHitBuff) == 1) {
            m_firstHitBuff->addExtraProbability(kSureChance)->affectObject(*this);
            game.setScriptVar(ScriptVar::FirstHitBuff, kScriptVarDone);
        }
    }
    if (attackStyle == AttackStyle::Normal)
        checkAuxiliarySkill();
    keyFrameCauseMove(frame.forwardStep);
}

/// True when the hit lands.
bool ZHero::strike(ZObject& enemy, const HitFrame& frame)
{
    const bool forgiving = world().tutorialMode && world().curSceneID == kWideHitTutorialLevel;
    if (!touches(enemy, frame.kind, forgiving ? kWideHitDepth : kHitDepth) || !enemy.canBeHurt() || isHitZObject(enemy))
        return false;

    calculateAttack(*this, enemy);
    enemy.addACommonEffect();
    enemy.addAHurt(frame.kind, frame.hitId, frame.victimFreezeTicks + frame.attackerFreezeTicks);
    if (enemy.needSwitchToHurt(frame.hitId) && enemy.needFace2Attack())
        enemy.setFace2Obj(*this);
    fireParticleOnHit(enemy);
    if (canAttachBuff())
        addBuff(*this, BuffTable::SelfOnHit);
    if (enemy.canAttachDebuff())
        addBuff(enemy, BuffTable::VictimOnHit);
    return true;
}

bool ZHero::canBeHurt() const
{
    const bool dashing = isOneOf(state(), kH0Skill1_Start, kH0Skill1_Sprint) ||
                         isWithin(state(), kH0Skill2_Start, kH0Skill2_3) ||
                         isWithin(state(), kH1Skill3_Start, kH1Skill3_2);
    return !invulnerable && !dashing && !isOneOf(state(), Die, kLie, kStandUp);
}

bool ZHero::canBeFury() const
{
    const bool down = isWithin(state(), Down, Landing) || isOneOf(state(), Die, Hurt4, kLie, kStandUp);
    return !down && !isLightHurt(state()) && !(world().heroID == kHero0Row && state() == kH1Skill9);
}

bool ZHero::needSwitchToHurt(int id) const
{
    if (status.frozen || isInvincible())
        return false;
    // In the arena only heavy hits interrupt.
    const bool light = id >= 0 && id < std::ssize(hurtStates) && isLightHurt(hurtStates[id]);
    return world().fightMode != FightMode::Arena || !light;
}

bool ZHero::needFace2Attack() const
{
    return !isInvincible();
}

bool ZHero::canAttachBuff() const
{
    return acceptsBuffs && !isOneOf(state(), Die, kLie);
}

bool ZHero::canAttachDebuff() const
{
    return acceptsDebuffs && !isOneOf(state(), Die, kLie) && !status.abnormalResistance && !status.disperseMatrix;
}

bool ZHero::checkNeedTipHPFlash() const
{
    const GoodsBase* potion = quickGoods.front();
    return healthPercent(*this) <= kLowHealthPercent && potion && potion->getCount() > 0;
}

void ZHero::checkHPTeaching()
{
    const int phase = world().scriptVar(ScriptVar::LowHealthLesson);
    const int percent = healthPercent(*this);
    if (world().fightMode != FightMode::Normal || percent < 1)
        return;
    const bool low = percent <= kLowHealthPercent;
    if (phase == kFirstBossPhase) {
        if (low && teachOnce(progress.bBossAddHPTeachingAcomplished, kHealthPotionScenario))
            return;
        if (checkExsitBuffInTables(BuffTable::VictimOnHit))
            teachOnce(progress.bBossAddABTeachingAcomplished, kGirlyStoneScenario);
    } else if (phase == kSecondBossPhase && low) {
        teachOnce(progress.bBossAddDITeachingAcomplished, kHolyPotionScenario);
    }
}

void ZHero::updateHPMPInTeaching()
{
    if (world().tutorialMode && ++m_potionDripTicks % kPotionDripTicks == 0 && quickGoods.front())
        AutoUseGoods(*quickGoods.front());
}

} // namespace game
