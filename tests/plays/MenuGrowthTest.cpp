// The pages of the hero menu on which the hero grows: skills, strengthening and the sacrifice.

#include "core/ZTools.h"
#include "core/input/KeyCondition.h"
#include "core/items/GoodsBase.h"
#include "core/items/Skill.h"
#include "core/items/Weapon.h"
#include "core/tables/RewardManager.h"
#include "forms/menu/SmeltPage.h"
#include "platform/armature/Armature.h"
#include "platform/ui/Inspect.h"
#include "tests/plays/OpenHeroMenu.h"

namespace game {
namespace {

// Common steps for the growth pages. A failed assertion inside a helper ends that helper but not
// the test calling it, which goes on to its own checks.
class MenuGrowth : public FieldTest {
protected:
    // Each press waits this long so that forms and animations have come to rest before the next
    // check or tap.
    static constexpr int kSettleTicks = 25;
    static constexpr int kPurse = 1'000'000;

    void open(MenuTab tab)
    {
        ASSERT_NO_FATAL_FAILURE(openHeroMenuByClicks(driver(), tab));
        tick(kSettleTicks);
    }
    void press(std::string_view name)
    {
        click(name);
        tick(kSettleTicks);
    }
    /// Among the drawn widgets of that name in a form.
    static ui::Widget* drawn(std::string_view name, std::size_t index = 0, FormId form = FormId::HeroMenu)
    {
        // Matches are gathered in drawing order, so the index tells apart cells that share a name.
        // An index past the last match gives null, which tests use to show that a widget is not
        // drawn. The form itself must be open.
        std::vector<ui::Widget*> found;
        ui::forEachDrawnWidget(*shownForm(form), [&](ui::Widget& widget) {
            if (widget.name() == name)
                found.push_back(&widget);
        });
        return index < found.size() ? found[index] : nullptr;
    }
    void press(std::string_view name, std::size_t index)
    {
        ui::Widget* widget = drawn(name, index);
        // Stops here with the name in the message instead of following a null pointer.
        ASSERT_TRUE(widget) << name;
        ASSERT_TRUE(driver().tap(widget->worldCenter()));
        tick(kSettleTicks);
    }
    static void setPurse(int money, int diamonds)
    {
        hero().setMoney(money);
        hero().setDiamond(diamonds);
    }
};

class SkillsPage : public MenuGrowth {
protected:
    // Free and total points are equal, so none count as spent.
    static void setPoints(int points) { hero().freedomSkillPoint = hero().totalSkillPoint = points; }
};

TEST_F(SkillsPage, ARaiseCostsItsPointsAndAResetGivesThemBackForDiamonds)
{
    Skill& skill = *hero().activeSkills[0];
    const int need = skill.getUPNeedPoint();
    setPoints(need);
    // The reset costs 50 diamonds, as 60 leave 10 below, so 49 is one too few.
    setPurse(0, 49);
    open(MenuTab::Skills);
    press("BTN_SKILLPOINT_ADD", 0);
    // The first raise used up the points, so this second press must change nothing: level 2, not
    // 3.
    press("BTN_SKILLPOINT_ADD", 0);
    EXPECT_EQ(skill.getLevel(), 2);
    EXPECT_EQ(hero().freedomSkillPoint, 0);
    EXPECT_EQ(drawn("ATL_SKILL_POINT")->text(), "2");
    EXPECT_EQ(drawn("ATL_LEVELUP")->text(), std::to_string(skill.getUPNeedPoint()));
    // A raise that has been made cannot be taken back singly; the reset is the way to regain
    // points.
    EXPECT_FALSE(drawn("BTN_SKILLPOINT_MINUS")->isTouchable());

    press("BTN_SKILL_SUBLIME");
    // Without enough diamonds the question is not even asked.
    EXPECT_FALSE(shownForm(FormId::Question));
    setPurse(0, 60);
    press("BTN_SKILL_SUBLIME");
    press("BTN_NO");
    // Declining leaves the level alone, and the diamonds too, as the later remainder of 10
    // confirms.
    EXPECT_EQ(skill.getLevel(), 2);
    press("BTN_SKILL_SUBLIME");
    press("BTN_YES");
    EXPECT_EQ(skill.getLevel(), 1);
    EXPECT_EQ(hero().getDiamond(), 10);
    // The reset returns exactly what the one raise had cost.
    EXPECT_EQ(drawn("ATL_FREEDOM_SKILLPOINT")->text(), std::to_string(need));
}

TEST_F(SkillsPage, RefusesClosedAndMasteredSkillsAndEverythingInTheTutorial)
{
    setPoints(100);
    open(MenuTab::Skills);
    // Selecting a closed skill still shows its name with the note, but does not open it.
    press("BTN_SKILL", 1);
    EXPECT_TRUE(shows("(未开启)"));
    EXPECT_EQ(hero().activeSkills[1]->getLevel(), 0);
    press("BTN_SKILLPOINT_ADD", 1);
    EXPECT_TRUE(shows("技能未开启"));
    press("BTN_BG");

    // The tutorial has its own refusal. The mode is switched off again so that the next press
    // reaches the check for the highest level.
    world().tutorialMode = true;
    press("BTN_SKILLPOINT_ADD", 0);
    EXPECT_TRUE(shows("功能暂未开启"));
    world().tutorialMode = false;

    hero().activeSkills[0]->setLevel(Skill::kMaxLevel);
    press("BTN_SKILLPOINT_ADD", 0);
    EXPECT_TRUE(shows("技能等级已达上限"));
    // None of the three refusals may take a point.
    EXPECT_EQ(hero().freedomSkillPoint, 100);
}

TEST_F(SkillsPage, TheLiveHeroPerformsTheSelectedSkillForFree)
{
    const int x = hero().worldX();
    const Attributes before = hero().attributes;
    open(MenuTab::Skills);
    // Taps directly and waits just two ticks, because a full settling time could run past the
    // start of the movement.
    ASSERT_TRUE(driver().tap(drawn("BTN_SKILL")->worldCenter()));
    tick(2);
    EXPECT_NE(hero().state(), ActorState::Stand);
    EXPECT_TRUE(hero().isVisible());
    EXPECT_TRUE(shows("技能伤害:"));
    EXPECT_TRUE(tickUntil([] { return hero().state() == ActorState::Stand; }, 400));
    press("BTN_BACK");
    EXPECT_EQ(hero().worldX(), x);
    // The performance uses the real hero, so his place and all his attributes must come back
    // unchanged when the menu closes.
    EXPECT_TRUE(hero().attributes == before);
}

TEST_F(SkillsPage, TheGuideLeadsToAPassiveSkillThatMakesTheHeroStronger)
{
    setPoints(20);
    hero().OpenSkillAvailable({hero().passiveSkills[0]->id});
    // Brings the attributes up to date after the opening, so the gain measured later comes from
    // the raise and not from the skill being opened.
    hero().updateAllAttribute();
    const int power = hero().getFightingValue();
    open(MenuTab::Skills);
    // These taps go to fixed points on the screen rather than to named widgets, so moving the
    // layout means changing the numbers here.
    ASSERT_TRUE(driver().tap({285, 394}));
    tick(kSettleTicks);
    ASSERT_TRUE(driver().tap({445, 320}));
    EXPECT_EQ(hero().passiveSkills[0]->getLevel(), 2);
    EXPECT_GT(hero().getFightingValue(), power);
}

TEST_F(SkillsPage, ThePanelShowsTheShownLevelInTwoColumns)
{
    // Passive rates are kept in hundredths of a percent.
    Skill& passive = *hero().passiveSkills[0];
    // Clearing the attributes first leaves just the three set below, which gives exactly three
    // entries in the panel.
    passive.baseAttributes = {};
    passive.baseAttributes[EquipAttribute::MaxHP] = 30;
    passive.baseAttributes[EquipAttribute::CritRate] = 1205;
    passive.baseAttributes[EquipAttribute::BlockRate] = 1250;
    // The two digits are the base cost and the step: at level 1 that is 2 + 3 x 1 = 5 points.
    passive.pointCode = 23;
    passive.open = true;
    passive.setLevel(1);
    // One point fewer than the raise needs, which turns the cost red.
    setPoints(4);
    open(MenuTab::Skills);
    press("BTN_SKILL_PASSIVE");
    press("BTN_SKILL", 0);

    ui::Widget& panel = *shownForm(FormId::HeroMenu)->find("PNL_SKILL_ATTRIBE");
    const float top = panel.contentSize().height;
    // Asks the panel anew at each call, since its entries may be replaced when the shown level
    // changes.
    const auto items = [&panel] { return panel.widgets(); };
    const auto text = [](ui::Widget* item, std::string_view part) { return std::string(item->find(part)->text()); };
    ASSERT_EQ(items().size(), 3u);
    const float width = items()[0]->contentSize().width;
    // Entries fill rows from left to right: the first two share the height top - 23 and the third
    // starts a row 23 lower. A plain value gets < in front, so 30 reads <30. A rate is split into
    // whole and hundredths, so 1205 reads 12>05= and keeps its zero.
    const struct {
        const char *name, *value;
        Point at;
    } passiveRows[] = {
        {"生命上限", "<30", {2, top - 23}},
        {"暴击率", "12>05=", {width + 10, top - 23}},
        {"格挡率", "12>50=", {2, top - 46}},
    };
    for (std::size_t i = 0; i < std::size(passiveRows); ++i) {
        SCOPED_TRACE(passiveRows[i].name);
        EXPECT_EQ(text(items()[i], "LBL_DEPUTY_NAME"), passiveRows[i].name);
        EXPECT_EQ(text(items()[i], "ATL_DEPUTY_VALUE"), passiveRows[i].value);
        EXPECT_EQ(items()[i]->position(), passiveRows[i].at);
        EXPECT_EQ(items()[i]->find("LBL_DEPUTY_NAME")->color(), (Color{255, 255, 255}));
    }
    // Two points, and three more for each level.
    EXPECT_EQ(drawn("ATL_LEVELUP")->text(), "5");
    EXPECT_EQ(drawn("ATL_LEVELUP")->color(), (Color{255, 0, 0}));

    // A closed skill shows its first level in grey and asks for no points.
    passive.open = false;
    // At level 0 the skill has no effect, yet the panel must still show what the first level would
    // give, hence the same 12>05= as before.
    passive.setLevel(0);
    tick();
    ASSERT_EQ(items().size(), 3u);
    EXPECT_EQ(text(items()[1], "ATL_DEPUTY_VALUE"), "12>05=");
    EXPECT_EQ(items()[1]->find("ATL_DEPUTY_VALUE")->color(), (Color{166, 166, 166}));
    EXPECT_TRUE(shows(passive.name.utf8() + "(未开启)"));
    // The cost is not drawn at all for a closed skill, rather than shown as zero.
    EXPECT_FALSE(drawn("ATL_LEVELUP"));
    // The values of the first level are for show and must not find their way into the skill's own
    // attributes.
    EXPECT_EQ(passive.attributes[EquipAttribute::CritRate], 0);
}

TEST_F(SkillsPage, AnInitiativeSkillEndsWithItsElementAndItsNoteOnANewRow)
{
    // The first skill: a physical fire blow of 12 MP and one more for each level, cooling for three seconds.
    open(MenuTab::Skills);
    press("BTN_SKILL", 0);
    ui::Widget& panel = *shownForm(FormId::HeroMenu)->find("PNL_SKILL_ATTRIBE");
    const float top = panel.contentSize().height;
    const auto items = panel.widgets();
    // Four named entries and the note.
    ASSERT_EQ(items.size(), 5u);
    // A null value leaves the number unchecked, while an empty one demands an empty text. The MP
    // value follows from 12 + 1 at level 1.
    const struct {
        const char *name, *value;
        float y;
    } rows[] = {{"技能伤害:", nullptr, top - 23},
                {"消耗MP:", "13", top - 23},
                {"冷却时间:", "3", top - 46},
                {"火属性/物理", "", top - 46}};
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(items[i]->find("LBL_DEPUTY_NAME")->text(), rows[i].name);
        if (rows[i].value) {
            EXPECT_EQ(items[i]->find("ATL_DEPUTY_VALUE")->text(), rows[i].value);
        }
        EXPECT_EQ(items[i]->position().y, rows[i].y);
    }
    // The note is a label in itself, without name and value parts, so it is checked outside the
    // loop.
    EXPECT_EQ(items[4]->text(), "挥出燃烧的一剑，灼烧面前的敌人。");
    EXPECT_EQ(items[4]->position(), Point(0, top - 46));
    EXPECT_EQ(items[4]->color(), (Color{0, 255, 15}));
}

// The parameter chooses the hero to start with, so the same walk through the list covers the
// skills of both.
class SkillPreview : public MenuGrowth, public testing::WithParamInterface<int> {
    // Replaces the fixture's usual start instead of adding to it, because the hero has to be
    // chosen when the game begins.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(launch());
        startIn(kTestFieldLevel, GetParam());
    }
};

TEST_P(SkillPreview, EverySkillPlaysToItsEnd)
{
    open(MenuTab::Skills);
    auto& list = *shownForm(FormId::HeroMenu)->find<ui::ScrollView>("SV_SKILL");
    for (ui::Widget* row : list.widgets()) {
        // Scrolls the row into view before it is tapped. The offset is capped at the length of the
        // list beyond the view: with a list of 1000, a view of 400 and a row at 900, it is -600
        // and not -900.
        list.setInnerPosition({0, -std::min(row->position().y, list.innerSize().height - list.contentSize().height)});
        // Lets the scrolling take effect, as the tap needs the row's new place on the screen.
        tick();
        ASSERT_TRUE(driver().tap(row->worldCenter()));
        tick();
        const std::string name(row->find("LBL_SKILL_NAME")->text());
        // An auxiliary skill has no movement of its own to show.
        if (std::ranges::any_of(hero().activeSkills, [&](const Skill* skill) {
                return skill->type == SkillType::Auxiliary && skill->name.utf8() == name;
            })) {
            // Such a skill must leave the hero standing, so waiting for a movement would make no
            // sense.
            EXPECT_EQ(hero().state(), ActorState::Stand) << name;
            continue;
        }
        EXPECT_NE(hero().state(), ActorState::Stand) << name;
        // The hero must be standing again before the next row is tapped, or the check for a new
        // movement would see the old one.
        EXPECT_TRUE(tickUntil([] { return hero().state() == ActorState::Stand; }, 600)) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Heroes, SkillPreview, testing::Values(0, 1));

class Strengthening : public MenuGrowth {
protected:
    // Prepares the piece at this index of the hero's strengthening list and lays it in the page.
    // The index also names the cell to press, so the grid must show the list in the same order.
    // The level is set before the page opens, so the page is built with it.
    Weapon& putIn(int level, int index = 0)
    {
        Weapon& weapon = *hero().smeltList[index];
        weapon.setSmeltLevel(level);
        open(MenuTab::Smelt);
        press("BTN_ITEMS", index);
        press("BTN_SMELT_STRENGTHEN");
        return weapon;
    }
    /// Pays, and has the attempt decided by this roll.
    void attempt(std::string_view button, int roll)
    {
        press(button);
        // All entries hold the same roll, so it does not matter where in the table the game reads.
        // The table is replaced after the question has opened and right before the answer, so
        // nothing in between can disturb it.
        ZTools::setRandomTable(std::vector<int>(ZTools::kPerTenThousand, roll));
        click("BTN_YES");
        // A failure ends with a message box and a success with the dimmer lifted, so either one
        // ends the wait.
        ASSERT_TRUE(tickUntil([] { return shownForm(FormId::MessageBox) || !shownForm(FormId::Dimmer); }, 400));
        tick(kSettleTicks);
    }
};

TEST_F(Strengthening, GoldGivesOneLevelAtARisk)
{
    // The first case shows that even the roll 9999 succeeds at level 0. At level 10 the limit is
    // 6000 inclusive: 6000 gives level 11 and 6001 changes nothing. At level 15 a failure also
    // costs a level, so 15 becomes 14.
    const struct {
        int level, roll, after;
    } cases[] = {{0, 9999, 1}, {10, 6000, 11}, {10, 6001, 10}, {15, 4001, 14}};
    Weapon& weapon = putIn(0);
    for (const auto& [level, roll, after] : cases) {
        SCOPED_TRACE(level);
        weapon.setSmeltLevel(level);
        // The price depends on the level, so it is read after the level is set. The purse holds
        // exactly that much.
        const int price = weapon.getSmeltMoney();
        setPurse(price, 0);
        attempt("BTN_SMELT_COMMONBG", roll);
        // A result no higher than the old level is a failure and must say so; a success must not.
        EXPECT_EQ(shows("强化失败"), after <= level);
        // The failure message has to be closed before the page can go on.
        if (after <= level)
            press("BTN_BG");
        EXPECT_EQ(weapon.getSmeltLevel(), after);
        // The price is gone whether the attempt succeeded or failed.
        EXPECT_EQ(hero().getMoney(), 0);
        // The next case presses the same page, which must no longer lie under the dimmer.
        EXPECT_TRUE(tickUntil([] { return !shownForm(FormId::Dimmer); }, 100));
    }
}

TEST_F(Strengthening, TheTutorialAsksNothingChargesNothingAndNeverFails)
{
    const struct {
        const char* button;
        // Diamonds give four levels, 10 to 14, and gold gives one, 19 to 20.
        int level, after;
    } cases[] = {{"BTN_SMELT_SPECIALBG", 10, 14}, {"BTN_SMELT_COMMONBG", 19, 20}};
    // With an empty purse any charge or check of the price would show up.
    setPurse(0, 0);
    Weapon& weapon = putIn(0);
    world().tutorialMode = true;
    for (const auto& [button, level, after] : cases) {
        SCOPED_TRACE(button);
        weapon.setSmeltLevel(level);
        // Far above any chance past level 10.
        ZTools::setRandomTable(std::vector<int>(ZTools::kPerTenThousand, 9999));
        // The shared attempt helper cannot serve here, since it answers a question that the
        // tutorial does not ask.
        press(button);
        EXPECT_FALSE(shownForm(FormId::Question));
        EXPECT_TRUE(tickUntil([] { return !shownForm(FormId::Dimmer); }, 400));
        EXPECT_EQ(std::tuple(weapon.getSmeltLevel(), hero().getMoney(), hero().getDiamond()), std::tuple(after, 0, 0));
    }
}

TEST_F(Strengthening, AnAttemptIsSavedAtOnce)
{
    setPurse(0, kPurse);
    putIn(0);
    attempt("BTN_SMELT_SPECIALBG", 9999);
    // Kept as a plain number, because the restart replaces the hero it came from.
    const int diamonds = hero().getDiamond();
    // Nothing saves by hand before the restart, so the level and the diamonds can return only if
    // the attempt itself stored them.
    restart();
    closeForm(FormId::MainMenu);
    world().intoGameLoad(kTestFieldLevel, LoadMode::Continue);
    awaitLevel(kTestFieldLevel);
    // The piece is looked up again in the loaded hero. Level 4 comes from the four levels that
    // diamonds gave to a piece at 0.
    EXPECT_EQ(hero().smeltList[0]->getSmeltLevel(), 4);
    EXPECT_EQ(hero().getDiamond(), diamonds);
}

TEST_F(Strengthening, TheEquipmentPageHandsOverItsPiece)
{
    // A second piece of the same kind, so only its level tells it from the one already listed.
    Weapon* weapon = hero().createAWeapon(hero().smeltList[0]->id);
    ASSERT_EQ(hero().bag[0].get(), weapon);
    weapon->setSmeltLevel(3);
    open(MenuTab::Equipment);
    press("BTN_ITEMS", 0);
    press("BTN_StrengthenEquipR");
    ASSERT_TRUE(drawn("ATL_SMELT_NEED_MONEY"));
    // The price belongs to level 3, which shows that the page took over this piece and not its
    // twin.
    EXPECT_EQ(drawn("ATL_SMELT_NEED_MONEY")->text(), std::to_string(weapon->getSmeltMoney()));
    EXPECT_TRUE(shownForm(FormId::WeaponDetail));
}

TEST_F(Strengthening, WithTooLittleNothingIsAskedOrTaken)
{
    Weapon& weapon = putIn(0);
    // One coin short for the gold button, with a single diamond for the other.
    const int money = weapon.getSmeltMoney() - 1;
    setPurse(money, 1);
    for (const char* button : {"BTN_SMELT_COMMONBG", "BTN_SMELT_SPECIALBG"}) {
        press(button);
        EXPECT_FALSE(shownForm(FormId::Question));
    }
    // Checks level and purse together after both buttons: a refusal must leave all three alone.
    EXPECT_EQ(std::tuple(weapon.getSmeltLevel(), hero().getMoney(), hero().getDiamond()), std::tuple(0, money, 1));
}

TEST_F(Strengthening, DiamondsStopAtTheLimitAndTheVeilFollowsTheWeaponToItsNewCell)
{
    // Of two like pieces, the one that gains a star moves ahead.
    hero().createAWeapon(hero().smeltList[0]->id);
    setPurse(0, kPurse);
    // From 18 the usual four levels would lead to 22, past the limit of 20.
    Weapon& weapon = putIn(18, 1);
    const std::size_t bagSize = hero().bag.size();
    attempt("BTN_SMELT_SPECIALBG", 9999);
    const auto& prices = RewardManager::sharedRewardManager()->smeltDiamonds;
    EXPECT_EQ(weapon.getSmeltLevel(), 20);
    // Just the two levels gained are paid for, those from 18 to 19 and from 19 to 20. The table is
    // indexed by the level a piece has before the step.
    EXPECT_EQ(hero().getDiamond(), kPurse - prices[18]->price - prices[19]->price);
    EXPECT_EQ(hero().bag.size(), bagSize);
    // The piece began in cell 1 and now leads the list, so whatever the page kept by index must
    // have moved with it.
    ASSERT_EQ(hero().smeltList[0].get(), &weapon);
    for (const int index : {0, 1}) {
        // The veil lies on the cell whose piece is in use, and that cell cannot be pressed again.
        EXPECT_EQ(drawn("BTN_ITEMS", index)->find("IMG_ITEMS_LENS")->isVisible(), index == 0);
        EXPECT_EQ(drawn("BTN_ITEMS", index)->isTouchable(), index != 0);
    }
    // At the limit there is no next level and so no price to show.
    EXPECT_FALSE(drawn("ATL_SMELT_NEED_MONEY"));
    press("BTN_SMELT_COMMONBG");
    EXPECT_TRUE(shows("武器强化已达上限"));
}

TEST_F(Strengthening, ARefilledGridKeepsOneAnimatedIconInEachCell)
{
    hero().smeltList[0]->animatedIcon = 1;
    putIn(0);
    // Taking the piece out and laying it back fills the same cells again. An icon left over from
    // an earlier filling would raise a count below to 2.
    press("BTN_SMELT_NEEDSTRENGTHEN");
    press("BTN_SMELT_UNLOAD");
    press("BTN_ITEMS", 0);
    press("BTN_SMELT_STRENGTHEN");
    const auto icons = [](const Node& holder) {
        // Animated icons are recognised by their type, so other children of a cell do not count.
        return std::ranges::count_if(holder.children(),
                                     [](const Node* node) { return dynamic_cast<const Armature*>(node); });
    };
    EXPECT_EQ(icons(*drawn("BTN_ITEMS", 0)), 1);
    // The neighbouring cell has no animated icon and must not inherit one when the cells are
    // refilled.
    EXPECT_EQ(icons(*drawn("BTN_ITEMS", 1)), 0);
    EXPECT_EQ(icons(*drawn("BTN_SMELT_NEEDSTRENGTHEN")), 1);
}

TEST_F(Strengthening, OnlyTheResultLiftsTheDimmerEvenWhenItIsClosedEarly)
{
    setPurse(kPurse, 0);
    putIn(0);
    auto& menu = static_cast<frmAttribeMain&>(*shownForm(FormId::HeroMenu));
    press("BTN_SMELT_COMMONBG");
    click("BTN_YES");
    // Calls the form directly while the attempt is still running, as if the details were being
    // closed early. Neither call may lift the dimmer, because the result is still to come.
    menu.EquipDisplayAttribeFinished(FormResult::Yes);
    menu.DisposeWeaponAttribeDialog();
    EXPECT_TRUE(shownForm(FormId::Dimmer));
    // The details opening again mark the result; closing them now does lift the dimmer.
    ASSERT_TRUE(tickUntil([] { return shownForm(FormId::WeaponDetail); }, 400));
    menu.DisposeWeaponAttribeDialog();
    EXPECT_FALSE(shownForm(FormId::Dimmer));
}

class Sacrifice : public MenuGrowth {
protected:
    static int tokens(int kind) { return hero().sacrificeGoods[kind]->getCount(); }
    /// Pieces of equipment and goods, tokens aside.
    static int possessions()
    {
        // Tokens are left out so that paying with them cannot hide the prize: one prize raises the
        // count by 1 however the draw was paid for.
        int count = static_cast<int>(hero().inventory.size());
        for (const GoodsBase* goods : hero().goodsTable)
            count += goods->opensSacrifice() ? 0 : goods->getCount();
        return count;
    }
};

TEST_F(Sacrifice, ADrawTakesTokensOrElseThePriceAndGivesOnePrize)
{
    struct Holdings {
        int tokens, money, diamonds;
    };
    // The small draw takes one token and the large one five, or else the full price. With 1 token
    // the large draw of kind 0 leaves it and takes 5 x 5000 = 25000 in money. For kind 1, five of
    // 6 tokens go and the 75 diamonds stay. Money one short of 5000 is refused, and kind 3 cannot
    // be bought at all, so 4 tokens are too few even with a full purse.
    const struct {
        int kind;
        const char* button;
        Holdings before, after;
        bool drawn;
    } cases[] = {
        {0, "BTN_INSPIRATION", {1, 5000, 0}, {0, 5000, 0}, true},
        {0, "BTN_FOCUS", {1, 25000, 0}, {1, 0, 0}, true},
        {0, "BTN_INSPIRATION", {0, 4999, 99}, {0, 4999, 99}, false},
        {1, "BTN_FOCUS", {6, 0, 75}, {1, 0, 75}, true},
        {1, "BTN_INSPIRATION", {0, 0, 15}, {0, 0, 0}, true},
        {2, "BTN_FOCUS", {4, 0, 199}, {4, 0, 199}, false},
        {3, "BTN_FOCUS", {4, kPurse, kPurse}, {4, kPurse, kPurse}, false},
    };
    open(MenuTab::Sacrifice);
    for (const auto& [kind, button, before, after, drawn] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", kind, button));
        GoodsBase& token = *hero().sacrificeGoods[kind];
        // Clears what the previous case left, so the token count is exactly the one in the table.
        hero().removeAGoods(token, token.getCount());
        if (before.tokens > 0)
            hero().addAGoods(token.classId, before.tokens);
        setPurse(before.money, before.diamonds);
        // Taken after the tokens and the purse are set, right before the draw.
        const int owned = possessions();
        press(fmt::format("BTN_SACRIFICE_ITEM{}", kind));
        press(button);
        EXPECT_EQ(std::tuple(tokens(kind), hero().getMoney(), hero().getDiamond()),
                  std::tuple(after.tokens, after.money, after.diamonds));
        EXPECT_EQ(possessions(), owned + drawn);
        if (before.tokens > 0 && after.tokens == 0) {
            // The last token leaves the bag.
            EXPECT_EQ(std::ranges::count(hero().ownedGoods, &token, &RefPtr<GoodsBase>::get), 0);
            // Qualified because the case's own field of the same name hides the helper.
            EXPECT_EQ(MenuGrowth::drawn(fmt::format("ATL_SACRIFICE_ITEM{}", kind))->text(), "0");
        }
        ASSERT_EQ(shownForm(FormId::SacrificeResult) != nullptr, drawn);
        // This is the last case, so its message may stay open. The others close either the result
        // or the choice, leaving the page free for the next round.
        if (kind == 3)
            EXPECT_TRUE(shows("物品数量不足"));
        else
            press(drawn ? "BTN_BACK" : "BTN_CONTINUE");
    }
}

TEST_F(Sacrifice, TheDrawAndTheGuaranteePickTheDropGroupAndRepeatAsksAgain)
{
    // Each group gives a potion of its own, so the prize tells which was used.
    RewardManager& tables = *RewardManager::sharedRewardManager();
    // Drop groups of kind 1, in the order small, large, small guaranteed, large guaranteed.
    const int rows[] = {20, 72, 105, 109};
    for (int potion = 0; potion < std::ssize(rows); ++potion) {
        // The new group will stand at the current end of the list, so its index is the size before
        // it is added. Changing the order of these two steps would make the index one too high.
        tables.dropGroups[rows[potion]]->rateGroups = {static_cast<int>(tables.rateGroups.size())};
        RateGroup& group = *tables.rateGroups.emplace_back(RateGroup::create());
        // The full weight, with a single prize in the group, leaves nothing to chance.
        group.weight = ZTools::kPerTenThousand;
        group.prizes = {{PrizeKind::Goods, potion}};
    }
    setPurse(0, kPurse);
    open(MenuTab::Sacrifice);
    press("BTN_SACRIFICE_ITEM1");
    for (int potion = 0; potion < std::ssize(rows); ++potion) {
        // A counter of 1 makes the guarantee due with this draw; at 5 it is not, and the ordinary
        // group is used.
        const int counter = potion < 2 ? 5 : 1;
        hero().sacrificeGuarantees[1] = counter;
        const int had = hero().goodsTable[potion]->getCount();
        press(potion % 2 ? "BTN_FOCUS" : "BTN_INSPIRATION");
        EXPECT_EQ(hero().goodsTable[potion]->getCount(), had + 1) << potion;
        // The counter falls by one with each of these draws, from 5 to 4 or from 1 to 0.
        EXPECT_EQ(hero().sacrificeGuarantees[1], counter - 1);
        // Leads back to the choice, which is why the next round can press a draw button without
        // picking the token again.
        press("BTN_REPEAT");
    }
}

TEST_F(Sacrifice, ADrawFromTablesThatGiveNothingTakesNothing)
{
    RewardManager& tables = *RewardManager::sharedRewardManager();
    // The first group of each run belongs to kind 0 and the other kinds follow in order, so this
    // empties the small, the large and both guaranteed groups of all kinds.
    for (const int first : {19, 71, 104, 108}) {
        for (int kind = 0; kind < kSacrificeKindCount; ++kind)
            tables.dropGroups[first + kind]->rateGroups.clear();
    }
    // Covers payment with tokens and with the purse, so both ways must hold back until a prize is
    // certain.
    const struct {
        int kind;
        const char* button;
        int tokens;
    } cases[] = {{0, "BTN_INSPIRATION", 1}, {0, "BTN_FOCUS", 0}, {1, "BTN_FOCUS", 0}, {3, "BTN_INSPIRATION", 1}};
    open(MenuTab::Sacrifice);
    for (const auto& [kind, button, count] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", kind, button));
        GoodsBase& token = *hero().sacrificeGoods[kind];
        hero().removeAGoods(token, token.getCount());
        if (count > 0)
            hero().addAGoods(token.classId, count);
        setPurse(kPurse, kPurse);
        const int owned = possessions();
        const int guarantee = hero().sacrificeGuarantees[kind];
        press(fmt::format("BTN_SACRIFICE_ITEM{}", kind));
        press(button);
        EXPECT_EQ(std::tuple(tokens(kind), hero().getMoney(), hero().getDiamond(), possessions()),
                  std::tuple(count, kPurse, kPurse, owned));
        // A draw without a prize must not bring the guarantee any nearer either.
        EXPECT_EQ(hero().sacrificeGuarantees[kind], guarantee);
        EXPECT_FALSE(shownForm(FormId::SacrificeResult));
        // The roll reports the fault of the tables.
        const std::vector<std::string> errors = driver().host().takeErrors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("no prize"), std::string::npos) << errors[0];
    }
}

TEST_F(Sacrifice, TheGuidedDrawLiesUnderTheGuideAndLeavesTheGuaranteeAlone)
{
    // One token pays for the small draw the guide asks for.
    hero().addAGoods(toInt(GoodsId::SilverSacrifice), 1);
    const int counter = hero().sacrificeGuarantees[0];
    open(MenuTab::Sacrifice);
    KeyCondition& guide = *world().keyCondition;
    world().setScriptVar(ScriptVar::Guide, 10);
    // The script variable and the guide are set to the same step, as the test skips all that comes
    // before it.
    guide.initKeyConditions(10);
    tick(2 * kSettleTicks);
    ASSERT_TRUE(guide.hitKeyConditionsEnd(GuideStep::SacrificeButton));
    for (const char* button : {"BTN_SACRIFICE_ITEM0", "BTN_INSPIRATION"}) {
        // Gives the guide time to reach the next button before it is pressed.
        tick(2 * kSettleTicks);
        press(button);
    }
    tick(2 * kSettleTicks);
    // The guided result offers no repeat, so the player can only go on.
    EXPECT_FALSE(drawn("BTN_REPEAT", 0, FormId::SacrificeResult));
    press("BTN_BACK");
    EXPECT_TRUE(guide.isShowing(GuideStep::EquipmentTab));
    EXPECT_EQ(world().scriptVar(ScriptVar::GuidedSacrifice), 2);
    // An ordinary draw lowers this counter by one; the guided one must not touch it.
    EXPECT_EQ(hero().sacrificeGuarantees[0], counter);
}

TEST_F(Sacrifice, TheMenuStaysWhileItsDialogIsOpen)
{
    open(MenuTab::Sacrifice);
    // The back button is let go of only once the choice has opened.
    ASSERT_TRUE(driver().down(1, drawn("BTN_BACK")->worldCenter()));
    press("BTN_SACRIFICE_ITEM0");
    // The finger went down on the back button before the dialog opened. Letting go now must not
    // close the menu beneath it.
    ASSERT_TRUE(driver().up(1));
    tick(kSettleTicks);
    EXPECT_TRUE(shownForm(FormId::HeroMenu));
    ASSERT_TRUE(shownForm(FormId::SacrificeType));
    press("BTN_CONTINUE");
    // With the choice closed the same button works again.
    press("BTN_BACK");
    EXPECT_FALSE(shownForm(FormId::HeroMenu));
    EXPECT_FALSE(shownForm(FormId::SacrificeType));
    EXPECT_EQ(world().curState, GameState::Run);
}

TEST_F(Sacrifice, ATabLetGoOfOnceTheChoiceHasOpenedOverItIsNotChosen)
{
    open(MenuTab::Sacrifice);
    const auto& menu = static_cast<const frmAttribeMain&>(*shownForm(FormId::HeroMenu));
    ASSERT_TRUE(driver().down(1, drawn("BTN_EQUIP_BG")->worldCenter()));
    press("BTN_SACRIFICE_ITEM0");
    // The finger is still on the tab, but the choice now lies over it, so the release must not
    // change the page.
    ASSERT_TRUE(driver().up(1));
    tick(kSettleTicks);
    ASSERT_TRUE(shownForm(FormId::SacrificeType));
    EXPECT_EQ(menu.currentTab(), MenuTab::Sacrifice);
    press("BTN_CONTINUE");
    // The held tab must not take effect later either, once the choice is gone.
    EXPECT_EQ(menu.currentTab(), MenuTab::Sacrifice);
    press("BTN_EQUIP_BG");
    EXPECT_EQ(menu.currentTab(), MenuTab::Equipment);
}

TEST_F(Sacrifice, TwoFingersOnTheTokensOpenOneChoice)
{
    open(MenuTab::Sacrifice);
    ASSERT_TRUE(driver().down(1, drawn("BTN_SACRIFICE_ITEM0")->worldCenter()));
    ASSERT_TRUE(driver().down(2, drawn("BTN_SACRIFICE_ITEM1")->worldCenter()));
    // Both fingers are down for a tick before either is lifted, so both tokens are pressed at the
    // same time.
    tick();
    ASSERT_TRUE(driver().up(1));
    ASSERT_TRUE(driver().up(2));
    tick(kSettleTicks);
    // Closes a single choice. If each finger had opened one, another would still be showing.
    press("BTN_CONTINUE");
    EXPECT_FALSE(shownForm(FormId::SacrificeType));
}

TEST_F(Sacrifice, AScriptCanOpenTheOracleDraw)
{
    hero().addAGoods(toInt(GoodsId::ImplySacrifice), 1);
    // Set before the menu opens, since the page looks at it on opening and brings up the choice
    // without a token being pressed.
    world().setScriptVar(ScriptVar::OpenSacrificePage, 1);
    open(MenuTab::Sacrifice);
    // The request is marked as done by this value, so it does not still read as 1.
    EXPECT_EQ(world().scriptVar(ScriptVar::OpenSacrificePage), 1000);
    press("BTN_INSPIRATION");
    // The one token given above pays for the small draw, so none is left.
    EXPECT_EQ(tokens(3), 0);
    EXPECT_TRUE(shownForm(FormId::SacrificeResult));
}

} // namespace
} // namespace game
