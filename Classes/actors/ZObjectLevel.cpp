/*
 * Works out an actor's numbers from its level: the born properties, the effect of the play mode,
 * experience and a single score of strength. initBornProperty has to come first, as
 * getPropertyBYLevel reads the curves of the role it finds and gives 0 without one.
 * updateBornPropertyBYLevel scales those curves by rank into bornProperties. changeEXP calls
 * levelUP once per level gained, which rebuilds the same properties, and getFightingValue
 * condenses them with skills, titles, blessing and worn equipment.
 */
#include "actors/ZObject.h"

#include "actors/AttributeSets.h"
#include "actors/SpawnRecords.h"
#include "actors/hero/ZHero.h"
#include "core/data/GlobalData.h"
#include "core/items/Skill.h"
#include "core/items/Weapon.h"
#include "core/tables/ProgressRecords.h"
#include "core/world/ZGame.h"
#include "forms/overlay/frmPromptTips.h"

namespace game {
namespace {

constexpr int kCurveCount = 17;
constexpr int kMoneyCurve = 0;
constexpr int kLevelsPerEndlessWave = 2;
constexpr int kWavesPerSpeedPoint = 10;
constexpr int kLevelsPerAnalyticsEvent = 5;
constexpr int kLevelUpEffects[] = {1, 2};

// A cubic in the distance from the start of the segment, not in the level itself, so the caller
// subtracts the start first.
float segmentValue(const GameRole::KeyPoint& point, float x)
{
    return point.a * x * x * x + point.b * x * x + point.c * x + point.d;
}

/// The ring under an endless-mode monster shows its rank.
int endlessAuraGroup(int rank, int ownGroup)
{
    switch (rank) {
    case 2:
        return 4;
    case 3:
        return 0;
    case 4:
        return 5;
    case 5:
    case 6:
        return ownGroup;
    default:
        return -1;
    }
}

// What one point adds to the fighting value: of an attribute, and of the bonuses of a title, whose first 14 are also
// those of a skill.
constexpr std::array kAttributeWeights{0.f,  0.02f, 0.f,   1 / 15.f, 0.f,  0.2f,    0.2f,  0.2f,  0.2f, 0.1f,
                                       0.1f, 0.02f, 0.02f, 0.1f,     0.2f, 1 / 3.f, 0.05f, 0.02f, 0.02f};
constexpr std::array kBonusWeights{0.02f, 1 / 15.f, 0.2f, 0.2f,    0.2f,  0.2f, 0.1f,  0.1f, 0.02f,
                                   0.02f, 0.1f,     0.2f, 1 / 3.f, 0.05f, 0.2f, 0.02f, 0.02f};
constexpr int kPassiveLevelWeight = 70;
constexpr int kActiveLevelWeight = 5;

/// An int `sum` is truncated after each term.
template <class Sum>
Sum addWeighted(Sum sum, std::span<const int> values, std::span<const float> weights)
{
    // Stops at the shorter list, so values without a weight add nothing. With an int sum, 99
    // points at 0.02 give 1.98 and add 1.
    for (std::size_t i = 0; i < std::min(values.size(), weights.size()); ++i)
        sum = static_cast<Sum>(static_cast<float>(sum) + static_cast<float>(values[i]) * weights[i]);
    return sum;
}

float skillLevelValue(const ZObject::Skills& skills, int weight)
{
    float sum = 0;
    for (const Skill* skill : skills) {
        if (skill->getLevel() > 0)
            sum += static_cast<float>(weight * skill->getLevel() * skill->getSkillFightingFactor());
    }
    return sum;
}

int wornScore()
{
    int score = 0;
    if (const ZHero* hero = world().hero) {
        for (const Weapon* piece : hero->worn)
            score += piece ? piece->getTotalScore() : 0;
    }
    return score;
}

} // namespace

void ZObject::initBornProperty()
{
    const std::vector<GameRole>& roles = world().data->roles;
    // The pointer leads into the shared vector, so it holds just as long as those rows stay in
    // place. A row outside the table leaves it null.
    role = roleRow >= 0 && roleRow < std::ssize(roles) ? &roles[roleRow] : nullptr;
    if (!role)
        logDebug("{} : this object = {},isn't fit the Role data", "initBornProperty", slot());
}

int ZObject::getPropertyBYLevel(int curve, int atLevel) const
{
    if (!role || curve < 0 || curve >= std::ssize(role->curves))
        return 0;
    const auto x = static_cast<float>(atLevel);
    float sum = 0;
    float start = 0;
    // Segments already passed add their full value, and the one holding the level adds its part.
    // With segments ending at 10 and 20, level 15 adds the first at x = 10 and the second at x =
    // 5. A level equal to an end belongs to the earlier segment, and beyond the last end the sum
    // no longer grows.
    for (const GameRole::KeyPoint& point : role->curves[curve]) {
        if (x <= point.endLevel)
            return saturated(sum + std::trunc(segmentValue(point, x - start)));
        sum += segmentValue(point, point.endLevel - start);
        start = point.endLevel;
    }
    return saturated(sum);
}

void ZObject::updateBornPropertyBYLevel(int atLevel)
{
    const auto& ranks = world().data->monsterRanks;
    const bool mirror = isOneOf(classId(), ClassId::MirrorHero0, ClassId::MirrorHero1);
    // Mirror heroes take the curves unscaled and so need no rank. For others an unknown rank
    // returns before the first write, and the old properties stay.
    if (!mirror && (rank < 0 || rank >= std::ssize(ranks)))
        return logError("object {} has the unknown rank {}", slot(), rank);

    for (int curve = 0; curve < kCurveCount; ++curve) {
        const int value = getPropertyBYLevel(curve, atLevel);
        if (mirror) {
            bornProperties[curve] = value;
            continue;
        }
        const auto percent = static_cast<float>(ranks[rank][curve]);
        // The money takes its share as a fraction first. The two orders part at a truncation: 90 x 1.3 gives 116.
        if (curve == kMoneyCurve)
            moneyDropped = saturated(static_cast<float>(value) * (percent / 100));
        bornProperties[curve] = saturated(static_cast<float>(value) * percent / 100);
    }
    bornProperties[Attribute::HP] = bornProperties[Attribute::MaxHP];
}

void ZObject::adapterWithLevelMode()
{
    const ZGame& game = world();
    // Starts over from baseLevel, so a second call does not add the bonus twice. Endless wave 5
    // gives +10; an entered duplicate with levelMode 2 and levelStep 15 gives +30.
    level = baseLevel;
    if (game.tutorialMode)
        return;
    if (game.fightMode == FightMode::Endless)
        level += kLevelsPerEndlessWave * game.endlessWave;
    else if (game.enteredDuplicate)
        level += game.levelMode * game.enteredDuplicate->levelStep;
}

void ZObject::initPropertyWithMode()
{
    const ZGame& game = world();
    if (game.fightMode != FightMode::Endless || kind != ActorKind::Monster || !game.endlessSummon.pending)
        return;
    if (game.endlessSummon.rank != 0)
        rank = game.endlessSummon.rank;
    auras.group = endlessAuraGroup(rank, auras.group);
    int& speed = baseProperties[Attribute::MoveSpeed];
    // Wave 25 adds 2 points. The cap keeps the result within three times the present speed. The
    // base itself changes, so a further call would add again.
    speed += std::min(game.endlessWave / kWavesPerSpeedPoint, 2 * speed);
}

void ZObject::levelUP(int newLevel)
{
    ZGame& game = world();
    if (row() == game.heroID) {
        if (newLevel % kLevelsPerAnalyticsEvent == 0)
            game.addATalkingData("升级", newLevel);
        game.addATalkingDataWithLevel(newLevel);
        game.heroLevelledUp = true;
    }
    changeSkillPoint(newLevel);

    // Buffs come off before the level changes and go back on after updateAllAttribute, so they act
    // on the attributes of the new level.
    removeAllBuffAffect();
    // Only now: taking a buff off recomputes the attributes, which would fill the old maxima.
    refillPending = true;
    level = newLevel;
    updateBornPropertyBYLevel(newLevel);
    updateAllAttribute();
    addAllBuffAffect();
    updateDefaultSkillShortKey();
}

void ZObject::changeEXP(int experience)
{
    if (!isAlive() || level >= kMaxLevel)
        return;
    int& held = attributes[Attribute::Experience];
    // The wider sum keeps a large gain from overflowing before it is saturated.
    held = saturated(std::int64_t{held} + experience);
    if (held < getMAXEXP())
        return;

    frmPromptTips& overlay = *frmPromptTips::mInstance;
    overlay.checkFightingValueBegin();
    overlay.checkLevelUPValueBegin(*this);
    // One gain may cover several levels, and the limit is asked for again after levelUP has
    // changed the level. With limits of 100 and 120, 250 points leave 30 after two levels. The
    // overlay calls and the animation stand outside the loop, so they run once per gain.
    while (held >= getMAXEXP() && level < kMaxLevel) {
        held -= getMAXEXP();
        levelUP(level + 1);
    }
    if (level >= kMaxLevel)
        held = getMAXEXP();
    playLevelUPAnimation();
    overlay.checkLevelUPValueEnd(*this);
}

void ZObject::playLevelUPAnimation()
{
    for (int id : kLevelUpEffects) {
        if (const std::optional<EffectInfos> effect = world().getEffectItems(id, Direction::Left))
            createParticleAsEffect(*effect);
    }
}

void ZObject::addSkillPoint(int points)
{
    // The total is kept apart from the free points because sublimeSkillPoint hands it back in
    // full.
    freedomSkillPoint += points;
    totalSkillPoint += points;
}

int ZObject::getFightingValue() const
{
    constexpr int kScale = 5;
    const int born = addWeighted(0, bornProperties, kAttributeWeights);
    int passive = 0;
    for (const Skill* skill : passiveSkills) {
        if (skill->getLevel() > 0)
            passive = addWeighted(passive, skill->attributes, kBonusWeights);
    }
    const int blessed = blessing.bHasStrengthAttribute ? addWeighted(0, blessing.bonus, kAttributeWeights) : 0;
    float titles = 0;
    for (const MilitaryTitle* title : militaryTitles) {
        if (title->bFinished)
            titles = addWeighted(titles, title->bonuses, kBonusWeights);
    }

    // Born and passive points are divided by the scale, while the blessing is multiplied by it:
    // 100 born points count 20, 100 blessed ones 500.
    const float own = static_cast<float>(born + passive) / kScale + static_cast<float>(wornScore()) +
                      skillLevelValue(passiveSkills, kPassiveLevelWeight) +
                      skillLevelValue(activeSkills, kActiveLevelWeight) + static_cast<float>(blessed * kScale);
    // The titles come on top of the whole part of the rest, so their fraction never carries into it.
    return saturated(static_cast<double>(saturated(own)) + static_cast<double>(titles) * kScale);
}

} // namespace game
