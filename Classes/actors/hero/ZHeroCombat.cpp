/*
 * Turns attack input into hits on enemies, decides when the hero can be hurt or enraged, and
 * starts the low-health lessons. doAttack begins a combo, checkAttackStyle files a request for the
 * kind of attack that fits the state, and hurtEnemys strikes on attack frames. A landed hit sets
 * attackerFreezeTicks, which hurtEnemys tests before it strikes again. The lessons take their
 * phase from a script variable and keep their given marks in progress.
 */
#include "actors/hero/ZHero.h"

#include "actors/AttributeSets.h"
#include "actors/buffs/BuffBase.h"
#include "actors/hero/HeroStates.h"
#include "core/ids/GuideScenario.h"
#include "core/input/KeyCondition.h"
#include "core/items/GoodsBase.h"
#include "core/world/ZGame.h"

namespace game {
namespace {

using enum ActorState;
using namespace hero_state;

constexpr int kWideHitDepth = 79;
constexpr int kSureChance = 100;

constexpr int kLowHealthPercent = 30;
constexpr int kPotionDripTicks = 80;
// `ScriptVar::LowHealthLesson`, and the guide scenarios that it leads to.
constexpr int kFirstBossPhase = 1;
constexpr int kSecondBossPhase = 2;

int healthPercent(const ZObject& actor)
{
    // A maximum of zero gives 0 instead of a division by it, and checkHPTeaching then stops at its
    // test for less than 1.
    return actor.getMAXHP() > 0 ? scaled(actor.getHP(), 100, actor.getMAXHP()) : 0;
}

/// Starts a lesson unless it has been given; true when it started.
bool teachOnce(bool& given, int scenario)
{
    // Outside GameState::Run the mark stays unset, so a later call can still start the lesson.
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
    startAttack();
}

void ZHero::doAttack()
{
    // takeSkillPress runs first, so a skill press is taken even while the current action is
    // unfinished.
    if (takeSkillPress() || !isActionOver())
        return;
    initAttackCombo();
    setState(Stand);
    world().keyCondition->hitKeyConditionsEnd(GuideStep::Attack);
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
    const bool forgiving = game.tutorialMode && game.curSceneID == kWideHitTutorialLevel;
    bool landed = false;
    for (ZObject* actor : ZGame::Objects(game.actorList)) {
        // The |= still calls strike after an earlier hit, so one swing can reach several enemies,
        // while the sound and freeze below come once per frame.
        if (actor->isEnemy())
            landed |= strike(*actor, frame, forgiving ? kWideHitDepth : kHitDepth, true);
    }

    if (landed) {
        hitLanded = true;
        attackerFreezeTicks = frame.attackerFreezeTicks;
        keyFramePlayEffect(frame.soundId);
        // Storing kScriptVarDone closes this branch, so the buff is given for one landed hit until
        // the variable is set to 1 again.
        if (game.scriptVar(ScriptVar::FirstHitBuff) == 1) {
            m_firstHitBuff->addExtraProbability(kSureChance)->affectObject(*this);
            game.setScriptVar(ScriptVar::FirstHitBuff, kScriptVarDone);
        }
    }
    // This check and the forward step below also run when nothing was hit.
    if (attackStyle == AttackStyle::Normal)
        checkAuxiliarySkill();
    keyFrameCauseMove(frame.forwardStep);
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
    return !down && !isLightHurt(state()) && (world().heroID != kHero0Row || state() != kH1Skill9);
}

bool ZHero::needFace2Attack() const
{
    return !isInvincible();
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
        // Returning after a start keeps a second lesson from replacing the first in the same call.
        // Once the potion lesson has been given, the buff check below is reached, and that one
        // does not need low health.
        if (low && teachOnce(progress.bBossAddHPTeachingAcomplished, guide_scenario::kHealthPotion))
            return;
        if (checkExsitBuffInTables(BuffTable::VictimOnHit))
            teachOnce(progress.bBossAddABTeachingAcomplished, guide_scenario::kGirlyStone);
    } else if (phase == kSecondBossPhase && low) {
        teachOnce(progress.bBossAddDITeachingAcomplished, guide_scenario::kHolyPotion);
    }
}

void ZHero::updateHPMPInTeaching()
{
    // The counter moves only in tutorial mode. With 80 ticks per drip, calls 80, 160 and so on use
    // the front quick goods.
    if (world().tutorialMode && ++m_potionDripTicks % kPotionDripTicks == 0 && quickGoods.front())
        AutoUseGoods(*quickGoods.front());
}

} // namespace game
