/*
 * Works out whether a blow lands, what it takes from the victim's health and how it is shown. The
 * evasion roll is separate and comes first; calculateAttack then assumes a hit and runs one Strike
 * from start to end. The Strike carries a running damage value through base damage, critical,
 * block, element, dungeon handicap and victim buffs, with the static checks supplying the factors.
 * It also leaves a spark kind on the victim, which addACommonEffect uses up afterwards, so that
 * call must follow the calculation.
 */
#include "actors/ZObject.h"

#include "actors/AttributeSets.h"
#include "actors/buffs/BuffBase.h"
#include "actors/hero/ZHero.h"
#include "core/data/DuplicateInfos.h"
#include "core/graphics/AniManager.h"
#include "core/graphics/SingleAnimation.h"
#include "core/items/Skill.h"
#include "core/world/ZGame.h"

namespace game {
namespace {

using enum Attribute;

constexpr int kWhole = ZTools::kPerTenThousand;

// Per ten thousand.
constexpr int kMinChance = 100;
// Shared by critical hits and blocks: once rolled, both have a chance between 1 and 60 percent,
// whatever the attributes say.
constexpr int kMaxChance = 6000;
// A multiplier of 13000 is 1.3 times the damage, so a critical hit strengthens a positive hit even
// when the victim's reduction is large.
constexpr int kMinCritMultiplier = 13000;
constexpr int kMaxCritMultiplier = 30000;
// The limits, 20 and 95 percent, apply after dodge has been taken off.
constexpr int kMinHitChance = 2000;
constexpr int kMaxHitChance = 9500;

// A difference in level moves the hit rate by a tenth for each level beyond the first gap, up to the second.
constexpr int kHarmlessLevelGap = 10;
constexpr int kWidestLevelGap = 15;
constexpr float kHitRatePerLevel = 0.1f;

// What each level of a victim's buff takes off a hit, in percent.
constexpr int kAbsorptionPercent = 3;
constexpr int kHolyShieldPercent = 10;
constexpr int kDisperseMatrixPercent = 10;
// The attacker's buffs add to a hit in quarters.
constexpr int kQuarters = 4;

constexpr int kFuryForHitting = 50;
constexpr int kFuryForBeingHit = 5;

// Each element beats the one before it, and the first beats the last.
constexpr std::array kElementCycle{1, 2, 4, 5, 3};
/// Damage to the element that the attacker's beats, and to the one that beats it.
constexpr float kStrongerElement = 1.2f;
constexpr float kWeakerElement = 0.8f;
// How far a hero's damage scatters, in percent, by the victim's profession from 1 on.
constexpr std::array kScatterPercent{10, 20, 5, 30};

// A dungeon's handicap, by its level in fifties.
constexpr int kLevelsPerHandicapStep = 50;
constexpr std::array kHeroHandicapBonus{1000, 2000, 3000, 5000, 5000};
constexpr std::array kEnemyHandicapPenalty{400, 600, 800, 1500, 1500};

// The words of the number row, and where they show on the screen: the hero's own on the left.
enum class HitLabel { Miss = 0, Critical = 1, Blocked = 3, BlockedAbsolute = 4 };
struct Spot {
    int x;
    int y;
};
constexpr Spot kHeroLabelSpot{100, 170};
constexpr Spot kEnemyLabelSpot{680, 150};
constexpr int kNumberHeight = 100;
constexpr int kDigitWidth = 20;

constexpr std::array kNormalSparks{561, 558, 728};
constexpr std::array kCriticalSparks{559, 562, 730, 731};
constexpr std::array kBlockedSparks{560};

SingleAnimation* playOnce(int animationId, SingleAnimation::Mode mode, int x, int y)
{
    // The manager may have no animation to give, so callers must expect null.
    SingleAnimation* shot = AniManager::sharedAniManager().get();
    if (shot) {
        shot->init(animationId, mode, nullptr);
        shot->x = x;
        shot->y = y;
    }
    return shot;
}

void showLabel(bool show, HitLabel label, Spot spot)
{
    ZObject::displayNumberAbsolute(show, ZTools::getAni(kNumberRow, toInt(label)), spot.x, spot.y, true);
}

bool rolls(int chance)
{
    return ZTools::isHappened(0, kWhole, chance);
}

/// The hit rate after the difference in level has had its say.
int hitRateAgainst(const ZObject& attacker, const ZObject& defender)
{
    const int rate = attacker.attributes[HitRate];
    const int gap = attacker.level - defender.level;
    // Endless mode ignores levels altogether.
    if (world().fightMode == FightMode::Endless || std::abs(gap) <= kHarmlessLevelGap)
        return rate;
    // With the attacker at level 30 and the defender at 17, the gap of 13 leaves 3 levels, so a
    // rate of 8000 becomes about 10400. The other way round it falls to about 5600. From a gap of
    // 15 on, the change stays at half the rate.
    const int levels = std::min(std::abs(gap), kWidestLevelGap) - kHarmlessLevelGap;
    const float bonus = kHitRatePerLevel * static_cast<float>(gap > 0 ? levels : -levels);
    return saturated(static_cast<float>(rate) * (1 + bonus));
}

/// One hit on its way from the attacker's values to the victim's health.
class Strike {
public:
    // These flags are read once, so a buff applied later in the strike doesn't change them.
    Strike(ZObject& attacker, ZObject& victim)
        : m_attacker(attacker), m_victim(victim), m_byHero(attacker.isHero()),
          m_absolute(attacker.isSkillABSHurt() || attacker.status.absoluteDamage),
          m_shown(world().scriptVar(ScriptVar::HideDamageNumbers) == 0)
    {
    }

    void resolve()
    {
        // The victim gets this buff before the damage is computed, so its effect can already count
        // for this blow.
        m_attacker.checkBuff(m_victim, BuffId::AbsoluteHurt);
        grantFury();
        computeBaseDamage();
        rollCriticalAndBlock();
        if (m_byHero)
            add(ZObject::checkProfession(m_victim, m_damage));
        // The element factor scales the critical, block and scatter results but not the dungeon
        // handicap, which is added afterwards as a flat amount.
        m_damage = saturated(static_cast<float>(m_damage) * ZObject::checkATK2DEF(m_attacker, m_victim));
        applyDungeonHandicap();
        // An enemy's 300 less a handicap of 400 would be -100 and becomes 1, while a hero's blow
        // may drop to 0. The victim's buffs come later and can still lower the result.
        m_damage = std::max(m_damage, m_byHero ? 0 : 1);

        // An immune or invincible victim shows a 0 and skips both its own buffs and the burst.
        // Fury has already been granted by then.
        if (ZObject::checkImmune(m_attacker, m_victim) || m_victim.isInvincible()) {
            m_damage = 0;
            if (m_shown)
                ZObject::displayNumber(m_victim, 0, NumberStyle::HeroHit);
        } else {
            applyVictimBuffs();
            applyBurst();
            if (m_shown)
                show();
        }

        // Runs after both branches, so a fixed script value replaces even the zero of an immune
        // victim. The recorded damage is the same amount that is taken from health.
        ZObject::checkScriptDamage(m_damage);
        m_attacker.damageDealt = m_damage;
        m_victim.changeHP(-m_damage);
    }

private:
    // The sum may go below zero, as with a handicap; resolve() lifts it again.
    void add(int amount) { m_damage = saturated(std::int64_t{m_damage} + amount); }
    // Taking 35 percent off 200 leaves 130. A total above 100 percent stops at 0 and can't turn
    // into healing.
    void reduceByPercent(int percent) { m_damage = std::max(0, m_damage - scaled(m_damage, percent, 100)); }

    void grantFury() const
    {
        const ZGame& game = world();
        // The hero gains fury on both sides of a blow, 50 for hitting and 5 for being hit. In the
        // arena the rival gets the mirrored amount.
        game.hero->changeSP(m_byHero ? kFuryForHitting : kFuryForBeingHit);
        if (game.fightMode == FightMode::Arena && game.pkRival)
            game.pkRival->changeSP(m_byHero ? kFuryForBeingHit : kFuryForHitting);
    }

    void computeBaseDamage()
    {
        // The value before defence is kept for the minimum at the end: a pure 800 that defence
        // turns into -50 still does 100.
        int pure = 0;
        // Such a skill skips the defender's attributes, so both values start out equal.
        if (m_attacker.isSkillABSHurt()) {
            m_damage = pure = m_attacker.getSkillDamage(*m_attacker.currentSkill);
        } else {
            const ZObject::AttackValue value = ZObject::checkAttackValue(m_attacker, m_victim);
            m_damage = value.damage;
            pure = value.pure;
        }
        // Both values are scaled together, so the minimum of an eighth shrinks with the arena
        // factor too.
        ZObject::checkCompetitionFixiable(m_attacker.currentSkill, m_damage, pure);
        // This is the default; a critical hit and then a block may overwrite it.
        m_victim.sparkKind = SparkKind::Normal;

        // The buff adds a quarter of the damage per count: 400 with a count of 2 becomes 600.
        if (BuffBase* creation = ZObject::getOwnBuff(m_attacker, BuffId::GodsCreation)) {
            add(scaled(m_damage, creation->count, kQuarters));
            world().addBuffGODSCREATION(creation);
        }
        // However strong the defence, an eighth gets through.
        m_damage = std::max(m_damage, pure >> 3);
    }

    void rollCriticalAndBlock()
    {
        // A blow can be both critical and blocked. With a multiplier of 15000, 1000 becomes 1500,
        // and a block of 4000 then leaves 900. The block is handled last, so its spark wins.
        if (const int multiplier = ZObject::checkCrit(m_attacker, m_victim); multiplier > 0) {
            m_critical = true;
            m_damage = scaled(m_damage, multiplier, kWhole);
            m_victim.sparkKind = SparkKind::Critical;
        }
        if (const int reduction = ZObject::checkParry(m_attacker, m_victim); reduction > 0) {
            m_blocked = true;
            m_damage = scaled(m_damage, kWhole - reduction, kWhole);
            m_victim.sparkKind = SparkKind::Blocked;
        }
    }

    void applyDungeonHandicap()
    {
        const ZGame& game = world();
        // The dungeon is used below without a null test, so it must be set whenever this check
        // passes.
        if (!game.hero->checkDuplicateLimition())
            return;
        // Level 120 gives step 2: a hero's blow gains 3000 and an enemy's loses 800. Level 400
        // would give 8 and is held at the last step, 4.
        const int step = std::clamp(game.enteredDuplicate->getLevel(game.levelMode) / kLevelsPerHandicapStep, 0,
                                    static_cast<int>(kHeroHandicapBonus.size()) - 1);
        add(m_byHero ? kHeroHandicapBonus[step] : -kEnemyHandicapPenalty[step]);
    }

    void applyVictimBuffs()
    {
        const auto levelOf = [this](BuffId id) { return ZObject::getBuffLevel(m_victim, id); };
        const ZObject::Status& status = m_victim.status;
        // These two percentages are summed, while the matrix works on what is left. SuckDamage at
        // level 4 and HolyShield at level 2 take 32 percent, so 1000 becomes 680; a matrix at
        // level 3 then leaves 476.
        if (!m_absolute && (status.absorbsDamage || status.holyShield))
            reduceByPercent(kAbsorptionPercent * levelOf(BuffId::SuckDamage) +
                            kHolyShieldPercent * levelOf(BuffId::HolyShield));
        if (!m_absolute && status.disperseMatrix)
            reduceByPercent(kDisperseMatrixPercent * levelOf(BuffId::DisperseMatrix));
        // This adds half of what remains after the shields, and it applies to absolute damage too.
        if (status.zoradSwallow)
            add(m_damage / 2);
    }

    void applyBurst()
    {
        // Unlike the victim's shields, a burst also rides on absolute damage.
        m_burst = m_attacker.checkSufferBuff(BuffId::Burst) && m_victim.checkExsitBuffInTables(BuffTable::VictimOnHit);
        // Needs Burst among the buffs the attacker deals and a buff of the VictimOnHit table
        // already on the victim. At level 3 it adds three quarters, so 400 becomes 700.
        if (m_burst) {
            add(scaled(m_damage, ZObject::getOwnBuffLevel(m_attacker, BuffId::Burst), kQuarters));
            m_attacker.addBuff(m_victim, BuffTable::Burst);
        }
    }

    NumberStyle numberStyle() const
    {
        // One style covers the whole number, so a burst hides a block and a block hides a critical
        // hit. The labels in show() still report both of the latter.
        if (m_burst)
            return NumberStyle::Burst;
        if (m_blocked)
            return NumberStyle::Blocked;
        if (m_critical)
            return m_byHero ? NumberStyle::HeroCritical : NumberStyle::EnemyCritical;
        return m_byHero ? NumberStyle::HeroHit : NumberStyle::EnemyHit;
    }

    void show()
    {
        // The critical label appears on the striker's side and the block label on the defender's.
        showLabel(m_critical, HitLabel::Critical, m_byHero ? kHeroLabelSpot : kEnemyLabelSpot);
        if (m_byHero)
            ZObject::checkScriptDamage(m_damage);
        ZObject::displayNumber(m_victim, m_damage, numberStyle());
        showLabel(m_blocked, m_byHero || m_absolute ? HitLabel::BlockedAbsolute : HitLabel::Blocked,
                  m_byHero ? kEnemyLabelSpot : kHeroLabelSpot);
    }

    ZObject& m_attacker;
    ZObject& m_victim;
    const bool m_byHero;
    const bool m_absolute;
    const bool m_shown;
    int m_damage = 0;
    bool m_critical = false;
    bool m_blocked = false;
    bool m_burst = false;
};

} // namespace

// No evasion roll happens here; a caller that wants one must call isHitZObject first, as
// strikeHero does.
void ZObject::calculateAttack(ZObject& attacker, ZObject& defender)
{
    Strike(attacker, defender).resolve();
}

ZObject::AttackValue ZObject::checkAttackValue(const ZObject& attacker, const ZObject& defender)
{
    const int type = attacker.attributes[AttackType];
    // Another attack type yields zero for both values, so the minimum of an eighth is zero as
    // well.
    if (!isOneOf(type, kPhysicalAttackType, kZoradAttackType))
        return {};
    const bool physical = type == kPhysicalAttackType;
    const int pure = attacker.getPureDamage(attacker.attributes[physical ? PhysicalAttack : ZoradAttack]);
    if (attacker.status.absoluteDamage)
        return {pure, pure};

    const Attributes& defence = defender.attributes;
    // The rate is applied before the flat part: 1000 with a rate of 2000 becomes 800, and a flat
    // 300 leaves 500. The result may be negative; computeBaseDamage raises it.
    const int flat = defence[FlatReduction] + defence[physical ? PhysicalFlatReduction : ZoradFlatReduction];
    const float rate =
        static_cast<float>(kWhole - defence[physical ? PhysicalReductionRate : ZoradReductionRate]) / kWhole;
    return {saturated(static_cast<float>(pure) * rate - static_cast<float>(flat)), pure};
}

int ZObject::getPureDamage(int attack) const
{
    return currentSkill ? currentSkill->getFinallyDamage(attack) : attack;
}

int ZObject::getSkillDamage(const Skill& skill) const
{
    if (!isOneOf(skill.attackType, kPhysicalAttackType, kZoradAttackType))
        return 0;
    // The skill's own attack type picks the attribute here, not the actor's AttackType.
    return skill.getFinallyDamage(attributes[skill.attackType == kPhysicalAttackType ? PhysicalAttack : ZoradAttack]);
}

int ZObject::checkCrit(const ZObject& attacker, const ZObject& defender)
{
    // Skill 500 plus attribute 2000 less reduction 1000 is a 15 percent chance. A return of 0
    // means no critical hit and can't be mistaken for a multiplier, which is at least 13000.
    const int chance =
        attacker.getSkillExtraCritRate() + attacker.attributes[CritRate] - defender.attributes[CritRateReduction];
    if (!rolls(std::clamp(chance, kMinChance, kMaxChance)))
        return 0;
    return std::clamp(attacker.attributes[CritDamage] - defender.attributes[CritDamageReduction], kMinCritMultiplier,
                      kMaxCritMultiplier);
}

int ZObject::checkParry(const ZObject& attacker, const ZObject& defender)
{
    // Absolute damage can't be blocked, so the roll is skipped; 0 tells the caller there was no
    // block.
    if (attacker.isSkillABSHurt() || attacker.status.absoluteDamage ||
        !rolls(std::clamp(defender.attributes[BlockRate], kMinChance, kMaxChance)))
        return 0;
    return std::clamp(defender.attributes[BlockReduction], kMinBlockReduction, kMaxBlockReduction);
}

bool ZObject::checkImmune(const ZObject& attacker, const ZObject& defender)
{
    const int type = attacker.attributes[AttackType];
    return (type == kPhysicalAttackType && defender.status.physicalImmune) ||
           (type == kZoradAttackType && defender.status.zoradImmune);
}

int ZObject::checkProfession(const ZObject& defender, int damage)
{
    constexpr int kLeastScatteredDamage = 3;
    // Returns the change to add, not the new damage. Hits below 3 are left alone.
    if (damage < kLeastScatteredDamage)
        return 0;
    int delta = 0;
    if (isWithin<std::ptrdiff_t>(defender.profession, 1, std::ssize(kScatterPercent))) {
        // Profession 2 has a spread of 20, so 200 damage with a draw of -15 changes by -30.
        const int spread = kScatterPercent[defender.profession - 1];
        delta = scaled(damage, ZTools::getRandomValue(-spread, spread), 100);
    }
    // A change that comes to zero is replaced by plus or minus 1, so that hits of 3 or more still
    // vary.
    if (delta != 0)
        return delta;
    return ZTools::getRandomValue(0, 2) == 0 ? -1 : 1;
}

int ZObject::getATK2DEFID(int element)
{
    const auto* const found = std::ranges::find(kElementCycle, element);
    // An element outside the cycle gets place 0, the same as element 1; checkATK2DEF sorts out
    // element 0 beforehand.
    return found != kElementCycle.end() ? static_cast<int>(found - kElementCycle.begin()) : 0;
}

float ZObject::checkATK2DEF(const ZObject& attacker, const ZObject& defender)
{
    // A current skill's element replaces the attacker's own, even when it is 0, which makes the
    // blow neutral.
    const int element = attacker.currentSkill ? attacker.currentSkill->element : attacker.attackElement;
    if (element == 0 || defender.defenceElement == 0)
        return 1;
    // Element 4 against 2 is place 2 less place 1, a lead of 1, so the blow is stronger. The cycle
    // wraps: 1 against 3 leads by -4 and is stronger too, while 3 against 1 leads by 4 and is
    // weaker.
    const int lead = getATK2DEFID(element) - getATK2DEFID(defender.defenceElement);
    if (isOneOf(lead, -1, 4))
        return kWeakerElement;
    return isOneOf(lead, 1, -4) ? kStrongerElement : 1;
}

void ZObject::checkCompetitionFixiable(const Skill* skill, int& damage, int& pure)
{
    // A factor of 0 leaves the damage as it is; 5000 would halve both values.
    if (world().fightMode != FightMode::Arena || !skill || skill->arenaFactor == 0)
        return;
    const float factor = static_cast<float>(skill->arenaFactor) / kWhole;
    damage = saturated(static_cast<float>(damage) * factor);
    pure = saturated(static_cast<float>(pure) * factor);
}

void ZObject::checkScriptDamage(int& damage)
{
    if (const int fixed = world().scriptVar(ScriptVar::FixedDamage); fixed != kNoFixedDamage)
        damage = fixed;
}

bool ZObject::isHitZObject(ZObject& defender)
{
    // Despite the name, true means that the blow missed. These cases return false at once, so a
    // boss's blow lands without a roll.
    if (world().scriptVar(ScriptVar::NeverMiss) == 1 || kind == ActorKind::Boss || isSkillABSHit())
        return false;
    if (rolls(
            std::clamp(hitRateAgainst(*this, defender) - defender.attributes[DodgeRate], kMinHitChance, kMaxHitChance)))
        return false;
    displayNumberAbsolute(true, ZTools::getAni(kNumberRow, toInt(HitLabel::Miss)), defender.worldX(),
                          defender.worldY() - kNumberHeight, false);
    return true;
}

void ZObject::displayNumber(const ZObject& at, int value, NumberStyle style)
{
    // The ten digit animations must have consecutive ids: 57 plays zero + 5 and, 20 further right,
    // zero + 7. A negative id shows nothing.
    const int zero = ZTools::getAni(kNumberRow, toInt(style));
    int x = at.worldX();
    // Widened first, because the absolute value of the lowest int doesn't fit in an int.
    for (char digit : std::to_string(std::abs(std::int64_t{value}))) {
        displayNumberAbsolute(zero >= 0, zero + (digit - '0'), x, at.worldY() - kNumberHeight, false);
        x += kDigitWidth;
    }
}

void ZObject::displayNumberAbsolute(bool show, int animation, int x, int y, bool onScreen)
{
    if (SingleAnimation* shot = show ? playOnce(animation, SingleAnimation::Mode::Digit, x, y) : nullptr)
        shot->screenAnchored = onScreen;
}

void ZObject::addACommonEffect()
{
    // The lists must stay in the order of SparkKind, with None first and empty. Resetting the kind
    // while reading it means a second call without a new blow shows nothing.
    const std::span<const int> sparksByKind[] = {{}, kNormalSparks, kCriticalSparks, kBlockedSparks};
    const std::span<const int> sparks = sparksByKind[toInt(std::exchange(sparkKind, SparkKind::None))];
    if (sparks.empty())
        return;
    // The box centre is shifted by the actor's height above its ground line: with ground at 260
    // and the actor at 200, the spark is drawn 60 higher.
    const int lift = groundY() - worldY();
    playOnce(sparks[ZTools::getRandomValue(0, static_cast<int>(sparks.size()))], SingleAnimation::Mode::Effect,
             collisionBox.x + collisionBox.width / 2, collisionBox.y + collisionBox.height / 2 - lift);
}

} // namespace game
