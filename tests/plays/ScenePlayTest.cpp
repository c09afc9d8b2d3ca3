#include "core/data/DuplicateInfos.h"
#include "core/items/WeaponSystem.h"
#include "core/script/ScriptSystem.h"
#include "forms/hud/frmShelter.h"
#include "tests/support/AutoPlayer.h"
#include "tests/support/GameTest.h"

// The scenes of the story as a player meets them: the camera that goes to show a boss, and the HUD that steps aside
// for an arrival.
namespace game {
namespace {

constexpr int kFirstDungeon = 1;
constexpr int kFirstBossDungeon = 3;
// The reveal is a moment, not a scene: the camera's two pans and the pause between them.
constexpr int kLongestRevealTicks = 6 * 40;

class ScenePlayTest : public GameTest {
protected:
    /// A new hero, for whom the dungeon is the newest one, with its level, the skills opened so far, green pieces and
    /// a few potions; then into the dungeon.
    void enterAsNewest(int dungeon)
    {
        startIn(kTownLevel);
        tick(2);
        world().unlockADuplicate(dungeon);
        world().setScriptVar(ScriptVar::StoryProgress, dungeon);
        growTo(dungeon);
        wearAdvisedPieces(dungeon);
        hero().addAGoods(toInt(GoodsId::HPPotion), 5);
        hero().addfullHP(false);
        world().EnterDuplicate(&story(dungeon));
        world().send(story(dungeon).levelId);
        awaitLevel(story(dungeon).levelId);
    }

    static const ui::Widget& hudButton(std::string_view name) { return *frmShelter::Instance->find(name); }
    static bool menusOn() { return hudButton("BTN_PAUSE").isEnabled() && hudButton("BTN_ENTER_UI").isEnabled(); }
    static bool inState(GameState state) { return world().curState == state; }
};

TEST_F(ScenePlayTest, TheHudFadesForTheFirstArrivalAndComesBackForTheFight)
{
    enterAsNewest(kFirstDungeon);
    AutoPlayer player(driver());
    ASSERT_TRUE(player.readUntil([] { return inState(GameState::TrailerRun); }, 400)) << driver().state();
    EXPECT_EQ(hudButton("BTN_PAUSE").displayedOpacity(), 0);
    EXPECT_EQ(hudButton("Button_ATK").displayedOpacity(), 0);

    ASSERT_TRUE(player.readUntil([&] { return shows("哥布林堵住了古道"); }, 400)) << driver().state();
    EXPECT_EQ(hudButton("BTN_PAUSE").displayedOpacity(), 0) << "the talk keeps the HUD away";
    ASSERT_TRUE(player.readUntil([] { return !ScriptSystem::sharedScriptSystem().isRunning(); }, 800));
    // The HUD takes touches again once it has faded in.
    ASSERT_TRUE(tickUntil([] { return hudButton("BTN_PAUSE").displayedOpacity() == platform::Node::kOpaque; }, 80));
    tick(2);
    click("BTN_PAUSE");
    EXPECT_TRUE(tickUntil([] { return inState(GameState::Pause); }, 10)) << driver().state();
}

TEST_F(ScenePlayTest, TheCameraGoesToShowTheBossAndBringsThePlayerBack)
{
    enterAsNewest(kFirstBossDungeon);
    AutoPlayer player(driver());
    ASSERT_TRUE(player.playUntil([] { return inState(GameState::ScriptViewSpot); })) << driver().state();
    const int start = world().playClock;
    const ZObject* boss = nullptr;
    for (const RefPtr<ZObject>& object : world().objectTable) {
        if (object && object->classId() == ClassId::ThreeFormBoss)
            boss = object.get();
    }
    ASSERT_NE(boss, nullptr);
    EXPECT_FALSE(menusOn()) << "no menu opens over the camera's move";
    const int heroX = hero().worldX();

    // Out to the boss, who appears where the camera stops; then back to the hero.
    int farthest = world().cameraX;
    ASSERT_TRUE(tickUntil(
        [&] {
            farthest = std::max(farthest, world().cameraX);
            return inState(GameState::Run);
        },
        kLongestRevealTicks));
    // The camera's centre reaches the boss, or the map's end before it.
    const int lastCentre = world().getBoundaryArray(nullptr).x1 - kScreenWidth / 2;
    EXPECT_EQ(farthest + kScreenWidth / 2, std::min(boss->worldX(), lastCentre));
    EXPECT_GT(farthest + kScreenWidth / 2, heroX + 100) << "the camera went to the boss";
    ASSERT_TRUE(tickUntil([] { return world().cameraTarget == world().hero; }, kLongestRevealTicks));
    EXPECT_LE(world().playClock - start, kLongestRevealTicks);
    EXPECT_TRUE(boss->isAlive());
    EXPECT_TRUE(menusOn());

    // The boss has its say on the first visit, and the fight goes on as ever.
    EXPECT_TRUE(player.playUntil([] { return world().scriptVar(ScriptVar::Results) != 0; })) << driver().state();
}

} // namespace
} // namespace game
