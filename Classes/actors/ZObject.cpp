/*
 * Carries an actor from set-up through its ticks to clean-up, with virtual methods as the places
 * where a class steps in. Identity, place, state and flags share the one baseInfo array, and its
 * Active flag decides whether the actor joins the world's lists for the tick. action then runs
 * scripts, frames, skills, hits and buffs in a fixed order. The battle methods at the end keep an
 * arena's member list and its counts, which change separately.
 */
#include "actors/ZObject.h"

#include "actors/HitReactions.h"
#include "actors/SpawnRecords.h"
#include "actors/hero/ZHero.h"
#include "core/graphics/ZAnimation.h"
#include "core/script/GameScript.h"
#include "core/script/ScriptSystem.h"
#include "core/world/ZGame.h"

namespace game {
namespace {

constexpr int kHeroMoveSpeed = 12;

// How far outside the screen an actor is still drawn, in points.
constexpr int kPaintMargin = 100;
// Indexed by class id counted from ThreeFormBoss, so the entries must follow the order of the ids
// up to Paladin.
constexpr std::array kBossPaintMargins{200, 100, 100, 130, 200, 100, 200};
constexpr int kVerticalPaintMargin = 80;

} // namespace

ZObject* ZObject::create()
{
    return makeParked<ZObject>();
}

ZObject::ZObject() = default;
// Defaulted here because the header only declares ObjWarning, and a unique_ptr needs the whole
// type to destroy it.
ZObject::~ZObject() = default;

void ZObject::initBaseInfo(std::span<const int> info)
{
    // Through a copy, because `info` may be this actor's own.
    BaseInfoArray values{};
    // Input that is too short leaves zeros at the end, and input that is too long is cut off.
    std::ranges::copy(info.first(std::min(info.size(), values.size())), values.begin());
    baseInfo = values;
    setFacing(hasFlag(ActorFlag::StartsFacingLeft) ? Direction::Left : Direction::Right);
    // Overwrites whatever the input held for BornState with the state it starts in.
    baseInfo[BaseInfo::BornState] = baseInfo[BaseInfo::State];
    if (isWithin(classId(), ClassId::Hero, ClassId::MirrorHero1))
        baseProperties[Attribute::MoveSpeed] = kHeroMoveSpeed;
}

void ZObject::initProperty(const std::vector<int>& values)
{
    // Stored before the hooks run, since property() reads from this vector.
    properties = values;
    initDefaultProperty();
    initPropertyWithMode();
    initBornProperty();
    initMatrix();
}

void ZObject::checkAppearanceStyle()
{
    if (hasFlag(ActorFlag::WakeAtOnce))
        setActived();
}

void ZObject::initDefaultState()
{
    setState(ActorState::Stand);
}

void ZObject::initState()
{
    setState(ActorState::Stand);
}

void ZObject::setDeadState()
{
    setState(ActorState::Die);
}

void ZObject::setActived()
{
    setFlag(ActorFlag::Active);
    setFlag(ActorFlag::Visible);
}

void ZObject::activateMyself()
{
    setActived();
}

void ZObject::unactivateMyself()
{
    using enum ActorFlag;
    postSummonList();
    releaseBuffNames();
    for (ActorFlag flag : {Active, Visible, WakeAtOnce, WakeOnScreen, Finished})
        clearFlag(flag);
    // With this flag isAlive is false even while HP is left.
    setFlag(Removed);
}

void ZObject::Clean()
{
    YQBatchNode::Clean();
    unactivateMyself();
    cleanSummonParent();

    exitFurySystem();
    removeAllZEffect();
    removeAllBuffInfo();
    cleanAllGEffect();
    removeAllAuxiliarySkill();

    carriedBuffs.clear();
    skillBuffs.clear();
    specialBuffs.clear();
    activeSkills.clear();
    passiveSkills.clear();
    auras.own.clear();
    auras.temporary.clear();
    buffParticles.clear();
    effectParticles.clear();
    auxiliaryParticles.clear();
    intervals.clear();
    goodsTable.clear();
    ownedGoods.clear();
    missionTable.clear();
    currentMissions.clear();
    militaryTitles.clear();
    battle.members.clear();

    warning.reset();
    launch.reset();
    // These are counted references to other actors; two actors that kept pointing at each other
    // would never be freed.
    relative.reset();
    spellcaster.reset();
    currentSkill.reset();
}

void ZObject::action()
{
    if (world().curState == GameState::Run)
        scanScript();

    // Cleared before hurtEnemys runs below; clearing them after it would wipe the hits of this
    // same tick.
    hitLanded = false;
    damageDealt = 0;
    ++frameCounter;
    warningSoundId = 0;

    checkAvailableAttackStyle();
    checkFrameWithParticle();
    checkCollisionBox();
    // In the menu an actor only gets the frame, particle and collision checks above; skills, hits
    // and buffs are left out.
    if (world().curState == GameState::UI)
        return;

    logicCompetitionHPMP();
    logicFurySystem();
    logicSkill();
    logicZEffect();
    logicDoubleEXP();
    logicSummonInterval();
    updateAllAuraMatrix();
    updateObject();
    checkUNAttackFrame();
    hurtEnemys();
    logicBuffSystem();
    dokeyFrame();
    logicGEffect();
}

void ZObject::scanScript()
{
    ScriptSystem::sharedScriptSystem().doScript(*this);
}

void ZObject::draw(DrawList& list, const Transform& toScreen)
{
    if (!animation)
        return;
    // Art that faces right is mirrored for an actor facing left, and the other way round; any
    // other direction leaves it as it is.
    const bool mirrored = facing() == (artFacesRight ? Direction::Left : Direction::Right);
    animation->paint({*this, list, toScreen}, worldX(), world().screenY(worldY()), frameState.action, poses, mirrored);
}

void ZObject::checkInScreenPaintArea()
{
    const bool large = isWithin(classId(), ClassId::ThreeFormBoss, ClassId::Paladin);
    const int margin = large ? kBossPaintMargins[toInt(classId()) - toInt(ClassId::ThreeFormBoss)] : kPaintMargin;
    const Box view{world().cameraX - margin, world().cameraY - kVerticalPaintMargin, kScreenWidth + 2 * margin,
                   kScreenHeight + 2 * kVerticalPaintMargin};
    // Tests the ground's y, so a launched actor does not vanish when its flight takes it above the
    // view. With a margin of 100 and the camera at 500, the view begins at x 400.
    setVisible(view.contains(worldX(), groundY()));
}

void ZObject::joinListsIfActive()
{
    if (!hasFlag(ActorFlag::Active))
        return;
    world().add2ActorShell(this);
    world().add2DrawList(this);
    checkInScreenPaintArea();
}

int ZObject::getBaseInfo(BaseInfo index) const
{
    // An Attackfly built while the actor is in the air takes its ground height from here, and so
    // gets the ground and not the actor's drawn height.
    return index == BaseInfo::Y && launch ? launch->groundY() : baseInfo[index];
}

int ZObject::property(std::size_t index, int fallback) const
{
    return index < properties.size() ? properties[index] : fallback;
}

bool ZObject::isEnemy() const
{
    return isOneOf(kind, ActorKind::Monster, ActorKind::Boss, ActorKind::Stone);
}

bool ZObject::isHero() const
{
    return classId() == ClassId::Hero && row() == world().heroID;
}

bool ZObject::isAlive() const
{
    return getHP() > 0 && !hasFlag(ActorFlag::Removed);
}

bool ZObject::isUsingTrailerStep() const
{
    return world().curState == GameState::TrailerRun && checkBoolConditions(kConditionFollowsTrack);
}

bool ZObject::canBeAttack() const
{
    return !status.grabbed && !status.dazed && !status.frozen && !status.asleep;
}

bool ZObject::canBeSkill() const
{
    return ZObject::canBeAttack();
}

bool ZObject::canBeMove() const
{
    // The qualified call skips overrides: a class that changes canBeAttack does not change this
    // answer.
    return ZObject::canBeAttack() && !status.bound;
}

void ZObject::setBoolConditions(int bit)
{
    // The bitset does not check its index, so the bit must be from 0 to 15.
    conditions[bit] = true;
}

void ZObject::clearBoolConditions(int bit)
{
    conditions[bit] = false;
}

bool ZObject::checkBoolConditions(int bit) const
{
    return conditions[bit];
}

void ZObject::setRelativer(ZObject* other)
{
    relative = other;
}

void ZObject::setXYRelativeOBJ(ZObject& other)
{
    setRelativer(&other);
    setWorldX(other.worldX());
    // Uses the ground's y, so a launched actor still gives a place on the ground.
    setWorldY(other.groundY());
    other.occupied = true;
}

void ZObject::add2BattleList(ZObject* member)
{
    battle.members.emplace_back(member);
}

void ZObject::removeFromBattleList(ZObject* member)
{
    // Adding does not look for duplicates, but this takes out every entry of the member.
    std::erase(battle.members, member);
}

void ZObject::cleanAllBattleList()
{
    // A dying member leaves the list.
    for (ZObject* member : std::vector(battle.members)) {
        if (!member->hasFlag(ActorFlag::Removed))
            member->changeHP(-member->getMAXHP());
    }
}

void ZObject::dealBattle(bool keyMember, BattleChange change)
{
    // Adding to or erasing from the member list leaves these counts alone, so each change has to
    // be reported here as well. A key member that leaves takes 1 from both.
    const int delta = change == BattleChange::Joined ? 1 : -1;
    battle.alive += delta;
    if (keyMember)
        battle.keyMembersAlive += delta;
}

} // namespace game
