/*
 * Rebuilds an actor's attributes and turns the totals into hit, dodge, crit, block and reduction
 * rates through curves made of straight stretches. updateAllAttribute adds skills to the base,
 * sums base and bonuses, then applies fury, blessing, percentages and status overrides before the
 * curves. Each step works on what the earlier ones left, so their order matters. Skill bonuses go
 * into baseProperties itself, so resetBaseProperties has to run before each rebuild or they are
 * counted again.
 */
#include "actors/ZObject.h"

#include "actors/AttributeSets.h"
#include "core/data/DuplicateInfos.h"
#include "core/items/Skill.h"
#include "core/world/ZGame.h"

namespace game {
namespace {

using enum Attribute;

// Every attribute that is the sum of a base value and its bonuses.
constexpr Attribute kSummed[] = {MaxHP,           MaxMP,         ExperienceNeeded, PhysicalAttack,
                                 PhysicalDefence, ZoradAttack,   ZoradDefence,     Hit,
                                 Dodge,           CritRate,      CritDamage,       BlockRate,
                                 BlockPower,      FlatReduction, CritResistance,   AbsoluteHit,
                                 AbsoluteDodge,   Spare,         MoveSpeed};
constexpr Attribute kAttacks[] = {PhysicalAttack, ZoradAttack};

struct Bonus {
    Attribute attribute;
    int amount;
};

constexpr Bonus kHero0FuryBonus[] = {
    {CritRate, 3000}, {CritDamage, 3000}, {AbsoluteHit, 5000}, {AbsoluteDodge, 2000}, {MoveSpeed, 2}};
constexpr int kHero1FuryDivisor = 5;

// On top of half the base value.
constexpr Bonus kBlessingBonus[] = {{MaxHP, 500},          {MaxMP, 250},       {PhysicalAttack, 100},
                                    {PhysicalDefence, 80}, {ZoradAttack, 100}, {ZoradDefence, 40},
                                    {FlatReduction, 50}};
constexpr int kToughnessReduction = 15000;

/// One straight stretch of a curve, up to and including `last`: (value - origin) x slope + offset.
struct Band {
    int last;
    int origin;
    double slope;
    int offset;
};

// Ends each curve, so that the search in along finds a band for every int.
constexpr int kEnd = std::numeric_limits<int>::max();

// The stretches join up: 1000 gives 2000 by either of the first two, and 5000 gives 5000 by either
// of the last two.
constexpr Band kPhysicalRate[] = {
    {1000, 0, 1.5, 500}, {3000, 0, 1, 1000}, {5000, 3000, 0.5, 4000}, {kEnd, 5000, 0.1, 5000}};
// This one falls from 651 to 501 between 3000 and 3001; the game is balanced around it.
constexpr Band kPhysicalFlat[] = {{1000, 0, 0.3, 1},
                                  {2000, 1000, 0.2, 301},
                                  {3000, 2000, 0.15, 501},
                                  {5000, 3000, 0.15, 501},
                                  {kEnd, 5000, 0.005, 851}};
constexpr Band kZoradRate[] = {
    {1000, -250, 2, 0}, {2000, 0, 1, 1500}, {3000, 2000, 0.5, 3500}, {5000, 3000, 0.3, 4000}, {kEnd, 5000, 0.1, 4600}};
constexpr Band kZoradFlat[] = {{1000, 0, 0.05, 1},
                               {2000, 1000, 0.03, 51},
                               {3000, 2000, 0.02, 81},
                               {5000, 3000, 0.01, 101},
                               {kEnd, 5000, 0.005, 121}};
constexpr Band kCritRateCut[] = {{1000, 0, 1, 0}, {kEnd, 1000, 0.5, 1000}};
constexpr Band kCritDamageCut[] = {{500, 0, 3, 0}, {1000, -250, 2, 0}, {kEnd, 0, 1, 1500}};
constexpr Band kBlockCut[] = {{500, 0, 5, 1000}, {1000, -1250, 2, 0}, {kEnd, 1000, 0.5, 4500}};
constexpr Band kHitRate[] = {{500, 0, 5, 9000}, {1000, 0, 3, 10000}, {kEnd, -5500, 2, 0}};
constexpr Band kDodgeRate[] = {{500, 0, 3, 500}, {1000, -500, 2, 0}, {kEnd, 1000, 1.5, 3000}};

// Physical defence reaches this floor at -2000 (-2000 x 1.5 + 500) and the ceiling below at 50000
// (45000 x 0.1 + 5000).
constexpr int kMinReductionRate = -2500;
constexpr int kMaxReductionRate = 9500;

int along(std::span<const Band> curve, int value)
{
    // Takes the first band whose last is not below the value, so bands must be in ascending order.
    // On kPhysicalRate, 4000 falls in the third: (4000 - 3000) x 0.5 + 4000 = 4500.
    const Band& band = *std::ranges::lower_bound(curve, value, {}, &Band::last);
    // Some origins are negative, so subtracting in int could overflow for a very large value; the
    // cast comes first.
    return saturated((static_cast<double>(value) - band.origin) * band.slope + band.offset);
}

void scaleByPercent(Attributes& attributes, std::span<const Attribute> which, int percent)
{
    // A percent of 0 means no scaling, so the attributes keep their values.
    if (percent == 0)
        return;
    for (Attribute attribute : which)
        attributes[attribute] = scaled(attributes[attribute], percent, 100);
}

void addSkillAttributes(Properties& properties, const Skill& skill)
{
    // Values are matched by position: entry i of the skill belongs to entry i of
    // kSkillBonusAttributes, and both must keep the same order.
    for (std::size_t i = 0; i < kSkillBonusAttributes.size(); ++i)
        properties[kSkillBonusAttributes[i]] += skill.attributes[i];
}

} // namespace

void ZObject::resetBaseProperties()
{
    for (int i = toInt(HP); i <= toInt(AbsoluteDodge); ++i) {
        if (Attribute{i} != MP)
            baseProperties[i] = bornProperties[i];
    }
}

void ZObject::updateAllAttribute()
{
    addtionPassiveSkill();
    addtionAuxiliarySkill();
    for (Attribute attribute : kSummed)
        attributes[attribute] = baseProperties[attribute] + bonusProperties[attribute];
    if (classId() == ClassId::Hero)
        addtionSPSystem();
    if (blessing.bHasStrengthAttribute)
        addStrengthenSystem();
    // Has to come before the refill, which fills HP up to the scaled maximum.
    scaleByPercent(attributes, std::array{MaxHP}, maxHPPercent);

    // The exchange clears the request as it is read, so one request refills only once.
    if (std::exchange(refillPending, false)) {
        attributes[HP] = attributes[MaxHP];
        attributes[MP] = attributes[MaxMP];
    }
    checkHPMax();
    checkMPMax();
    for (Attribute attribute : {MoveSpeed, CritResistance})
        attributes[attribute] = std::max(attributes[attribute], 0);

    // From here on the percentages build on each other: an enraged boss has its attacks scaled by
    // attackPercent, then rage, then the stage's enemyPercent.
    scaleByPercent(attributes, kAttacks, attackPercent);
    if (enraged)
        scaleByPercent(attributes, kAttacksAndDefences, rageAttrPercent);
    const ZGame& game = world();
    if (game.fightMode == FightMode::Normal && game.enteredDuplicate &&
        isOneOf(kind, ActorKind::Monster, ActorKind::Boss))
        scaleByPercent(attributes, kAttacksAndDefences, game.enteredDuplicate->enemyPercent);

    // The overrides must precede the curves, which read them: a sleeper's CritResistance of 0
    // makes both crit reductions 0.
    adjustAttribe();
    attributeTransform();
}

void ZObject::addtionPassiveSkill()
{
    for (const Skill* skill : passiveSkills) {
        if (skill->getLevel() > 0)
            addSkillAttributes(baseProperties, *skill);
    }
}

void ZObject::addtionAuxiliarySkill()
{
    for (const Skill* skill : activeSkills) {
        if (skill->type == SkillType::Auxiliary && skill->running)
            addSkillAttributes(baseProperties, *skill);
    }
}

void ZObject::addtionSPSystem()
{
    // Cleared before the test, so that no old bonus remains once fury is off.
    fury.bonus = {};
    if (!fury.on)
        return;
    if (row() == kHero0Row) {
        for (const auto& [attribute, amount] : kHero0FuryBonus)
            fury.bonus[attribute] = amount;
    } else if (row() == kHero1Row) {
        // Taken from the base with skills included, but without bonusProperties: a base of 1000
        // adds 200.
        for (Attribute attribute : kAttacksAndDefences)
            fury.bonus[attribute] = baseProperties[attribute] / kHero1FuryDivisor;
    }
    // Only attributes listed in kSummed are added, so a new fury bonus must be on that list to
    // count.
    for (Attribute attribute : kSummed)
        attributes[attribute] += fury.bonus[attribute];
}

void ZObject::addStrengthenSystem()
{
    for (const auto& [attribute, amount] : kBlessingBonus) {
        // A MaxHP base of 3000 gives 1500 + 500 = 2000 extra; the halving drops any fraction.
        blessing.bonus[attribute] = baseProperties[attribute] / 2 + amount;
        attributes[attribute] += blessing.bonus[attribute];
    }
}

void ZObject::adjustAttribe()
{
    if (timedEffectOn[TimedEffect::Toughness])
        attributes[FlatReduction] += kToughnessReduction;
    if (status.asleep)
        attributes[AbsoluteDodge] = attributes[CritResistance] = attributes[BlockRate] = 0;
    // Runs after Toughness, so a judged actor loses that reduction too.
    if (status.judged)
        attributes[FlatReduction] = attributes[CritResistance] = attributes[BlockRate] = 0;
}

void ZObject::attributeTransform()
{
    Attributes& a = attributes;
    a[PhysicalReductionRate] =
        std::clamp(along(kPhysicalRate, a[PhysicalDefence]), kMinReductionRate, kMaxReductionRate);
    a[PhysicalFlatReduction] = along(kPhysicalFlat, a[PhysicalDefence]);
    a[ZoradReductionRate] = std::clamp(along(kZoradRate, a[ZoradDefence]), kMinReductionRate, kMaxReductionRate);
    a[ZoradFlatReduction] = along(kZoradFlat, a[ZoradDefence]);
    a[CritRateReduction] = along(kCritRateCut, a[CritResistance]);
    a[CritDamageReduction] = along(kCritDamageCut, a[CritResistance]);
    a[BlockReduction] = std::clamp(along(kBlockCut, a[BlockPower]), kMinBlockReduction, kMaxBlockReduction);
    // The absolute part is added after the curve, unscaled: Hit 1200 gives (1200 + 5500) x 2 =
    // 13400, plus AbsoluteHit.
    a[HitRate] = along(kHitRate, a[Hit]) + a[AbsoluteHit];
    a[DodgeRate] = along(kDodgeRate, a[Dodge]) + a[AbsoluteDodge];
}

} // namespace game
