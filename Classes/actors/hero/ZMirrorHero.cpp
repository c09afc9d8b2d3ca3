/*
 * Builds the arena rival from the opponent's snapshot and runs its state machine, one pass for
 * each action() call. initProperty loads level, skills, equipment, goods and skill rows, and
 * initDefaultState then puts it on its feet. On each tick action() turns it to the player,
 * advances the interval timers and lets runState dispatch on the state. Both rivals share this
 * code and differ only through their Twin, whose states use the hero's numbering, so rivalState
 * and heroStep translate at each border. The choice of moves lies in ZMirrorHeroMind.cpp, reached
 * through doStand, doWalk, updateIntervals and checkNextLinkSkill.
 */
#include "actors/hero/ZMirrorHero.h"

#include "actors/hero/HeroStates.h"
#include "actors/hero/ZHero.h"
#include "core/items/GoodsBase.h"
#include "core/items/GoodsSystem.h"
#include "core/items/Skill.h"
#include "core/items/Weapon.h"
#include "core/items/WeaponSystem.h"
#include "core/tables/TableReader.h"
#include "core/world/ZGame.h"
#include "online/OnlineState.h"

namespace game {
namespace {

using enum ActorState;
using namespace hero_state;
using Twin = ZMirrorHero::Twin;

// The level file's property vector.
constexpr int kRoleProperty = 0;
constexpr int kAuraProperty = 1;

constexpr int kRivalRank = 4;
// In the arena a normal attack staggers the player only from this hit id up.
constexpr int kFirstHeavyHitId = 4;

// A rival goes through the same steps as its hero, but numbers them from here.
constexpr ActorState kFirstStep{26};

// Its skills 6 and 7 are the other way round than the player's.
constexpr std::array kRival1Skills{kH0Skill0,       kH0Skill1_Start, kH0Skill2_Start, kH0Skill5_Start,
                                   kH0Skill8,       kH0Skill4_Start, kH0Skill6,       kH0Skill7,
                                   kH0Skill9_Start, kH0Skill10_Start};
// This list and the ones below hold the hero's states, so a rival's state must go through heroStep
// before it is looked up here.
constexpr std::array kRival0Untouchable{kH1Skill3_Start, kH1Skill3_1, kH1Skill3_2};
constexpr std::array kRival1Untouchable{kH0Skill1_Start, kH0Skill1_Sprint, kH0Skill2_Start,
                                        kH0Skill2_1,     kH0Skill2_2,      kH0Skill2_3};
constexpr std::array kRival0Furyless{kH1Skill9};

constexpr Twin kTwin0{.heroId = kHero0Row,
                      .skillStates = kHero0Skills,
                      .firstHeroStep = kH1Skill0_Start,
                      .lastHeroStep = kH1Skill11_3,
                      .untouchableSteps = kRival0Untouchable,
                      .furylessSteps = kRival0Furyless,
                      .usesAuxiliarySkills = false};
constexpr Twin kTwin1{.heroId = kHero1Row,
                      .skillStates = kRival1Skills,
                      .firstHeroStep = kH0Skill0,
                      .lastHeroStep = kH0Skill11_2,
                      .untouchableSteps = kRival1Untouchable,
                      .furylessSteps = {},
                      .usesAuxiliarySkills = true};

ActorState rivalState(const Twin& twin, ActorState heroStep)
{
    // The hero's first step becomes 26 and the step two places later becomes 28. This works only
    // while both numberings keep the steps in the same order and without gaps.
    return kFirstStep + (toInt(heroStep) - toInt(twin.firstHeroStep));
}

ActorState heroStep(const Twin& twin, ActorState rivalState)
{
    // There is no range check: state 20 gives a step six places before firstHeroStep. That lets
    // canBeHurt and canBeFury pass in any state, since such a step lies outside the span of skill
    // steps.
    return twin.firstHeroStep + (toInt(rivalState) - toInt(kFirstStep));
}

bool isAmong(ActorState state, std::span<const ActorState> states)
{
    return std::ranges::count(states, state) > 0;
}

} // namespace

ZMirrorHero0::ZMirrorHero0() : ZMirrorHero(kTwin0) {}
ZMirrorHero1::ZMirrorHero1() : ZMirrorHero(kTwin1) {}

ZMirrorHero::ZMirrorHero(const Twin& twin) : m_twin(twin)
{
    kind = ActorKind::Boss;
}

// ---- Set-up

void ZMirrorHero::initDefaultProperty()
{
    roleRow = property(kRoleProperty, -1);
    auras.group = property(kAuraProperty, -1);
    rank = kRivalRank;
}

// The opponent must be set before this runs, as it is dereferenced at once. parseData has to come
// before the first read of the snapshot. The level is clamped because it is another player's data:
// 0 becomes 1.
void ZMirrorHero::initProperty(const std::vector<int>& values)
{
    ZObject::initProperty(values);
    NetObject& snapshot = *world().online->opponent;
    snapshot.parseData();
    levelUP(std::clamp(snapshot.level, 1, kMaxLevel));
    loadDefaultSkill(snapshot);
    loadDefaultEquip(snapshot);
    loadDefaultGoods();
    loadSkillExtralList();
}

void ZMirrorHero::loadDefaultSkill(const PlayerSnapshot& snapshot)
{
    activeSkills = snapshot.activeSkills;
    passiveSkills = snapshot.passiveSkills;
    // Skills with a cooldown start the fight cooling, so the rival cannot open with them.
    for (Skill* skill : activeSkills) {
        if (skill->coolDownTicks > 0)
            startCooling(*skill);
    }
}

void ZMirrorHero::loadDefaultEquip(const PlayerSnapshot& snapshot)
{
    blessing.bHasStrengthAttribute = snapshot.bHasStrengthAttribute;
    // An empty slot is null and is skipped. Passing true also puts the piece into the bag, which
    // must be filled before initDefaultState calls wearWholeBag.
    for (Weapon* piece : snapshot.equipped) {
        if (piece)
            acquireAEquipMent(piece, true);
    }
}

void ZMirrorHero::loadDefaultGoods()
{
    // An id without goods adds no row, so a row number equals its id only while no lower id was
    // skipped. The mind takes its potion by row, not by id.
    for (int id = 0; id < kGoodsClassCount; ++id) {
        if (GoodsBase* goods = GoodsSystem::sharedGoodsSystem().createAGoods(id)) {
            goods->setCount(1);
            goodsTable.emplace_back(goods);
        }
    }
    ownedGoods = goodsTable;
}

void ZMirrorHero::loadSkillExtralList()
{
    // Cleared first, so that a second initProperty does not append rows behind the old ones, which
    // skillRow would go on reading.
    m_skillRows.clear();
    // A failed read is tolerated: without rows usableSkill returns null for each index, and the
    // rival is left with its normal attacks.
    std::ignore = readTable("data/Auto_Skills.bin", [this](RowReader& row) {
        // The file names the second hero's skills by their rows.
        SkillExtralAttribe& entry = m_skillRows.emplace_back();
        // The reads follow the order of the columns, so they cannot be rearranged.
        entry.intervalTicks = row.number();
        entry.pinSkills[kHero0Row] = row.raw();
        // The first kSkillKeyCount rows belong to the first hero and the later ones to the second.
        // In a later row, a raw value of kSkillKeyCount + 2 becomes index 2.
        entry.linkSkill = row.raw() - (row.index() < kSkillKeyCount ? 0 : kSkillKeyCount);
        entry.minRange = row.number();
        entry.maxRange = row.number();
        // The second hero's pin is shifted in each row, whichever hero the row belongs to.
        entry.pinSkills[kHero1Row] = row.raw() - kSkillKeyCount;
    });
}

void ZMirrorHero::initDefaultState()
{
    wearWholeBag();
    setState(Stand);
}

void ZMirrorHero::checkAppearanceStyle()
{
    setActived();
    joinListsIfActive();
}

// ---- Belongings

void ZMirrorHero::updateAllAttribute()
{
    // ExperienceNeeded is carried over the reset, which would otherwise lose it. The equipment's
    // share is added before the base class runs, so that it works on the raised values.
    const int experience = baseProperties[Attribute::ExperienceNeeded];
    resetBaseProperties();
    baseProperties[Attribute::ExperienceNeeded] = experience;
    raiseAttacksAndDefences(addtionEquipMent());
    ZObject::updateAllAttribute();
}

void ZMirrorHero::acquireAEquipMent(Weapon* weapon, bool full)
{
    // The inventory lists each piece, the bag only those acquired with full set.
    inventory.emplace_back(weapon);
    if (full)
        addAEquipMent(weapon);
}

void ZMirrorHero::addAEquipMent(Weapon* weapon)
{
    bag.emplace_back(weapon);
}

void ZMirrorHero::removeAEquipment(Weapon* weapon)
{
    // The weapon is parked before the lists drop it, because removeWeapon and other callers still
    // hold the plain pointer.
    platform::parkUntilFrameEnd(weapon);
    std::erase(bag, weapon);
    std::erase(inventory, weapon);
}

void ZMirrorHero::removeWeapon(int id)
{
    // The search runs from the back, so of two weapons with the same id the one acquired last
    // goes. An unknown id changes nothing.
    const auto found = std::ranges::find(inventory.rbegin(), inventory.rend(), id, &Weapon::id);
    if (found == inventory.rend())
        return;
    Weapon* weapon = *found;
    // A worn weapon is taken off before it is removed, or its slot would keep pointing at it. A
    // spare in the bag leaves the attributes as they are.
    if (const int slot = weapon->getWeaponType(); isSlot(slot) && worn[slot] == weapon) {
        unfixAEquipMent(slot);
        refreshAttributes();
    }
    removeAEquipment(weapon);
}

Weapon* ZMirrorHero::createAWeapon(int id)
{
    Weapon* weapon = WeaponSystem::sharedWeaponSystem().createAWeapon(id);
    // A failed creation stores nothing and returns null to the caller.
    if (weapon)
        acquireAEquipMent(weapon, true);
    return weapon;
}

bool ZMirrorHero::AutoUseGoods(GoodsBase& goods)
{
    if (goods.cooling)
        return false;
    goods.affactObject(this);
    setGoodsCoolDown(goods);
    updateSpecialBuff();
    return true;
}

// ---- States

void ZMirrorHero::action()
{
    ZObject::action();
    if (needFace2Attack())
        setFace2Hero();
    // The intervals count in every state, while the delays advance only when doStand runs.
    updateIntervals();
    updateGoodsHPMP();
    updateAttackCombo();
    runState();
}

void ZMirrorHero::runState()
{
    // The skill steps are tested as a range first, because the switch below has no cases for them.
    if (isInSkill())
        return doSkillStep();
    if (isAttacking())
        return doAttack();
    if (isLightHurt(state()) || state() == kStandUp)
        return whenOver(Stand);

    switch (toInt(state())) {
    case toInt(Stand):
        return doStand();
    case toInt(AutoMove):
        return doAutoMove();
    case toInt(Action):
        return doAction();
    case toInt(Walk):
        return doWalk();
    // Death and falls are chains: Die leads to kLie and then doLie, Landing leads to kStandUp and
    // then Stand. FallDown has no case here, so its end comes from elsewhere.
    case toInt(UpToDown):
        return whenOver(FallDown);
    case toInt(Landing):
        return whenOver(kStandUp);
    case toInt(Die):
        return whenOver(kLie);
    case toInt(kLie):
        return doLie();
    default:
        // A launch or a push-back drives the rest.
        return;
    }
}

bool ZMirrorHero::isInSkill() const
{
    return isWithin(state(), kFirstStep, rivalState(m_twin, m_twin.lastHeroStep));
}

bool ZMirrorHero::isAttacking() const
{
    return isOneOf(state(), Attack, Attack1, Attack2, Attack3);
}

void ZMirrorHero::prepareAttack()
{
    setFace2Hero();
    startAttack();
}

void ZMirrorHero::doAttack()
{
    if (!isActionOver())
        return;
    initAttackCombo();
    setState(Stand);
}

// The index must have passed usableSkill, as both arrays are read without a check.
void ZMirrorHero::prepareSkill(int index)
{
    setFace2Hero();
    setState(rivalState(m_twin, m_twin.skillStates[index]));
    beginSkill(*activeSkills[index]);
}

void ZMirrorHero::doSkillStep()
{
    if (!isActionOver())
        return;
    // The step table is keyed by the hero's states, and its result is dereferenced, so each step
    // in the Twin's span needs an entry. While a step continues, the next state number is the next
    // step.
    if (findSkillStep(heroStep(m_twin, state()))->continues)
        return setState(state() + 1);
    // A link is only planned here. Its delay runs out in doStand, once the rival is back in Stand.
    checkNextLinkSkill(m_chosenSkill);
    setState(Stand);
}

void ZMirrorHero::cleanSkill()
{
    // Going from one step of a skill to the next must not drop the skill or its buff, so nothing
    // is cleaned until the state has left the steps.
    if (isInSkill())
        return;
    removeSkillWithBuff(currentSkill);
    currentSkill.reset();
}

void ZMirrorHero::setDeadState()
{
    // A rival that dies while landing is already on the ground, so it skips the Die animation.
    setState(state() == Landing ? kLie : Die);
}

void ZMirrorHero::doLie()
{
    // The player wins when the lying animation is over, not at the moment of death.
    if (!isActionOver())
        return;
    setFlag(ActorFlag::Removed);
    world().hero->endArenaFight(ArenaResult::Won);
}

// ---- Blows

void ZMirrorHero::checkAttackStyle()
{
    attackStyleRequest = isAttacking() ? AttackStyle::Normal : isInSkill() ? AttackStyle::Skill : AttackStyle::None;
}

void ZMirrorHero::hurtEnemys()
{
    // A landed hit sets the freeze below. Until that is back at 0, the held attack frame neither
    // strikes again nor pushes the rival forward.
    if (!isAttackFrame() || attackerFreezeTicks != 0)
        return;
    const HitFrame frame = hitFrame();
    // In the arena a normal attack with hit id 3 does not stagger and one with id 4 does, while a
    // skill staggers with any id. In other fight modes each hit staggers.
    const bool staggers = world().fightMode != FightMode::Arena || attackStyle == AttackStyle::Skill ||
                          (attackStyle == AttackStyle::Normal && frame.hitId >= kFirstHeavyHitId);
    if (strike(*world().hero, frame, kHitDepth, staggers)) {
        hitLanded = true;
        attackerFreezeTicks = frame.attackerFreezeTicks;
    }
    // This and the forward step do not depend on the blow having landed.
    if (m_twin.usesAuxiliarySkills && attackStyle == AttackStyle::Normal)
        checkAuxiliarySkill();
    keyFrameCauseMove(frame.forwardStep);
}

bool ZMirrorHero::canBeMove() const
{
    return ZObject::canBeMove() && !pushBack;
}

bool ZMirrorHero::canBeHurt() const
{
    // Falling and landing are not listed, so the rival can still be hit in the air.
    return !isOneOf(state(), Die, kLie, kStandUp) && !isAmong(heroStep(m_twin, state()), m_twin.untouchableSteps);
}

bool ZMirrorHero::canBeFury() const
{
    const bool down = isWithin(state(), Down, Landing) || isOneOf(state(), Die, Hurt4, kLie, kStandUp);
    return !down && !isLightHurt(state()) && !isAmong(heroStep(m_twin, state()), m_twin.furylessSteps);
}

bool ZMirrorHero::needFace2Attack() const
{
    // The range begins after kHurt5, so in kHurt5 itself the rival still turns to the player.
    // Attacks and skills keep the direction they started with.
    return state() != Die && !isWithin(state(), kHurt5 + 1, kLie) && !isAttacking() && !isInSkill();
}

} // namespace game
