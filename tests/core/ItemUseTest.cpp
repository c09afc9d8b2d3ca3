// Goods, skills, merchants and missions in the running game.

#include "core/items/GoodsSystem.h"
#include "core/items/MerchantSystem.h"
#include "core/items/MissionSystem.h"
#include "core/items/SkillSystem.h"
#include "core/items/WeaponSystem.h"
#include "tests/support/GameTest.h"

#include <set>

namespace game {
namespace {

// Dereferences the result at once, so it suits ids that have a template; an unknown id gives null.
GoodsBase& makeGoods(GoodsId id)
{
    return *GoodsSystem::sharedGoodsSystem().createAGoods(toInt(id));
}

using Items = GameTest;

TEST_F(Items, TemplatesCarryTheirRowsAndUnknownIdsGiveNothing)
{
    const GoodsBase& holy = makeGoods(GoodsId::HolyPotion);
    EXPECT_EQ(holy.priceType, Currency::Diamond);
    EXPECT_EQ(holy.sellPrice(), 1);
    EXPECT_EQ(holy.buffs.size(), 1u);
    // A copy gets buffs of its own, so changing one potion's buff leaves the template's alone.
    EXPECT_NE(holy.buffs.at(0), holy.clone()->buffs.at(0));
    EXPECT_EQ(makeGoods(GoodsId::SkillReset).sellValue, makeGoods(GoodsId::SkillReset).price);
    EXPECT_EQ(holy.getCoolDown(), 40 * kTicksPerSecond);
    // The wait is worked out from the world's present mode on each call, so the same potion goes
    // from 40 to 90 seconds. The mode is put back afterwards because the world is shared.
    world().fightMode = FightMode::Arena;
    EXPECT_EQ(holy.getCoolDown(), 90 * kTicksPerSecond);
    world().fightMode = FightMode::Normal;

    const Weapon& sword = *WeaponSystem::sharedWeaponSystem().createAWeapon(334);
    EXPECT_EQ(sword.name, "暮光之誓"_gbk);
    EXPECT_EQ((std::array{sword.element, sword.color, sword.iconId, sword.appearanceCode}), (std::array{4, 5, 7, 707}));
    EXPECT_EQ(WeaponSystem::sharedWeaponSystem().getAWeaponStencil(0)->element, 0);

    // The count is one past the last valid id. It and negative ids give null in place of an
    // object.
    EXPECT_EQ(GoodsSystem::sharedGoodsSystem().createAGoods(kGoodsClassCount), nullptr);
    EXPECT_EQ(WeaponSystem::sharedWeaponSystem().createAWeapon(-1), nullptr);
    EXPECT_EQ(SkillSystem::sharedSkillSystem().createASkill(-1), nullptr);
}

TEST_F(Items, ASkillsManaGrowsWithItsLevelExceptForOneAndIsFreeInTheTutorial)
{
    Skill& skill = *Skill::create();
    // Splits into 15 and 03, a base and an amount per level: 15 + 3 x 4 = 27.
    skill.mpCode = 1503;
    skill.setLevel(4);
    world().tutorialMode = false;
    EXPECT_EQ(skill.getNeedMP(), 27);
    // For this skill the amount is taken off: 15 - 3 x 4 = 3. At level 9 that would be -12, so the
    // cost stops at 1.
    skill.id = 55;
    EXPECT_EQ(skill.getNeedMP(), 3);
    skill.setLevel(9);
    EXPECT_EQ(skill.getNeedMP(), 1);
    world().tutorialMode = true;
    EXPECT_EQ(std::pair(skill.getNeedMP(), skill.getCoolDown()), std::pair(0, 200));
}

TEST_F(Items, OnlyOrdinaryMerchantsPutThreeDifferentRareItemsFirst)
{
    for (Merchant* merchant : MerchantSystem::shardMerchantSystem().merchants) {
        merchant->updateRareList();
        // Repeated on purpose: a second update must replace the rare items and not add three more.
        merchant->updateRareList();
        const RewardList shown = merchant->getGoodsList();
        std::set<int> rare;
        // Whatever the shown list has beyond the normal one is rare and stands at the front.
        // Inserting into the set fails on a repeated id, so this also proves the items differ.
        for (size_t i = 0; i < shown.size() - merchant->normalList.size(); ++i)
            EXPECT_TRUE(rare.insert(merchant->sellsGoods ? shown[i].goods->id : shown[i].weapon->id).second);
        EXPECT_EQ(rare.size(), merchant->isOrdinary() ? 3u : 0u) << merchant->id;
    }
    EXPECT_EQ(MerchantSystem::shardMerchantSystem().merchantAt(MerchantSystem::kTowerMerchant)->kind,
              Merchant::kTowerKind);
}

using ItemUse = FieldTest;

TEST_F(ItemUse, GoodsActOnTheHero)
{
    const auto use = [](GoodsId id) {
        makeGoods(id).affactObject(&hero());
        hero().updateSpecialBuff();
    };
    // Both values start at 1, so the first potion has to fill health and leave mana at 1 before
    // the second fills mana.
    hero().setAllAttribute(Attribute::HP, 1);
    hero().setAllAttribute(Attribute::MP, 1);
    use(GoodsId::HPPotion);
    EXPECT_EQ(std::pair(hero().getHP(), hero().getMP()), std::pair(hero().getMAXHP(), 1));
    use(GoodsId::MPPotion);
    EXPECT_EQ(hero().getMP(), hero().getMAXMP());

    use(GoodsId::HolyPotion);
    // The effect has to last past 7 seconds and be over by 9.
    tick(7 * kTicksPerSecond);
    EXPECT_TRUE(hero().isInvincible());
    tick(2 * kTicksPerSecond);
    EXPECT_FALSE(hero().isInvincible());

    use(GoodsId::SpecialPotion);
    tick(20 * kTicksPerSecond);
    // The special potion's buff is still running after 20 seconds, and it is the one buff left, so
    // the earlier potion's is gone.
    EXPECT_EQ(hero().activeBuffs.size(), 1u);

    hero().levelUP(197);
    use(GoodsId::LevelUPPotion);
    EXPECT_EQ(hero().level, kMaxLevel);
}

TEST_F(ItemUse, AMissionCountsItsKillsAndPaysWhatTheHeroCanUse)
{
    constexpr int kId = 900;
    constexpr int kMonster = 2;
    constexpr int kSword = 334;
    constexpr int kBlades = 335;
    // The mission is put into the hero's own table first, because dealing finds it there by id.
    Mission& mission = *hero().missionTable.emplace_back(Mission::create());
    mission.id = kId;
    mission.setMonsterType({kMonster, 0, 0});
    // Each slot pairs with the monster type above it. Two kills are needed in the first, and slots
    // with zeros ask for nothing.
    mission.setMonsterNeedCount({2, 0, 0});
    mission.setRewardProperty({{toInt(RewardProperty::Money), 70}});
    mission.setRewardGoods({{toInt(GoodsId::SkillReset), 3}});
    mission.setRewardEquip({{kSword, 1}, {kBlades, 1}});
    const auto deal = [](MissionState operation, int offset = 0) {
        MissionSystem::sharedMissionSystem().dealAMission(&hero(), kId + offset, operation);
    };

    deal(MissionState::Accepted, 1); // No mission has the next id.
    EXPECT_TRUE(hero().currentMissions.empty());
    deal(MissionState::Accepted);
    EXPECT_TRUE(world().newTips.bMissionMainNewTips);
    EXPECT_FALSE(mission.killMonster(kMonster + 1));
    EXPECT_TRUE(mission.killMonster(kMonster));
    // Going back to the offered state gives the mission up, and the one kill already counted is
    // lost. Both kills are needed again after it is accepted anew.
    deal(MissionState::Offered);
    EXPECT_EQ(mission.getMonsterCount()[0], 0);

    deal(MissionState::Accepted);
    EXPECT_TRUE(mission.killMonster(kMonster) && mission.killMonster(kMonster));
    EXPECT_EQ(mission.state, MissionState::ObjectivesMet);
    // Once the objectives are met, further kills of the same monster are no longer counted.
    EXPECT_FALSE(mission.killMonster(kMonster));

    // Read just before completion, so the difference is the mission's pay and nothing the hero
    // earned earlier.
    const int money = hero().getMoney();
    deal(MissionState::Completed);
    EXPECT_EQ(hero().getMoney(), money + 70);
    EXPECT_EQ(hero().getAGoods(toInt(GoodsId::SkillReset))->getCount(), 3);
    // Both pieces are listed as rewards, but the hero receives the sword and not the blades, which
    // this hero cannot use.
    EXPECT_TRUE(hero().CheckEquipmentExist(kSword));
    EXPECT_FALSE(hero().CheckEquipmentExist(kBlades));
    EXPECT_TRUE(mission.FinishedOnce);
    EXPECT_FALSE(world().newTips.bMissionControlNewTips);
}

} // namespace
} // namespace game
