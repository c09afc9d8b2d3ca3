#include "core/items/Weapon.h"

#include "actors/buffs/BuffBase.h"
#include "actors/buffs/BuffSystem.h"
#include "core/ZTools.h"
#include "core/items/ItemColumns.h"
#include "core/items/ItemRules.h"
#include "core/items/WeaponTables.h"
#include "core/tables/RewardManager.h"

#include <algorithm>

namespace game {

namespace {

using enum EquipAttribute;

constexpr int kPercent = ZTools::kPercent;
constexpr int kLowestRollPercent = 80;
constexpr int kRollPercentLimit = 120;

constexpr std::array<float, kWeaponColorCount> kScoreMultipliers{1.0f, 1.2f, 1.4f, 1.7f, 2.0f, 2.5f, 3.0f, 4.0f};
constexpr std::array<int, kWeaponColorCount> kSmeltPriceFactors{0, 1, 3, 5, 7, 10, 20, 100};
/// How much of each attribute makes one point of score.
constexpr DeputyValues kScoreDivisors{{50, 15, 5, 5, 5, 5, 10, 10, 50, 50, 10, 5, 3, 20, 5, 50, 50}};

/// What an element adds for each star of quality.
struct ElementBonus {
    int element;
    EquipAttribute attribute;
    int perStar;
};
constexpr int kNoElement = 0;
constexpr ElementBonus kElementBonuses[]{
    // clang-format off
    {kNoElement, FlatReduction, 5},
    {1, PhysicalAttack, 6}, {1, ZoradAttack, 3}, {1, PhysicalDefence, -6}, // Flame.
    {2, PhysicalDefence, 6}, {2, ZoradDefence, 3}, {2, PhysicalAttack, -6}, // Ice.
    {3, PhysicalAttack, 3}, {3, ZoradAttack, -6}, // The higher element.
    {4, CritRate, 100}, {4, CritDamage, 200}, // Light.
    {5, PhysicalAttack, 9}, {5, PhysicalDefence, -15}, // Dark.
    // clang-format on
};

int smeltPercent(int smeltLevel)
{
    for (const SmeltPromote* row : RewardManager::sharedRewardManager()->smeltPromotes) {
        if (row->smeltLevel == smeltLevel)
            return row->percent;
    }
    return 0;
}

} // namespace

void AllAttrib::addBuff(BuffBase* buff)
{
    auto* const empty = std::ranges::find_if(buffs, [](const BuffBase* held) { return !held; });
    if (empty != buffs.end())
        *empty = buff;
}

Weapon* Weapon::create()
{
    return makeParked<Weapon>();
}

Weapon* Weapon::clone() const
{
    Weapon* copy = create();
    copy->WeaponProperties::operator=(*this);
    copy->addDeputyAttrib(deputy, false);
    copy->addMainAttrib(main);
    copy->isCopy = true;
    copy->calculateAllAttrib();
    copy->updateCarryBuff();
    return copy;
}

void Weapon::addDeputyAttrib(const DeputyAttrib& values, bool exact)
{
    deputy = values;
    for (int i = 0; i < kDeputyAttributeCount && !exact; ++i) {
        const int roll = deputy.base[i] != 0 ? ZTools::getRandomValue(kLowestRollPercent, kRollPercentLimit) : kPercent;
        deputy.factors[i] = roll - kPercent;
        deputy.rolled[i] = roll * deputy.base[i] / kPercent;
    }
    updateColor();
}

void Weapon::updateDeputyAttrib(const DeputyAttrib& saved)
{
    for (int i = 0; i < kDeputyAttributeCount; ++i) {
        if (deputy.base[i] == 0)
            continue;
        deputy.factors[i] = saved.factors[i];
        // In 64 bits, because a factor may come from another player's upload.
        deputy.rolled[i] = static_cast<int>(deputy.base[i] * (std::int64_t{saved.factors[i]} + kPercent) / kPercent);
    }
    calculateAllAttrib();
}

void Weapon::setSmeltLevel(int smeltLevel)
{
    m_smeltLevel = std::clamp(smeltLevel, 0, kMaxSmeltLevel);
    updateSmelt();
}

int Weapon::getSmeltProbability() const
{
    constexpr int kFirstRiskyLevel = 10;
    constexpr std::array kRiskyChances{6000, 5500, 5000, 4500, 4000, 4000, 3000, 3000, 3000, 2000, 0};
    return m_smeltLevel < kFirstRiskyLevel ? ZTools::kPerTenThousand : kRiskyChances[m_smeltLevel - kFirstRiskyLevel];
}

int Weapon::getSmeltMoney() const
{
    constexpr int kBaseMoney = 200;
    constexpr int kMoneyPerSmeltLevel = 100;
    constexpr int kLevelsPerTier = 10;
    constexpr int kMoneyPerColorFactor = 500;
    return (m_smeltLevel * kMoneyPerSmeltLevel + kBaseMoney) * (level / kLevelsPerTier + 1) +
           kMoneyPerColorFactor * kSmeltPriceFactors[color];
}

void Weapon::updateSmelt()
{
    const int percent = smeltPercent(m_smeltLevel);
    for (int i = 0; i < kMainAttributeCount; ++i) {
        const bool grows = main.base[i] != 0 && percent != 0;
        smeltBonus[i] = grows ? std::max(percent * main.base[i] / kPercent, m_smeltLevel) : 0;
    }
    // Only once, or the piece would differ from the one that a save gives back.
    if (m_smeltLevel == kMaxSmeltLevel && !m_hasFullSmeltStar) {
        m_hasFullSmeltStar = true;
        ++quality;
    }
    calculateAllAttrib();
}

void Weapon::calculateAllAttrib()
{
    totals.values = deputy.rolled;
    const int knownElement = element > 0 && element < std::ssize(strWeaponElement) ? element : kNoElement;
    for (const ElementBonus& bonus : kElementBonuses) {
        if (bonus.element == knownElement)
            totals.values[bonus.attribute] += bonus.perStar * quality;
    }
    for (int i = 0; i < kMainAttributeCount; ++i)
        totals.values[i] += main.current[i] + smeltBonus[i];
    updateColor();
}

void Weapon::updateColor()
{
    constexpr int kLowestGradedQuality = 12;
    constexpr int kHighestQuality = 14;
    constexpr std::array kLowestColorOfRank{4, 5, 6};
    constexpr std::array kHigherColorOfRank{4, 5, 7};

    if (const std::optional<int> plain = colorOfQuality(quality, kHighestQuality))
        color = *plain;
    else if (isWithin(rank, 0, kAncientRank))
        color = (quality == kLowestGradedQuality ? kLowestColorOfRank : kHigherColorOfRank)[rank];
}

void Weapon::updateCarryBuff()
{
    if (!m_needsCarriedBuffs)
        return;
    totals.cleanBuff();
    for (const int code : deputy.buffCodes) {
        if (code != 0)
            totals.addBuff(
                BuffSystem::produceBuff(BuffId{code / columns::kBuffCodeScale}, code % columns::kBuffCodeScale));
    }
    m_needsCarriedBuffs = false;
}

void Weapon::updateDynamicIcon()
{
    if (iconId == kAnimatedIconId)
        animatedIcon = animatedIconCode;
}

int Weapon::getWeaponType() const
{
    return wornSlotOf(type);
}

int Weapon::getTotalScore() const
{
    constexpr int kPointsPerBuffLevel = 30;
    constexpr float kScorePerPoint = 5;

    float points = 0;
    for (int i = 0; i < kDeputyAttributeCount; ++i)
        points += static_cast<float>(totals.values[i]) / static_cast<float>(kScoreDivisors[i]);
    for (const BuffBase* buff : totals.buffs) {
        if (buff)
            points += static_cast<float>(kPointsPerBuffLevel * buff->level);
    }
    points += static_cast<float>(level) * kScoreMultipliers[color];
    return static_cast<int>(kScorePerPoint * points);
}

} // namespace game
