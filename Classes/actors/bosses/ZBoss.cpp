/*
 * Runs a boss from its set-up to its death, with the script giving the orders and the states
 * carrying them out. `initProperty` reads the settings, loads the script and the skills and puts
 * the boss in its standing state. On each tick the current state works first and may mark its step
 * as done, and then the script moves on. What differs between classes comes from the rules and
 * from overridden methods; the rest are tools for the classes' own states.
 */
#include "actors/bosses/ZBoss.h"

#include "actors/buffs/BuffBase.h"
#include "actors/hero/ZHero.h"
#include "core/graphics/MapDrawer.h"
#include "core/items/SkillSystem.h"
#include "core/world/ZGame.h"

#include <algorithm>

namespace game {
namespace {

constexpr int kReachSlot = 1;
constexpr int kAttackDepth = 35;

} // namespace

ZBoss::ZBoss(const BossRules& rules) : m_rules(rules)
{
    kind = ActorKind::Boss;
    acceptsDebuffs = false;
}

// ---- Set-up

void ZBoss::initProperty(const std::vector<int>& values)
{
    ZObject::initProperty(values);
    // An action from an earlier set-up is forgotten before the script is loaded.
    curAction = nullptr;
    aiManager.load(m_rules.aiFile);
    // Needs the script, as it ends by starting the run of the phase.
    initFight();
    loadSkill();
    setState(standState());
}

void ZBoss::initDefaultProperty()
{
    const auto read = [this](int slot, std::initializer_list<int*> fields) {
        if (slot == BossSlots::kUnread)
            return;
        for (int* field : fields)
            *field = property(slot++, *field);
    };
    // Only an exact 1 switches a setting on.
    const auto isOn = [this](int slot) { return slot != BossSlots::kUnread && property(slot) == 1; };

    const BossSlots& slots = m_rules.slots;
    read(slots.level, {&baseLevel});
    read(slots.role, {&roleRow});
    read(slots.phase, {&aiPhaseIndex});
    read(slots.matrixGroup, {&auras.group});
    read(slots.moveSpeed, {&baseProperties[Attribute::MoveSpeed]});
    read(slots.drops, {&drops[0].ratePercent, &drops[0].chestId, &drops[1].ratePercent, &drops[1].chestId});
    read(slots.attackPercent, {&attackPercent});
    read(slots.rank, {&rank});
    read(slots.maxHPPercent, {&maxHPPercent});
    read(slots.rage, {&rageHpPercent, &rageAttrPercent, &rageWaitPercent});
    summonsDieWithMe = isOn(slots.summonsDie);
    effectsAfterDeath = isOn(slots.effectsAfterDeath);
    adapterWithLevelMode();
}

void ZBoss::initFight()
{
    levelUP(level);
    initExcuteAI();
}

void ZBoss::loadSkill()
{
    // Both ends of the range belong to it, and an id without a skill is passed over.
    for (int id = m_rules.skills.first; id <= m_rules.skills.last; ++id) {
        if (Skill* skill = SkillSystem::sharedSkillSystem().createASkill(id)) {
            skill->setLevel(1);
            activeSkills.emplace_back(skill);
        }
    }
}

void ZBoss::updateAllAttribute()
{
    resetBaseProperties();
    ZObject::updateAllAttribute();
}

// ---- The tick

void ZBoss::checkAppearanceStyle()
{
    ZObject::checkAppearanceStyle();
    const Box view{world().cameraX, world().cameraY, kScreenWidth, kScreenHeight};
    // Only a boss flagged for it wakes by coming into view; the others wait to be activated
    // elsewhere.
    if (!hasFlag(ActorFlag::Active) && hasFlag(ActorFlag::WakeOnScreen) && area.intersects(view))
        setActived();
    joinListsIfActive();
}

void ZBoss::action()
{
    ZObject::action();
    if (needFace2Attack())
        setFace2Hero();
    if (m_rules.enrages)
        checkHPCauseATKChange();
    doState();
    if (m_rules.hpEntries != BossRules::HPEntries::Never)
        checkHPReduce();
    // After `doState`, so that a step which ends on this tick can be followed up at once.
    updateExcuteAI();
}

void ZBoss::doState()
{
    switch (state()) {
    case ActorState::Stand:
        return doStand();
    case ActorState::Move:
        return doMove();
    case ActorState::AutoMove:
        return doAutoMove();
    case ActorState::Action:
        return doAction();
    case ActorState::Walk:
        return doWalk();
    case ActorState::Die:
        return doDie();
    case ActorState::Find:
        return doFind();
    default:
        return doOwnState();
    }
}

void ZBoss::doOwnState()
{
    // `FirstOwn` itself is form 0 and the state after it form 1. A state beyond the table does
    // nothing.
    const int index = toInt(state()) - toInt(ActorState::FirstOwn);
    if (index < 0 || index >= std::ssize(m_rules.forms))
        return;
    switch (m_rules.forms[index]) {
    case StepForm::Start:
        // Or-ed in, so that a step once done stays done until the mark is cleared.
        stepDone |= isActionOver();
        break;
    case StepForm::Loop:
        stepDone |= countDown(stepFrames);
        break;
    case StepForm::End:
        if (isActionOver())
            endAction();
        break;
    case StepForm::Custom:
        break;
    }
}

void ZBoss::doStand()
{
    // While the boss speaks, its stand-by doesn't go on.
    if (speaking)
        dealSpeaking();
    else
        standBy();
}

// ---- Death

void ZBoss::setDeadState()
{
    // The summons die before the boss itself changes state.
    if (summonsDieWithMe)
        summonDeadWithMe();
    ZObject::setDeadState();
}

void ZBoss::doDie()
{
    if (isActionOver())
        dieForGood();
}

void ZBoss::dieForGood()
{
    // The chests name the boss as their spellcaster, so they are made before it leaves the fight.
    dealDropBox();
    removeAllBuffInfo();
    cleanSummonParent();
    unactivateMyself();
    // Needed although `setDead` did the same: `changeHP` lists the boss as attacked after the
    // killing blow has gone through `setDead`.
    world().cleanAttackedMonster(this);
}

// ---- For the classes' states

bool ZBoss::countDown(int& ticks)
{
    // 3 becomes 2 and gives false, 1 becomes 0 and gives true. A count of 0 or less ends at 0 and
    // gives true again.
    ticks = std::max(ticks, 1) - 1;
    return ticks == 0;
}

bool ZBoss::isUsing(int skillId) const
{
    return currentSkill && currentSkill->id == skillId;
}

bool ZBoss::checkHeroInAttackArea()
{
    const ZHero& hero = *world().hero;
    // The reach is taken as a signed 16-bit number: a stored 65535 turns into -1, which no
    // distance can meet.
    const bool inside = std::abs(hero.worldX() - worldX()) <= static_cast<std::int16_t>(property(kReachSlot)) &&
                        std::abs(hero.groundY() - groundY()) <= kAttackDepth;
    if (inside)
        setFace2Hero();
    return inside;
}

void ZBoss::headForHero(int speed)
{
    const ZHero& hero = *world().hero;
    nearToDestination(hero.worldX(), hero.groundY(), speed, speed);
}

void ZBoss::placeBesideHero(int distance)
{
    const ZHero& hero = *world().hero;
    const Bounds bounds = world().getBoundaryArray(this);
    // With a distance of 120, a hero at 500 who faces left gives 380; if the map begins at 400,
    // the boss stands at 400.
    const int x = std::max(bounds.x0, std::min(hero.worldX() + (hero.facesLeft() ? -distance : distance), bounds.x1));
    // Inside a wall it could never walk again.
    setWorldX(MapDrawer::sharedMapDrawer().isCollision(x, hero.groundY()) ? hero.worldX() : x);
    setWorldY(hero.groundY());
    // Last, because the direction depends on the new place.
    setFace2Hero();
}

ZBoss::Blow ZBoss::strikeInMelee()
{
    if (!isAttackFrame() || attackerFreezeTicks != 0)
        return Blow::None;
    const HitFrame frame = hitFrame();
    // The hero is struck only when touched, and a touch that `strikeHero` turns down counts as
    // missed.
    const bool landed = touches(*world().hero, frame.kind) && strikeHero(frame);
    // The step follows the hit test, so it doesn't help this blow to reach, and it is made after a
    // miss too.
    keyFrameCauseMove(frame.forwardStep);
    return landed ? Blow::Landed : Blow::Missed;
}

void ZBoss::giveSkillBuffs(ZObject& target, BuffTable table)
{
    // Not through `addBuff`: the attack style says "skill" only from the first tick of a skill state on.
    if (target.getHP() > 0)
        addBuffWithList(target, skillBuffs, table);
}

void ZBoss::healOwnSide()
{
    const Skill& skill = *currentSkill;
    // A copy is walked, so that changes to the draw list during the healing don't disturb the
    // loop. The current skill must be set.
    for (ZObject* ally : std::vector(world().drawList)) {
        if (!ally->isEnemy() || !ally->isAlive())
            continue;
        ally->changeHPWithDamage(skill.flatDamage, NumberStyle::Heal, true);
        // The boss sees its own number but gets no particle here.
        if (ally != this)
            ally->fireParticle(skill.particleId);
    }
}

ZObject::Buffs ZBoss::produceRandomDebuffs(int skillId) const
{
    Buffs debuffs;
    const Skill* skill = getSkillWithList(activeSkills, skillId);
    // A skill that the boss doesn't have leaves the loop unentered and the result empty.
    for (int id = 0; skill && id < kBuffIdCount; ++id) {
        if (!isInBuffTable(BuffTable::VictimOnHit, BuffId{id}))
            continue;
        if (BuffBase* debuff = skill->produceBuff(Skill::kBuffSlots, BuffId{id}))
            debuffs.emplace_back(debuff);
    }
    return debuffs;
}

void ZBoss::curseHero(const Buffs& randomDebuffs)
{
    if (randomDebuffs.empty())
        return;
    // Relies on the upper end being left out of the draw; the size itself is no valid index.
    const RefPtr<BuffBase>& drawn = randomDebuffs[ZTools::getRandomValue(0, static_cast<int>(randomDebuffs.size()))];
    // The drawn debuff joins the skill's buffs just for this handing out. Left in, it would go
    // along with later hits.
    skillBuffs.push_back(drawn);
    giveSkillBuffs(*world().hero, BuffTable::VictimOnHit);
    std::erase(skillBuffs, drawn);
}

} // namespace game
