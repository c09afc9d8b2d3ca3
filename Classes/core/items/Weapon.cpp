/*
 * Works out what one piece of equipment is worth to its wearer: rolled secondary values, smelting
 * bonuses, element bonuses, colour, carried buffs and score. `main`, `deputy` and `smeltBonus` are
 * the inputs, and `calculateAllAttrib` rebuilds `totals.values` from them. Code that changes an
 * input must therefore have the totals calculated again, as `updateSmelt` and `updateDeputyAttrib`
 * do themselves. Carried buffs take a separate path and are made once for each object.
 */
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
// The upper limit is exclusive: rolls run from 80 to 119, which gives the offsets -20 to 19.
constexpr int kRollPercentLimit = 120;

// Indexed by `color`, so it needs one entry for each colour that `colorOfPiece` can give.
constexpr std::array<int, kWeaponColorCount> kSmeltPriceFactors{0, 1, 3, 5, 7, 10, 20, 100};
static_assert(kPieceColorCount == kWeaponColorCount);

int smeltPercent(int smeltLevel)
{
    for (const SmeltPromote* row : RewardManager::sharedRewardManager()->smeltPromotes) {
        if (row->smeltLevel == smeltLevel)
            return row->percent;
    }
    // A level without a row, such as an unsmelted piece, gets no bonus.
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
    // Copies only the template part. The smelt level and the buff flag live in `Weapon` itself, so
    // the copy starts at level 0 and still makes buffs of its own. Both attribute sets must be in
    // before the totals are calculated.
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
        // A base of 50 with a roll of 87 stores the factor -13 and the value 87 * 50 / 100 = 43. A
        // zero base takes 100 percent, so its factor stays 0.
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
        // Only the factors are taken from `saved`; the base stays this piece's own. Factor -13 on
        // a base of 50 gives 50 * 87 / 100 = 43 again, the value first rolled.
        deputy.factors[i] = saved.factors[i];
        // In 64 bits, because a factor may come from another player's upload.
        deputy.rolled[i] = static_cast<int>(deputy.base[i] * (std::int64_t{saved.factors[i]} + kPercent) / kPercent);
    }
    calculateAllAttrib();
}

void Weapon::setSmeltLevel(int smeltLevel)
{
    // The clamp also keeps `getSmeltProbability` inside its table, whose 11 entries cover levels
    // 10 to 20.
    m_smeltLevel = std::clamp(smeltLevel, 0, kMaxSmeltLevel);
    updateSmelt();
}

int Weapon::getSmeltProbability() const
{
    constexpr int kFirstRiskyLevel = 10;
    constexpr std::array kRiskyChances{6000, 5500, 5000, 4500, 4000, 4000, 3000, 3000, 3000, 2000, 0};
    // Below level 10 an attempt has the full ten thousand. Level 10 gives 6000, and level 20 gives
    // 0 because nothing lies above it.
    return m_smeltLevel < kFirstRiskyLevel ? ZTools::kPerTenThousand : kRiskyChances[m_smeltLevel - kFirstRiskyLevel];
}

int Weapon::getSmeltMoney() const
{
    constexpr int kBaseMoney = 200;
    constexpr int kMoneyPerSmeltLevel = 100;
    constexpr int kLevelsPerTier = 10;
    constexpr int kMoneyPerColorFactor = 500;
    // A level 35 piece of colour 3 at smelt level 4 costs (400 + 200) * (3 + 1) + 500 * 5 = 4900.
    return (m_smeltLevel * kMoneyPerSmeltLevel + kBaseMoney) * (level / kLevelsPerTier + 1) +
           kMoneyPerColorFactor * kSmeltPriceFactors[color];
}

void Weapon::updateSmelt()
{
    const int percent = smeltPercent(m_smeltLevel);
    for (int i = 0; i < kMainAttributeCount; ++i) {
        const bool grows = main.base[i] != 0 && percent != 0;
        // The smelt level is the least bonus, so small bases still gain: at 30 percent and smelt
        // level 5, a base of 8 gives 5 rather than 2.
        smeltBonus[i] = grows ? std::max(percent * main.base[i] / kPercent, m_smeltLevel) : 0;
    }
    // Only once, or the piece would differ from the one that a save gives back.
    if (m_smeltLevel == kMaxSmeltLevel && !m_hasFullSmeltStar) {
        m_hasFullSmeltStar = true;
        ++quality;
    }
    // Comes after the extra star, since `quality` feeds both the element bonus and the colour.
    calculateAllAttrib();
}

void Weapon::calculateAllAttrib()
{
    // Starting over from the rolled values keeps repeated calls from adding the bonuses twice.
    totals.values = deputy.rolled;
    // Zero and unknown elements both count as plain, which also keeps odd table values out of the
    // lookup.
    const int knownElement = element > 0 && element < std::ssize(strWeaponElement) ? element : kPlainElement;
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
    // When `colorOfPiece` knows no colour for the pair, the previous one stays.
    if (const std::optional<int> known = colorOfPiece(quality, rank))
        color = *known;
}

void Weapon::updateCarryBuff()
{
    // Later calls do nothing, so the buff objects stay the same for the life of the piece.
    if (!m_needsCarriedBuffs)
        return;
    totals.cleanBuff();
    // Code 12003 stands for buff 12 at level 3.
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

// Reads the totals as they stand, so `calculateAllAttrib` and `updateCarryBuff` must have run.
int Weapon::getTotalScore() const
{
    int buffLevels = 0;
    for (const BuffBase* buff : totals.buffs) {
        if (buff)
            buffLevels += buff->level;
    }
    return scoreOfPiece(totals.values, buffLevels, level, color);
}

} // namespace game
