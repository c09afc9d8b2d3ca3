/*
 * Opens the hero menu through clicks, presses its widgets as a player would, and compares what the
 * pages show with the hero's own state. The fixture hands out weapons and missions directly, finds
 * list rows by their index and lets the menu settle after a press. Goods are mostly given before
 * the menu opens, so that the pages are built with them. The tests cover equipment, items and
 * missions, locked tabs, and the way from the HUD and back to the world.
 */
#include "core/items/GoodsBase.h"
#include "core/items/Mission.h"
#include "core/items/Weapon.h"
#include "core/items/WeaponSystem.h"
#include "forms/menu/frmAttribeMain.h"
#include "platform/ui/ScrollView.h"
#include "tests/plays/OpenHeroMenu.h"

namespace game {
namespace {

class HeroMenuTest : public FieldTest {
protected:
    static constexpr int kSettleTicks = 20;

    // Valid only while the menu is loaded, since the form is dereferenced and cast without a
    // check.
    static frmAttribeMain& menu()
    {
        return static_cast<frmAttribeMain&>(*frmManager::sharedfrmManager().loadedForm(FormId::HeroMenu));
    }
    void open(MenuTab tab)
    {
        ASSERT_NO_FATAL_FAILURE(openHeroMenuByClicks(driver(), tab));
        tick(kSettleTicks);
    }
    void press(std::string_view widget)
    {
        click(widget);
        tick(kSettleTicks);
    }
    // Serves rows that share one widget name and so cannot be clicked by it.
    void press(ui::Widget* widget)
    {
        ASSERT_TRUE(driver().tap(widget->worldCenter()));
        tick(kSettleTicks);
    }
    static ui::Widget* row(std::string_view list, std::size_t index) { return menu().find(list)->widgets().at(index); }
    void pressInBag(const Weapon* weapon)
    {
        // The list shows the bag in its own order, so a weapon's place in the bag is also its row.
        // A weapon that is not in the bag gives an index one past the last piece.
        press(row("SV_EQUIP", std::ranges::find(hero().bag, weapon) - hero().bag.begin()));
    }
    /// Gives the hero the first piece of the table that fits.
    static Weapon* give(const std::function<bool(const Weapon&)>& fits)
    {
        // Ids run upwards from 0 without gaps, and the first missing stencil ends the search. If
        // nothing fits, the result is null.
        for (int id = 0; const Weapon* stencil = WeaponSystem::sharedWeaponSystem().getAWeaponStencil(id); ++id) {
            if (fits(*stencil))
                return hero().createAWeapon(id);
        }
        return nullptr;
    }
    static Weapon* give(WeaponType type, int color, int level = 1)
    {
        return give(
            [=](const Weapon& piece) { return piece.type == type && piece.color == color && piece.level == level; });
    }
    static Mission* giveMission(MissionKind kind)
    {
        auto* mission = makeParked<Mission>();
        mission->kind = kind;
        mission->name = "清剿哥布林"_gbk;
        mission->texts[0] = "遗迹里的哥布林越来越多，罗德队长请你去教训它们一顿。"_gbk;
        hero().currentMissions.emplace_back(mission);
        return mission;
    }
    static int attack() { return hero().getAllAttribute(Attribute::PhysicalAttack); }
};

TEST_F(HeroMenuTest, WearsComparesUnloadsAndDiscardsAPiece)
{
    const RefPtr<Weapon> sword = give(WeaponType::Sword, 3);
    // May be null when the hero starts with an empty main slot; the count in the bag allows for
    // that below.
    const RefPtr<Weapon> former = hero().worn[kMainWeaponSlot];
    const Attributes before = hero().attributes;
    const int money = hero().getMoney();
    open(MenuTab::Equipment);

    pressInBag(sword);
    EXPECT_TRUE(shows(sword->name.utf8()));
    press("BTN_CompareEquipR");
    // Comparing may work out the new values but must leave the hero's attributes as they were.
    EXPECT_TRUE(std::ranges::equal(hero().attributes, before));
    const ui::Widget* promised = menu().find("ATL_COMPARE_PHYATK");
    EXPECT_EQ(promised->color(), (Color{0, 255, 0}));

    press("BTN_EquipedR");
    EXPECT_EQ(hero().worn[kMainWeaponSlot], sword);
    // The number promised by the comparison must be the attack the hero really gets by wearing the
    // sword.
    EXPECT_EQ(promised->text(), std::to_string(attack()));
    EXPECT_EQ(std::ranges::count(hero().bag, former), former ? 1 : 0);
    EXPECT_FALSE(shownForm(FormId::WeaponDetail));

    const int armed = attack();
    press("BTN_EquipedSword");
    press("BTN_EQUIPED_UNLOAD");
    EXPECT_FALSE(hero().worn[kMainWeaponSlot]);
    EXPECT_LT(attack(), armed);

    pressInBag(sword);
    press("BTN_SellEquipR");
    // Declining keeps the piece, so the same question can be asked again and accepted.
    press("BTN_NO");
    EXPECT_EQ(std::ranges::count(hero().inventory, sword), 1);
    press("BTN_SellEquipR");
    press("BTN_YES");
    EXPECT_EQ(std::ranges::count(hero().inventory, sword), 0);
    // Giving the piece away pays nothing, whatever the button is called.
    EXPECT_EQ(hero().getMoney(), money);
}

TEST_F(HeroMenuTest, ADarkPieceCanTakeTheDefenceBelowZeroAndThePagesSaySo)
{
    constexpr int kDark = 5;
    Weapon* ring = give(WeaponType::Ring, 1);
    ring->element = kDark;
    ring->quality = 14;
    // Element and quality were changed by hand, so the attributes must be worked out again before
    // the ring is worn.
    ring->calculateAllAttrib();
    open(MenuTab::Equipment);
    pressInBag(ring);
    press("BTN_CompareEquipR");
    press("BTN_EquipedR");
    const int defence = hero().getAllAttribute(Attribute::PhysicalDefence);
    // Without a negative defence the labels below would prove nothing about the minus sign.
    ASSERT_LT(defence, 0);
    for (const char* label : {"ATL_COMPARE_PHYDEF", "ATL_EQUIP_PHYDEF"})
        EXPECT_EQ(menu().find(label)->text(), std::to_string(defence)) << label;
    press("BTN_ATTRIB_BG");
    EXPECT_EQ(menu().find("ATL_ATT_PHYDEF")->text(), std::to_string(defence));
}

TEST_F(HeroMenuTest, WearsTheBestAndRefusesWhatDoesNotFit)
{
    Weapon* tooHigh = give(WeaponType::Sword, 3, 50);
    Weapon* foreign = give(WeaponType::Lance, 4);
    // The lesser ring is given first, so taking the first one that fits would pick the wrong ring.
    give(WeaponType::Ring, 1);
    Weapon* ring = give(WeaponType::Ring, 4);
    open(MenuTab::Equipment);
    for (const auto& [piece, reason] : {std::pair{tooHigh, "等级不足"}, {foreign, "无法装备该类型装备"}}) {
        pressInBag(piece);
        press("BTN_EquipedR");
        EXPECT_TRUE(shows(reason));
        EXPECT_NE(hero().worn[kMainWeaponSlot], piece);
    }
    press("BTN_BACK"); // The details' own.
    // Counts worn and carried pieces together. The second press finds the best already worn and
    // must neither lose nor duplicate anything.
    const std::size_t owned = hero().inventory.size();
    press("BTN_HITEQUIP");
    press("BTN_HITEQUIP");
    EXPECT_EQ(hero().worn[kRingSlot], ring);
    EXPECT_EQ(hero().bag.size() + std::ranges::count_if(hero().worn, [](Weapon* piece) { return piece; }), owned);
}

TEST_F(HeroMenuTest, TheDetailsShowStarsSmeltBonusesAndAForeignKind)
{
    Weapon* lance = give(WeaponType::Lance, 4);
    lance->setSmeltLevel(5);
    lance->quality = 13;
    lance->main.current[EquipAttribute::CritRate] = 305;
    lance->smeltBonus[EquipAttribute::CritRate] = 20;
    open(MenuTab::Equipment);
    pressInBag(lance);

    const frmBase& details = *shownForm(FormId::WeaponDetail);
    EXPECT_EQ(details.find("LBL_WEAPON_NAME")->text(), lance->name.utf8() + "+5");
    // Red marks a kind this hero cannot wear.
    EXPECT_EQ(details.find("LBL_WEAPON_TYPE")->color(), (Color{255, 0, 0}));
    EXPECT_TRUE(details.find("IMG_WEAPON_START12_2")->isVisible());
    EXPECT_FALSE(details.find("IMG_WEAPON_START13")->isVisible());
    EXPECT_TRUE(std::ranges::any_of(details.find("PNL_EQUIP_DEPUTY")->widgets(), [](ui::Widget* entry) {
        const ui::Widget* value = entry->tryFind("ATL_DEPUTY_VALUE");
        // Rates are in hundredths of a percent: 305 becomes 3>05=, with > between whole and
        // hundredths. The smelt bonus of 20 follows between : and ; as <0>20=.
        return value && value->text() == "3>05=:<0>20=;";
    }));
}

TEST_F(HeroMenuTest, AnItemActsAtOnceAndIsPaidForWhenItsMessageCloses)
{
    // Emptying the goods first makes the potion the first row and its count exactly 3.
    hero().ownedGoods.clear();
    hero().goodsTable[toInt(GoodsId::HPPotion)]->setCount(0);
    const GoodsBase* potion = hero().addAGoods(toInt(GoodsId::HPPotion), 3);
    // With 1 HP left, any healing is visible.
    hero().setAllAttribute(Attribute::HP, 1);
    open(MenuTab::Items);

    press(row("SV_PROP", 0));
    press("BTN_PROPDIALOG0_USING");
    EXPECT_GT(hero().getHP(), 1);
    // The healing has happened while the message is open, but the potion is not yet taken; closing
    // the message brings 3 down to 2.
    EXPECT_EQ(potion->getCount(), 3);
    press("BTN_BG");
    EXPECT_EQ(potion->getCount(), 2);

    press(row("SV_PROP", 0));
    press("BTN_PROPDIALOG0_USING");
    EXPECT_TRUE(shows("物品冷却中"));
    press("BTN_BG");
    // A potion refused for its cooldown costs nothing, even after the message closes.
    EXPECT_EQ(potion->getCount(), 2);

    press(row("SV_PROP", 0));
    press("BTN_PROPDIALOG0_DISCARD");
    press("BTN_YES");
    // Discarding takes the remaining two at once. The row stays, with its button disabled.
    EXPECT_TRUE(hero().ownedGoods.empty());
    EXPECT_FALSE(row("SV_PROP", 0)->find("BTN_ITEMS")->isEnabled());
}

TEST_F(HeroMenuTest, ShowsAMissionAndKeepsALongListScrollable)
{
    hero().currentMissions.clear();
    Mission* mission = giveMission(MissionKind::Main);
    mission->NewTips = mission->hasObjectives = true;
    mission->setMonsterType({9999, 0, 0});
    mission->setMonsterNeedCount({8, 0, 0});
    mission->setRewardProperty({{0, 100}, {1, 5}, {5, 200}});
    // Fifteen missions in all overfill the list, so the slider has something to scroll.
    for (int i = 0; i < 14; ++i)
        giveMission(MissionKind::Main);
    open(MenuTab::Missions);
    press("BTN_LINE_MISSION");
    EXPECT_TRUE(shows("暂无任务"));
    press("BTN_MAIN_MISSION");
    // Choosing the page that is already open must leave the list scrollable.
    press("BTN_MAIN_MISSION");
    EXPECT_TRUE(menu().find("SLD_MissionItems")->isEnabled());

    press(row("SV_MISSION", 0));
    EXPECT_FALSE(mission->NewTips);
    EXPECT_TRUE(shows(":0/8"));
    ui::Widget* rewards = menu().find("PNL_MISSION_REWARD");
    // Rewards are placed downwards from the top of the content, so the expected heights are
    // measured from there.
    const float top = rewards->contentSize().height;
    EXPECT_EQ(rewards->find("IMG_REWARD_STONE")->position(), Point(115, top - 10));
    EXPECT_EQ(rewards->find("IMG_REWARD_EXP")->position(), Point(15, top - 35));
}

TEST_F(HeroMenuTest, RefusesLockedTabsAndGivesTheHeroBackToTheWorld)
{
    const int x = hero().worldX();
    world().setScriptVar(ScriptVar::SkillsPageLocked, 1);
    open(MenuTab::Attributes);
    press("BTN_SKILL_BG");
    EXPECT_EQ(menu().currentTab(), MenuTab::Attributes);
    // The tutorial opens the skills page although the lock is still set, and refuses the items
    // page instead.
    world().tutorialMode = true;
    press("BTN_SKILL_BG");
    press("BTN_PROP_BG");
    EXPECT_EQ(menu().currentTab(), MenuTab::Skills);
    world().tutorialMode = false;

    press("BTN_BACK");
    EXPECT_EQ(world().curState, GameState::Run);
    EXPECT_EQ(hero().worldX(), x);
    EXPECT_TRUE(hero().isVisible());
    // The menu shows the live hero, so closing it must hang him back under the world's actors at
    // his old place.
    EXPECT_EQ(hero().parent(), world().getRootNode(RootLayer::Actors));
}

TEST_F(HeroMenuTest, LeadsFromTheHudToStrengtheningAPiece)
{
    const Weapon* sword = give(WeaponType::Sword, 3);
    press("BTN_ENTER_UI");
    press("BTN_EQUIP_BG");
    pressInBag(sword);
    press("BTN_StrengthenEquipR");
    EXPECT_EQ(menu().currentTab(), MenuTab::Smelt);
    // The details stay open beside the strengthening page, and the first press of back closes
    // them.
    EXPECT_TRUE(shownForm(FormId::WeaponDetail));
    press("BTN_BACK");
    EXPECT_FALSE(shownForm(FormId::WeaponDetail));
}

} // namespace
} // namespace game
