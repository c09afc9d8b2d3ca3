/*
 * Runs a boss that limits its helpers, supports its own side, runs off after three of its attacks
 * and has a skill that kills everybody. A run is planned when the attack's action ends, waits out
 * a random delay, and then takes over the Walk state until its ticks are used up. Its speed and
 * ticks are drawn beforehand and shared by the methods that start and carry out the run. Spells
 * take effect at set ticks of their states.
 */
#include "actors/bosses/ZBossPrincess68.h"

#include "actors/buffs/BuffBase.h"
#include "actors/buffs/BuffSystem.h"
#include "actors/hero/ZHero.h"
#include "core/world/ZGame.h"

#include <algorithm>

namespace game {
namespace {

using enum StepForm;

// clang-format off
constexpr StepForm kForms[] = {
    Loop, Loop,                   // 14: a spell and a summons
    End, End,                     // 16: the bolts and the twirl
    Loop, Loop, Loop,             // 18: three moods
    Loop, Loop, Loop, Loop, Loop, // 21: five grades of temper
    End, End,                     // 26: the falling star and the eternal night
};
// clang-format on

constexpr BossRules kRules{
    .aiFile = "AI/Boss_GongZhu.bin",
    .skills = {122, 134},
    .skillStates = {14, 27},
    .forms = kForms,
    .slots = {.level = 5,
              .role = 6,
              .phase = 7,
              .matrixGroup = 8,
              .summonsDie = 10,
              .drops = 11,
              .attackPercent = 15,
              .rank = 16,
              .effectsAfterDeath = 17,
              .maxHPPercent = 18,
              .rage = 19},
    .hpEntries = BossRules::HPEntries::Never,
};
constexpr int kMostEscapeDelaySlot = 3;

enum State { kSpell = 14, kBolts = 16, kTwirl = 17, kFallingStar = 26, kEternalNight = 27 };

constexpr int kInspireSkill = 125;
constexpr int kCureSkill = 126;
constexpr int kCurseSkill = 127;
constexpr int kKillAllSkill = 134;
constexpr int kSealTick = 2;
constexpr int kSpellTick = 4;
constexpr int kSealExtraTicks = 400;

constexpr int kEscapeTicks = 30;
constexpr int kEscapeSpeed = 10;
constexpr int kScreenEdgeWidth = 100;

constexpr std::pair<ClassId, int> kSummonCaps[] = {{ClassId::Enemy30, 3}, {ClassId::Enemy31, 3}, {ClassId::Minion, 2},
                                                   {ClassId::Clone, 2},   {ClassId::Stone90, 2}, {ClassId::Stone94, 2},
                                                   {ClassId::Wolf61, 1}};

/// Away from a near edge of the screen.
int drawEscapeVx(int screenX)
{
    // Within 100 points of the left edge the speed is positive, near the right edge negative. In
    // between it may be 0, which makes the run purely vertical.
    if (screenX <= kScreenEdgeWidth)
        return ZTools::getRandomValue(1, kEscapeSpeed);
    if (screenX < kScreenWidth - kScreenEdgeWidth)
        return ZTools::getRandomValue(-kEscapeSpeed, kEscapeSpeed);
    return -ZTools::getRandomValue(1, kEscapeSpeed);
}

} // namespace

ZBossPrincess68::ZBossPrincess68() : ZBoss(kRules) {}

void ZBossPrincess68::loadSkill()
{
    ZBoss::loadSkill();
    randomDebuffs = produceRandomDebuffs(kCurseSkill);
    // One seal is made here and put on each victim later, with 400 ticks on top of its usual time.
    sealBuff = BuffSystem::produceBuff(BuffId::HolyConstrait, 1)->addExtraAffectTime(kSealExtraTicks);
    sealBuff->ignoresImmunity = true;
}

bool ZBossPrincess68::needFace2Attack() const
{
    return state() != ActorState::Walk && !isIn(kSpell, kEternalNight);
}

bool ZBossPrincess68::checkSummonList(ClassId summoned)
{
    const auto* const cap = std::ranges::find(kSummonCaps, summoned, &std::pair<ClassId, int>::first);
    // True means that the class is full: with three Enemy30 in summons, another is one too many. A
    // class without an entry has no cap here.
    return cap != std::end(kSummonCaps) && std::ranges::count(summons, summoned, &ZObject::classId) >= cap->second;
}

void ZBossPrincess68::doState()
{
    // Comes before the state is played, so that a run which is due starts in this tick.
    updateEscape();
    ZBoss::doState();
}

void ZBossPrincess68::doStand()
{
    // While a run is pending the base's stand does not go on, so it cannot call for a new action
    // before she has left.
    if (!escaping)
        ZBoss::doStand();
}

void ZBossPrincess68::doOwnState()
{
    dealSpecialSkillEffect();
    if ((isIn(kBolts, kTwirl) || isIn(kFallingStar)) && isActionOver())
        prepareEscape();
    ZBoss::doOwnState();
}

void ZBossPrincess68::setDeadState()
{
    // A pending run would take her out of her death.
    escaping = false;
    ZBoss::setDeadState();
}

// ---- Running off

void ZBossPrincess68::prepareEscape()
{
    // The exchange keeps a run that is already planned: further calls do not draw a new delay or
    // direction.
    if (std::exchange(escaping, true))
        return;
    hitLanded = false;
    escapeDelay = ZTools::getRandomValue(stepFrames, property(kMostEscapeDelaySlot));
    escapeTicks = kEscapeTicks;
    escapeVx = drawEscapeVx(worldX() - world().cameraX);
    // Gives about the same speed in any direction: a horizontal 6 leaves a vertical 8, and 0
    // leaves 10. escapeVx never exceeds kEscapeSpeed, so the root is never taken of a negative
    // number.
    escapeVy = static_cast<int>(std::sqrt(kEscapeSpeed * kEscapeSpeed - escapeVx * escapeVx));
    // An even chance of going up or down.
    if (ZTools::getRandomValue(0, ZTools::kPercent) >= ZTools::kPercent / 2)
        escapeVy = -escapeVy;
}

void ZBossPrincess68::updateEscape()
{
    if (!escaping || !countDown(escapeDelay))
        return;
    // Cleared before the state changes, so that the run starts once. Walk is set whatever state
    // she is in by now.
    escaping = false;
    setState(ActorState::Walk);
    if (escapeVx != 0)
        setFacing(escapeVx > 0 ? Direction::Right : Direction::Left);
}

void ZBossPrincess68::doWalk()
{
    // The result is a set of flags, so in a corner both parts of the speed turn round in the same
    // tick and she bounces back.
    const int blocked = moveAStep(Direction::None, escapeVx, escapeVy);
    if (blocked & kBlockedHorizontally) {
        escapeVx = -escapeVx;
        setFacing(escapeVx > 0 ? Direction::Right : Direction::Left);
    }
    if (blocked & kBlockedVertically)
        escapeVy = -escapeVy;
    // The run ends after its ticks, not at a place, so bounces do not lengthen it.
    if (countDown(escapeTicks))
        setState(ActorState::Stand);
}

// ---- Spells

void ZBossPrincess68::dealSpecialSkillEffect()
{
    if (isIn(kSpell)) {
        if (isCue(kInspireSkill, kSpellTick))
            inspireOwnSide();
        else if (isCue(kCureSkill, kSpellTick))
            healOwnSide();
        else if (isCue(kCurseSkill, kSpellTick))
            curseHero(randomDebuffs);
    } else if (isIn(kEternalNight)) {
        // The order of the two cues matters: the seal falls at tick 2, so the victims are already
        // held when the killing starts at tick 4.
        if (isCue(kKillAllSkill, kSealTick)) {
            sealEverybody();
        } else if (isCue(kKillAllSkill, kSpellTick)) {
            // The hero's fury and effects are ended before the killing begins.
            world().hero->exitFurySystem();
            world().hero->cleanAllGEffect();
            world().initKillAllZObject();
        }
    }
}

void ZBossPrincess68::inspireOwnSide()
{
    // Goes through a copy, because a buff may change the list during the loop.
    for (ZObject* ally : std::vector(world().drawList)) {
        if (ally->kind != ActorKind::Hero && ally->canAttachBuff())
            giveSkillBuffs(*ally, BuffTable::BossToOthers);
    }
}

void ZBossPrincess68::sealEverybody()
{
    for (ZObject* victim : std::vector(world().actorList)) {
        if (ZGame::needBeenKilledZObject(*victim))
            sealBuff->affectObject(*victim);
    }
}

} // namespace game
