// The formulas of goods, equipment, skills and merchants, which need no world.

#include "actors/buffs/BuffBase.h"
#include "core/items/GoodsBase.h"
#include "core/items/ItemRules.h"
#include "core/items/Merchant.h"
#include "core/items/Skill.h"
#include "core/items/Weapon.h"
#include "tests/core/DataFixture.h"

#include <set>

namespace game {
namespace {

using testing::ElementsAre, testing::FieldsAre, testing::Optional;
using enum EquipAttribute;
using ItemRules = DataFixture;

TEST_F(ItemRules, APricesLeadingDigitIsItsCurrency)
{
    // The first digit, 1, names money and the remaining 500 is the amount. The long value below
    // still fits a 32-bit int, while a lone 7 gives no price at all.
    EXPECT_THAT(unpackPrice(1500), Optional(FieldsAre(Currency::Money, 500)));
    EXPECT_THAT(unpackPrice(2'000'000'001), Optional(FieldsAre(Currency::Diamond, 1)));
    EXPECT_FALSE(unpackPrice(7));
}

TEST_F(ItemRules, QualityAndGradeGiveTheColour)
{
    // Stands for the colour set beforehand. Quality 12 with grade 3 has no rule, so both updates
    // must leave the old colour as it was.
    constexpr int kKept = 9;
    // Quality, grade, then the colours of goods and of equipment.
    const std::array<int, 4> cases[]{{3, 2, 0, 0},  {4, 0, 1, 1},  {6, 0, 1, 1},         {7, 0, 2, 2},  {9, 0, 3, 3},
                                     {11, 2, 3, 3}, {12, 0, 4, 4}, {12, 2, 6, 6},        {13, 1, 5, 5}, {13, 2, 6, 7},
                                     {14, 2, 0, 7}, {15, 0, 0, 0}, {12, 3, kKept, kKept}};
    // Goods and equipment agree on most pairs but part at the top: grade 2 gives 6 and 7 at
    // quality 13, and 0 and 7 at quality 14.
    for (const auto [quality, grade, goodsColor, weaponColor] : cases) {
        GoodsBase& goods = *GoodsBase::create();
        Weapon& weapon = *Weapon::create();
        goods.color = weapon.color = kKept;
        goods.quality = weapon.quality = quality;
        goods.subKind = weapon.rank = grade;
        goods.updateColor();
        weapon.updateColor();
        EXPECT_EQ(std::pair(goods.color, weapon.color), std::pair(goodsColor, weaponColor)) << quality << " " << grade;
    }
}

TEST_F(ItemRules, ASavedRollComesBackExactlyEvenWhenItIsZero)
{
    Weapon& stencil = *Weapon::create();
    stencil.deputy.base[Hit] = 200;
    std::set<int> factors;
    for (int i = 0; i < 1000; ++i) {
        const Weapon& rolled = *stencil.clone();
        factors.insert(rolled.deputy.factors[Hit]);
        // This copy has made a random roll of its own, so equal totals prove that the saved
        // factors replaced it. A saved zero must count as a roll and not as a missing value.
        Weapon& loaded = *stencil.clone();
        loaded.updateDeputyAttrib(rolled.deputy);
        // The factor is a percentage of the base, and one percent of 200 is 2.
        ASSERT_EQ(rolled.totals.values[Hit], 200 + 2 * rolled.deputy.factors[Hit]);
        ASSERT_EQ(loaded.totals.values, rolled.totals.values);
    }
    // Forty values starting at -20. A thousand rolls make it all but certain that each turns up.
    EXPECT_EQ(factors.size(), 40u);
    EXPECT_EQ(*factors.begin(), -20);
}

TEST_F(ItemRules, SmeltingRaisesMainAttributesAndEndsWithOneStar)
{
    SmeltPromote* row = tables().smeltPromotes.emplace_back(SmeltPromote::create());
    row->smeltLevel = 12;
    row->percent = 10;
    Weapon& weapon = *Weapon::create();
    weapon.level = 25;
    weapon.quality = 12;
    weapon.main.base[MaxHP] = 500;
    weapon.main.base[Hit] = 35;
    weapon.main.current = weapon.main.base;

    // The table has no row for level 3, so Hit keeps its 35. The price is 500 x 3 for the third
    // tier of ten levels, plus the 3500 of colour 4.
    weapon.setSmeltLevel(3);
    EXPECT_EQ(weapon.totals.values[Hit], 35);
    EXPECT_EQ(weapon.getSmeltMoney(), 5000);
    EXPECT_EQ(weapon.getSmeltProbability(), 10000);
    weapon.setSmeltLevel(12);
    // MaxHP gains ten percent of 500. Hit gains 12, the smelt level, where ten percent would give
    // just 3. Dodge has no base and so gains nothing.
    EXPECT_THAT((std::array{weapon.totals.values[MaxHP], weapon.totals.values[Hit], weapon.totals.values[Dodge]}),
                ElementsAre(550, 47, 0));
    EXPECT_EQ(weapon.getSmeltProbability(), 5000);
    weapon.setSmeltLevel(25);
    weapon.setSmeltLevel(20);
    // Quality rises by one step and no further, although the level was set twice. At level 20 no
    // chance of another success remains.
    EXPECT_EQ(weapon.quality, 13);
    EXPECT_EQ(weapon.getSmeltProbability(), 0);
}

TEST_F(ItemRules, StrengtheningCostsMoreByLevelTierAndColourAndGetsRiskierPastTen)
{
    // The price is (smelt level + 2) x 100, times one more than the full tens of the item's level,
    // plus an amount for the colour. For smelt level 10 and item level 55 that is 1200 x 6 + 5000.
    // Chances are out of ten thousand: certain up to level 9 here, then 6000 at level 10 and lower
    // from there.
    const struct {
        int smeltLevel, itemLevel, color, money, chance;
    } cases[] = {
        {0, 9, 0, 200, 10000},            // Below the first tier of ten levels.
        {9, 10, 1, 2200 + 500, 10000},    // 1100 x 2, and one share of 500.
        {10, 55, 5, 7200 + 5000, 6000},   // 1200 x 6, and ten shares.
        {11, 0, 2, 1300 + 1500, 5500},    // A piece without a level.
        {13, 100, 3, 16500 + 2500, 4500}, // 1500 x 11.
        {15, 30, 4, 6800 + 3500, 4000},   // 1700 x 4.
        {16, 70, 6, 14400 + 10000, 3000}, // 1800 x 8.
        {18, 1, 6, 2000 + 10000, 3000},
        {19, 200, 7, 44100 + 50000, 2000}, // 2100 x 21, and a hundred shares.
    };
    for (const auto& [smeltLevel, itemLevel, color, money, chance] : cases) {
        SCOPED_TRACE(smeltLevel);
        Weapon& weapon = *Weapon::create();
        weapon.level = itemLevel;
        weapon.setSmeltLevel(smeltLevel);
        // Set after the smelt level, so that nothing done by that call can replace the colour of
        // the case.
        weapon.color = color;
        EXPECT_EQ(weapon.getSmeltMoney(), money);
        EXPECT_EQ(weapon.getSmeltProbability(), chance);
    }
}

TEST_F(ItemRules, ElementsAndCarriedBuffsCountInTotalsAndScore)
{
    Weapon& stencil = *Weapon::create();
    stencil.quality = 10;
    stencil.level = 10;
    stencil.element = 5;
    stencil.deputy.buffCodes = {34001, 0, 18002, 0};
    const Weapon& dark = *stencil.clone();
    EXPECT_EQ(dark.totals.values[PhysicalDefence], -150);
    EXPECT_EQ(dark.totals.buffs[0]->buffID, BuffId::Flame);
    // This comes to 5 x 65 = 325. The lost defence counts against the score.
    EXPECT_EQ(dark.getTotalScore(), 5 * (90 / 5 - 150 / 5 + 2 * 30 + 17));
    stencil.element = 6;
    // The element takes effect when a piece is cloned, so the changed stencil needs a new copy.
    EXPECT_EQ(stencil.clone()->totals.values[FlatReduction], 50);

    // Fractions of a point add up before the score is cut: 5 x (0.98 + 1.9 + 1.5 + 3 x 1.2) = 39.9.
    Weapon& plain = *Weapon::create();
    plain.totals.values[MaxHP] = 49;
    plain.totals.values[Hit] = 19;
    plain.totals.values[CritRate] = 75;
    plain.level = 3;
    plain.color = 1;
    // Cutting each part on its own would give 5 x (0 + 1 + 1 + 3) = 25.
    EXPECT_EQ(plain.getTotalScore(), 39);
}

TEST_F(ItemRules, ASkillsFormulasFollowItsRealOrPlannedLevel)
{
    Skill& skill = *Skill::create();
    skill.type = SkillType::Passive;
    skill.openLevel = 10;
    // The digits are a base and an amount per level: 2 + 3 x 2 = 8 points at level 2, and 2 + 3 x
    // 10 = 32 at level 10.
    skill.pointCode = 23;
    skill.flatDamage = 100;
    skill.flatDamagePerLevel = 10;
    skill.damagePercentCode = 15005;
    skill.addBaseAttribe({{30}});
    EXPECT_FALSE(skill.checkOpen(9));
    // Points alone raise no tip while the skill is unlearned, even 99 of them.
    EXPECT_FALSE(skill.checkNewTipsWithPoint(99));
    EXPECT_TRUE(skill.checkOpen(10));
    skill.setLevel(2);
    // A skill that already has a level no longer counts as one to open.
    EXPECT_FALSE(skill.checkOpen(10));
    EXPECT_EQ(skill.attributes[MaxHP], 60);
    // 150 + 2 x 5 percent of 1000 is 1600, and the flat part adds 100 + 2 x 10.
    EXPECT_EQ(skill.getFinallyDamage(1000), 1720);
    EXPECT_FALSE(skill.checkNewTipsWithPoint(7));
    EXPECT_TRUE(skill.checkNewTipsWithPoint(8));
    EXPECT_EQ(skill.getSkillDownLevel(3), 8);

    // A planned level has no effect until preparing is set. Before that the skill still answers
    // from its real level 2.
    skill.setPrepareLevel(10);
    EXPECT_FALSE(skill.isMaxLevel());
    skill.preparing = true;
    EXPECT_TRUE(skill.isMaxLevel());
    EXPECT_EQ(skill.getUPNeedPoint(), 32);
}

TEST_F(ItemRules, EachBuffSlotOfASkillTakesItsOwnDigits)
{
    Skill& skill = *Skill::create();
    // Slots read from the left in groups: 1, 02 and 03 here, and groups of three digits in the two
    // codes below.
    skill.buffLevelCode = 10203;
    skill.buffChanceCode = 7'008'009;
    skill.buffTimeCode = 5'000'002;
    // Slot 0 matches no group and comes last, so it ends up as the fourth buff. It is still added,
    // with level 0, and logs the error.
    for (const int slot : {1, 2, 3, 0})
        skill.addBuff(slot, BuffId::PowerIntensify);
    const Skill::Buffs& buffs = skill.clone()->getBuffList();
    ASSERT_EQ(buffs.size(), 4u);
    // This buff has one percent of its own for each level.
    for (int slot = 1; slot <= 3; ++slot)
        EXPECT_EQ(std::pair(buffs[slot - 1]->level, buffs[slot - 1]->probability), std::pair(slot, slot + 6 + slot));
    // Seconds on top of its own 400 ticks.
    EXPECT_THAT((std::array{buffs[0]->affectTime, buffs[1]->affectTime, buffs[2]->affectTime}),
                ElementsAre(400 + 5 * 40, 400, 400 + 2 * 40));
    EXPECT_EQ(buffs[3]->level, 0);
    EXPECT_THAT(errors, ElementsAre("addBuff : this skill carries too many buff!"));
}

TEST_F(ItemRules, AMerchantSortsByColourTypeLevelAndId)
{
    Merchant& merchant = *Merchant::create();
    // Each piece is id, colour, type and level. Colour runs from high to low, then type from low
    // to high, then level and id from high to low, so 4 stands before 0 although they differ by id
    // alone.
    const std::array<int, 4> pieces[]{{0, 1, 0, 10}, {1, 1, 5, 90}, {2, 3, 7, 1}, {3, 1, 0, 20}, {4, 1, 0, 10}};
    for (const auto [id, color, type, level] : pieces) {
        Weapon* weapon = Weapon::create();
        std::tie(weapon->id, weapon->color, weapon->type, weapon->level) =
            std::tuple(id, color, WeaponType{type}, level);
        merchant.addAObject(weapon, false);
    }
    std::vector<int> ids;
    for (const RewardItem& item : merchant.getGoodsList())
        ids.push_back(item.weapon->id);
    EXPECT_THAT(ids, ElementsAre(2, 3, 4, 0, 1));
}

} // namespace
} // namespace game
