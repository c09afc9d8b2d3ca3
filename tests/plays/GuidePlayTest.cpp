// Guides that the whole game meets only by chance: the first potions, and the princess's thanks after the story.

#include "core/data/DuplicateInfos.h"
#include "core/items/GoodsBase.h"
#include "core/items/Mission.h"
#include "core/script/ScriptSystem.h"
#include "forms/menu/frmAttribeMain.h"
#include "tests/plays/GuideWatch.h"
#include "tests/support/AutoPlayer.h"
#include "tests/support/GameTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

constexpr int kTicksPerSecond = 40;
constexpr int kLowHealth = 900;

// Goods the hero does not have count as zero, so counts can be compared before and after without a
// null check.
int countOf(GoodsId id)
{
    const GoodsBase* goods = world().hero->getAGoods(toInt(id));
    return goods ? goods->getCount() : 0;
}

class GuidePlayTest : public GameTest {
protected:
    // changeHP takes a difference: from 1500, a target of 900 passes -600.
    static void lowerHealthTo(int health) { hero().changeHP(health - hero().getHP()); }
};

TEST_F(GuidePlayTest, TheFirstLowHealthOfTheFirstDungeonShowsBothPotionsOnce)
{
    startIn(kTownLevel);
    tick(2);
    world().EnterDuplicate(&story(1));
    world().send(story(1).levelId);
    awaitLevel(story(1).levelId);
    AutoPlayer player(driver());
    // Waits for the dungeon's own line before waiting for the script to end; otherwise the second
    // wait could succeed before the script had even begun.
    ASSERT_TRUE(player.readUntil([&] { return shows("还有点补给"); }, 600));
    ASSERT_TRUE(player.readUntil([] { return !ScriptSystem::sharedScriptSystem().isRunning(); }, 600));
    // Attached after the dungeon has loaded, because the watch hangs on the scene that is running
    // at this moment.
    const RefPtr<GuideWatch> watch = GuideWatch::onScene();
    const int potions = countOf(GoodsId::HPPotion);
    const int holyWater = countOf(GoodsId::HolyPotion);

    lowerHealthTo(kLowHealth);
    ASSERT_TRUE(tickUntil([] { return world().keyCondition->isShowing(GuideStep::FirstHealthPotion); }, 5));
    EXPECT_TRUE(world().keyCondition->paused);
    ASSERT_TRUE(player.readUntil([] { return !world().keyCondition->active; }, 20 * kTicksPerSecond))
        << driver().state();
    // The sets must match exactly, so a touch during any other guide step fails the test as well
    // as a missing one.
    EXPECT_EQ(watch->touched, (std::set<int>{57, 60}));
    EXPECT_THAT(watch->strays, testing::IsEmpty());
    EXPECT_GT(hero().getHP(), kLowHealth);
    // What the guide pours costs nothing.
    EXPECT_EQ(countOf(GoodsId::HPPotion), potions);
    EXPECT_EQ(countOf(GoodsId::HolyPotion), holyWater);

    // The same drop in health again: for a whole second, 40 ticks, the guide must stay inactive.
    lowerHealthTo(kLowHealth);
    tick(kTicksPerSecond);
    EXPECT_FALSE(world().keyCondition->active);
}

TEST_F(GuidePlayTest, ThePrincesssThanksAfterTheStoryOpenTheOracleDrawAtOnce)
{
    constexpr Point kElder{520, 340};
    startIn(kTownLevel);
    AutoPlayer player(driver());
    ASSERT_TRUE(player.followLessons());
    // Marks missions 0 to 7 as completed, which puts the story behind the hero without playing it.
    for (int chapter = 0; chapter < 8; ++chapter)
        hero().getMission(chapter)->state = MissionState::Completed;

    const auto talkToTheElder = [&] {
        ASSERT_TRUE(player.walkTo(static_cast<int>(kElder.x), static_cast<int>(kElder.y))) << driver().state();
        // Reaching the spot is not enough: the talk button is pressed only once the hero has
        // someone to talk to.
        ASSERT_TRUE(tickUntil([] { return hero().talkingNpc != nullptr; })) << driver().state();
        tick(20);
        click("BTN_NPC_TALK");
    };
    talkToTheElder();
    ASSERT_TRUE(player.readUntil([] { return shownForm(FormId::SacrificeType) != nullptr; }, 20 * kTicksPerSecond))
        << driver().state();
    const auto& menu = static_cast<const frmAttribeMain&>(*shownForm(FormId::HeroMenu));
    EXPECT_EQ(menu.currentTab(), MenuTab::Sacrifice);
    EXPECT_EQ(world().scriptVar(ScriptVar::OpenSacrificePage), kScriptVarDone);
    EXPECT_TRUE(shownForm(FormId::SacrificeType)->find("IMG_ITEMS3")->isVisible());
    EXPECT_EQ(countOf(GoodsId::ImplySacrifice), 1);

    // The form can be shown before its button takes touches, and a click made too early would be
    // lost.
    ASSERT_TRUE(tickUntil([] { return shownForm(FormId::SacrificeType)->find("BTN_INSPIRATION")->isTouchable(); }));
    // The draw is checked from both sides: the single ImplySacrifice is used up, and the inventory
    // grows by one piece.
    const std::size_t pieces = hero().inventory.size();
    click("BTN_INSPIRATION");
    ASSERT_TRUE(tickUntil([] { return shownForm(FormId::SacrificeResult) != nullptr; }));
    EXPECT_EQ(countOf(GoodsId::ImplySacrifice), 0);
    EXPECT_EQ(hero().inventory.size(), pieces + 1);
    ASSERT_TRUE(player.readUntil([] { return world().curState == GameState::Run; }, 20 * kTicksPerSecond))
        << driver().state();

    // Thanked once.
    talkToTheElder();
    // The first draw left the count at zero, so a second gift would show as one. Waiting for the
    // ordinary line first proves that this talk has really taken place.
    ASSERT_TRUE(tickUntil([&] { return shows("镇门在东边"); }, 200)) << driver().state();
    EXPECT_EQ(countOf(GoodsId::ImplySacrifice), 0);
}

} // namespace
} // namespace game
