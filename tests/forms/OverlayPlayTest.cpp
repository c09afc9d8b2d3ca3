/*
 * Plays the prompt overlay inside a running game and checks what the player would see. The tests
 * act on the world, the hero or the overlay itself, let a number of ticks pass, and then look at
 * drawn texts, widgets, open forms and the world's state. The tick counts matter: banners, masks
 * and forms open and close over time, so a check made too early or too late meets another phase.
 * Three fixtures differ in where the game stands when a test begins. Several tests restart the
 * game or alter shared tables, so the order of their steps is part of what they check.
 */
#include "actors/buffs/BuffBase.h"
#include "actors/buffs/BuffSystem.h"
#include "core/data/DuplicateInfos.h"
#include "core/ids/LevelId.h"
#include "core/input/GameControl.h"
#include "core/input/KeyCondition.h"
#include "core/items/Weapon.h"
#include "core/notices/RareEquipDispaly.h"
#include "core/tables/RewardManager.h"
#include "forms/overlay/frmPromptTips.h"
#include "platform/armature/Armature.h"
#include "platform/base/Http.h"
#include "platform/scene/Director.h"
#include "platform/ui/Inspect.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

/// The overlay in the running game.
class OverlayPlayTest : public GameTest {
protected:
    // Dereferences the shared instance without a check, so call it only while the overlay exists.
    static frmPromptTips& overlay() { return *frmPromptTips::mInstance; }

    // Puts the find into the world's queue rather than calling the overlay, so a banner appears
    // only once ticks have run. The color decides which name picture is shown: 3 gives
    // IMG_HOLY_NAME and 7 gives IMG_TALE_NAME1.
    static void findRare(const GbkText& name, int color)
    {
        Weapon* weapon = Weapon::create();
        weapon->name = name;
        weapon->color = color;
        world().rareDisplay->addAEquip(weapon);
    }
};

TEST_F(OverlayPlayTest, RareFindsTakeTurns)
{
    findRare("晨曦之剑"_gbk, 3);
    // Both finds are queued within the same tick, so the second has to wait. At tick 120 the first
    // is still up, at 160 the second has replaced it, and at 280 both are gone.
    findRare("永夜之刃"_gbk, 7);
    tick(120);
    EXPECT_TRUE(shows("晨曦之剑"));
    EXPECT_TRUE(overlay().find("IMG_HOLY_NAME")->isVisible());
    tick(40);
    EXPECT_TRUE(shows("永夜之刃"));
    EXPECT_TRUE(overlay().find("IMG_TALE_NAME1")->isVisible());
    // Both name pictures belong to the same overlay, so the former one has to be switched off or
    // two would show at once.
    EXPECT_FALSE(overlay().find("IMG_HOLY_NAME")->isVisible());
    tick(120);
    EXPECT_FALSE(shows("永夜之刃"));
    EXPECT_TRUE(overlay().find("IMG_NODE_FG")->children().empty());
}

TEST_F(OverlayPlayTest, ABannerCutShortDoesNotBlockTheNext)
{
    findRare("晨曦之剑"_gbk, 3);
    // Three ticks let the first banner start without finishing. If clearing the queue left it
    // counted as playing, the second find below would wait for an end that does not come.
    tick(3);
    world().cleanAllRareEquip();
    tick(40);
    EXPECT_FALSE(shows("晨曦之剑"));
    findRare("永夜之刃"_gbk, 5);
    tick(40);
    EXPECT_TRUE(shows("永夜之刃"));
}

TEST_F(OverlayPlayTest, AnEntryWithoutTheServersTimeIsRefused)
{
    // Empty until the listener is called, which tells a missing answer from an answer of No.
    std::optional<FormResult> heard;
    overlay().addListenerCallBack([&](FormResult result) { heard = result; });
    showForm(FormId::Waiting);
    overlay().CheckEnterTowerTimeFromServer({});
    tick(20);
    EXPECT_EQ(heard, FormResult::No);
    EXPECT_FALSE(shownForm(FormId::Waiting));
    EXPECT_TRUE(shows("无法连接服务器"));
    // A refused entry must not leave the run marked as online, because
    // AClearedFloorCountsOnlineWhateverTheAnswer shows that this flag decides whether a cleared
    // floor is recorded.
    EXPECT_FALSE(world().onlineRun);
}

/// The same, with a hero.
class OverlayFieldTest : public FieldTest {
protected:
    static frmPromptTips& overlay() { return *frmPromptTips::mInstance; }
};

TEST_F(OverlayFieldTest, AGuideStepOpensItsGridOnceTheMaskHasClosedIn)
{
    const GameControl& control = *world().gameControl;
    const Point inGrid = GameControl::getSpecialGridArray(GuideStep::StartDungeon).center();
    overlay().addAMaskArea(GuideStep::StartDungeon);
    // The mask takes hold before its opening does: after 34 ticks input is already checked but the
    // grid's centre is refused, and after 38 it is accepted.
    tick(34);
    EXPECT_TRUE(control.isNeedCheck());
    EXPECT_FALSE(control.checkSpecialGrid(inGrid));
    tick(4);
    EXPECT_TRUE(control.checkSpecialGrid(inGrid));
    EXPECT_TRUE(shows("进入关卡"));
    EXPECT_EQ(overlay().childByTag(frmPromptTips::kHand)->position(), inGrid);

    // No tick follows, so the hint and the hand have to go at once and not after an animation.
    overlay().cleanATeachingGuide(GuideStep::StartDungeon);
    EXPECT_FALSE(shows("进入关卡"));
    EXPECT_FALSE(overlay().childByTag(frmPromptTips::kHand));
}

TEST_F(OverlayFieldTest, AGuideStepThatEndsEarlyLeavesNothingBehind)
{
    // Counted before any guide is added, so a mask, hint or hand left over by any of the three
    // steps below changes the final count.
    const std::size_t children = overlay().children().size();
    overlay().addATeachingGuide(GuideStep{100}); // It has no hint.
    tick(40);
    overlay().addATeachingGuide(GuideStep::Attack);
    overlay().addATeachingGuide(GuideStep::Joystick);
    // Five ticks are well short of the spotlight's closing, so the step ends halfway. The 60 ticks
    // after it give a delayed action time to run, and it must not switch the input check back on.
    tick(5);
    overlay().cleanATeachingGuide(GuideStep::Joystick);
    tick(60);
    EXPECT_FALSE(world().gameControl->isNeedCheck());
    EXPECT_EQ(overlay().children().size(), children);
}

TEST_F(OverlayFieldTest, AStepBeyondTheHintTableShowsAnEmptyHint)
{
    // A reference into the shared table, while the next line takes a full copy to restore from.
    auto& hints = RewardManager::sharedRewardManager()->hints;
    const auto shipped = hints;
    // Cuts the table so that its last index is one below EquipmentTab, making that step the first
    // one without an entry.
    hints.resize(toInt(GuideStep::EquipmentTab));
    overlay().addAMaskArea(GuideStep::EquipmentTab);
    tick(40);
    EXPECT_TRUE(
        world().gameControl->checkSpecialGrid(GameControl::getSpecialGridArray(GuideStep::EquipmentTab).center()));
    EXPECT_FALSE(shows(shipped.at(toInt(GuideStep::EquipmentTab)).utf8()));
    // The table belongs to a shared manager, so it is put back. The checks above are EXPECTs,
    // which go on after a failure; an ASSERT there would return early and leave the table short.
    hints = shipped;
}

TEST_F(OverlayFieldTest, EachLowHealthLessonEndsByATapInItsGrid)
{
    KeyCondition& guide = *world().keyCondition;
    for (const int scenario : {24, 25, 26}) {
        SCOPED_TRACE(scenario);
        // The cure's slot shows only while a harm lasts.
        if (scenario == 25)
            BuffSystem::produceBuff(BuffId::Poison, 1)->addExtraProbability(100)->affectObject(hero());
        // As the hero starts them.
        guide.initKeyConditions(scenario);
        world().setScriptVar(ScriptVar::Guide, scenario);
        // The tap below counts only once the spotlight has closed in, so the lesson gets a full
        // second first.
        tick(kTicksPerSecond);
        ASSERT_TRUE(guide.active);
        // The grid is looked up from the step the guide is now in, so the test need not know which
        // step belongs to which scenario.
        ASSERT_TRUE(driver().tap(GameControl::getSpecialGridArray(guide.currentStep).center()));
        tick();
        EXPECT_FALSE(guide.active);
        EXPECT_FALSE(world().gameControl->isNeedCheck());
    }
}

/// A new hero in town.
class OverlayTownTest : public GameTest {
protected:
    // Launches the game itself instead of calling the base SetUp. A fatal failure inside launch()
    // would return from launch() alone, and the macro makes it end SetUp too, before a level is
    // started in a game that is not up.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(launch());
        startIn(kTownLevel);
        tick(kTicksPerSecond);
    }
    /// Long enough for a shown step's spotlight to close in and its grid to open.
    void settle() { tick(kTicksPerSecond); }
    // Asks about the centre of the step's grid alone, the same point that tapIn() touches.
    static bool opens(GuideStep step)
    {
        return world().gameControl->checkSpecialGrid(GameControl::getSpecialGridArray(step).center());
    }
    // A failed ASSERT returns from this helper but not from the test, so callers check afterwards
    // that the expected form has opened.
    void tapIn(GuideStep step) { ASSERT_TRUE(driver().tap(GameControl::getSpecialGridArray(step).center())); }
};

TEST_F(OverlayTownTest, AStepWaitsWhileAFormCoversItsControlAndShowsOnceItIsInFront)
{
    KeyCondition& guide = *world().keyCondition;
    // The shop opens over the hero-menu button just as the lesson begins.
    click("BTN_PKSHOP");
    guide.initKeyConditions(32);
    settle();
    // The guide already counts the step as current, while the overlay holds back mask and hint.
    // With the mask up, the shop's exit button would lie outside the open grid and the player
    // would be stuck.
    ASSERT_TRUE(guide.isShowing(GuideStep::OpenHeroMenu));
    EXPECT_FALSE(world().gameControl->isNeedCheck());
    EXPECT_FALSE(shows("打开角色菜单"));
    click("BTN_EXIT");
    settle();
    EXPECT_FALSE(shownForm(FormId::Shopping));
    EXPECT_TRUE(opens(GuideStep::OpenHeroMenu));
    EXPECT_TRUE(shows("打开角色菜单"));

    tapIn(GuideStep::OpenHeroMenu);
    settle();
    ASSERT_TRUE(shownForm(FormId::HeroMenu));
    // The tap in the grid does two things: it opens the hero menu and moves the lesson on to its
    // next step.
    EXPECT_TRUE(guide.isShowing(GuideStep::EquipmentTab));
    EXPECT_TRUE(opens(GuideStep::EquipmentTab));
}

TEST_F(OverlayTownTest, AButtonLetGoOfOnceALessonHasBegunElsewhereDoesNothing)
{
    KeyCondition& guide = *world().keyCondition;
    const ui::Widget* shop = ui::topmostDrawnWidget(*platform::Director::shared().scene(), "BTN_PKSHOP");
    ASSERT_TRUE(shop);
    // The finger goes down before the lesson begins and comes up after the mask has opened another
    // grid. The release still lies over the shop button but must not count as a click.
    ASSERT_TRUE(driver().down(1, shop->worldCenter()));
    guide.initKeyConditions(32);
    settle();
    ASSERT_TRUE(opens(GuideStep::OpenHeroMenu));
    ASSERT_TRUE(driver().up(1));
    settle();
    EXPECT_FALSE(shownForm(FormId::Shopping));
    // Shows that the dropped release leaves the input usable for the button that the lesson points
    // at.
    tapIn(GuideStep::OpenHeroMenu);
    settle();
    EXPECT_TRUE(shownForm(FormId::HeroMenu));
}

TEST_F(OverlayTownTest, AStepOfAFormThatIsNotOpenWaitsForIt)
{
    KeyCondition& guide = *world().keyCondition;
    guide.initKeyConditions(19);
    settle();
    // The step is current although the form holding its control is closed, so no input may be
    // blocked yet. The mask comes up only when SelectLevel opens.
    ASSERT_TRUE(guide.isShowing(GuideStep::StartDungeon));
    EXPECT_FALSE(world().gameControl->isNeedCheck());
    // The player is free to go elsewhere first.
    click("BTN_ENTER_UI");
    settle();
    ASSERT_TRUE(shownForm(FormId::HeroMenu));
    EXPECT_FALSE(world().gameControl->isNeedCheck());
    click("BTN_BACK");
    settle();
    click("BTN_COMMON_DUP");
    settle();
    ASSERT_TRUE(shownForm(FormId::SelectLevel));
    EXPECT_TRUE(opens(GuideStep::StartDungeon));
    EXPECT_TRUE(shows("进入关卡"));
}

TEST_F(OverlayFieldTest, TwoLevelsShowOnePanelAndThenTheFightingValue)
{
    // Taken before the gain, because the panel has to compare with the state before the first of
    // the levels and not with the one in between.
    const int attack = hero().getAllAttribute(Attribute::PhysicalAttack);
    const int value = hero().getFightingValue();
    const int level = hero().level;
    // Ten times the experience needed now is meant to cross at least two levels in one call; the
    // ASSERT below confirms that before the panel is examined.
    hero().changeEXP(hero().getMAXEXP() * 10);
    ASSERT_GE(hero().level, level + 2);
    ui::Widget& row = *overlay().find("IMG_PHYATK_BG");
    EXPECT_EQ(row.find("ATL_PRE")->text(), std::to_string(attack));
    EXPECT_EQ(row.find("ATL_CUR")->text(), std::to_string(hero().getAllAttribute(Attribute::PhysicalAttack)));

    // The fighting value follows the level panel, so the test waits for it, up to a limit of 200,
    // and then checks that the first panel has gone.
    ASSERT_TRUE(tickUntil([] { return overlay().find("PNL_FIGHTINGVALUE_CHANGE")->isEnabled(); }, 200));
    EXPECT_FALSE(overlay().find("PNL_LEVELUP")->isVisible());
    EXPECT_EQ(overlay().find("ATL_EQUIP_FIGHTING_MIN")->text(), std::to_string(value));
    EXPECT_EQ(overlay().find("ATL_EQUIP_FIGHTING_MAX")->color(), frmPromptTips::kGreen);
}

TEST_F(OverlayFieldTest, AKillGivesAndShowsItsExperience)
{
    const RefPtr<ZObject> killed = ZGame::produceActor(hero().classId());
    // Equal levels make the gap zero, so the yield of 6 stays whole and the doubling makes it 12.
    killed->level = hero().level;
    killed->setAllAttribute(Attribute::ExperienceNeeded, 6);
    hero().doubleExperience.on = true;
    overlay().calcuateExperience(*killed);
    EXPECT_EQ(hero().getCurEXP(), 12);
    // The digits hang on the Forms root layer and not on the overlay, so they are looked up there.
    // For 12, LY_1 carries the 2 and LY_2, past the last digit, gets the blank picture.
    const auto* digits = dynamic_cast<Armature*>(world().getRootNode(RootLayer::Forms)->childByTag(100));
    ASSERT_TRUE(digits);
    EXPECT_EQ(digits->boneImage("LY_1"), "EXP_2.png");
    EXPECT_EQ(digits->boneImage("LY_2"), "EXP_NONE.png");
}

TEST_F(OverlayFieldTest, TheTutorialEndsOnceItsLastMessageIsRead)
{
    world().setNeedTeaching(true);
    overlay().TeachingRewardFinished_CallBack(FormResult::No);
    tick(40);
    EXPECT_TRUE(shows("教学奖励已领取"));
    click("BTN_BG");
    tick(40);
    EXPECT_EQ(world().curState, GameState::MainMenu);
    EXPECT_FALSE(shownForm(FormId::Hud));
    // The ended tutorial has to outlast the running game, so the flag is read again after a
    // restart.
    restart();
    EXPECT_FALSE(world().tutorialPending);
}

TEST_F(OverlayFieldTest, ARepeatedTutorialLeavesTheSavedHeroToContinue)
{
    // Raises the hero above its starting level, so that the last check can tell the saved hero
    // from a new one.
    hero().changeEXP(hero().getMAXEXP() * 10);
    const int level = hero().level;
    ASSERT_TRUE(GameRecord::sharedGameRecord().saveRMS(record::kGameData));
    restart();
    world().setNeedTeaching(true);
    startIn(kTutorialLevel);
    closeForm(FormId::PictureScene);
    overlay().TeachingEnd_CallBack(FormResult::Yes);
    tick(40);
    closeForm(FormId::SelectHero);
    world().Enter2GameModeNormal(0);
    ASSERT_TRUE(tickUntil([] { return world().curState == GameState::Run; }));
    EXPECT_EQ(hero().level, level);
}

TEST_F(OverlayFieldTest, TheSkipButtonWorksOnce)
{
    overlay().startScriptSkip();
    click("BTN_SCRIPT_SKIP");
    EXPECT_EQ(world().scriptVar(ScriptVar::Skip), kSkipping);
    EXPECT_FALSE(overlay().find("BTN_SCRIPT_SKIP")->isVisible());
}

TEST_F(OverlayFieldTest, AClearedFloorCountsOnlineWhateverTheAnswer)
{
    ZGame& game = world();
    game.curDuplicateMode = DungeonMode::TrialTower;
    ZGame::Dungeons& floors = *game.getCurrentLevelList();
    // Replaces the list in the game itself, since floors is a reference. The entered floor has
    // index 1, so the next one is index 2, which the question calls floor 3.
    floors = {makeRef<DuplicateInfos>(), makeRef<DuplicateInfos>(), makeRef<DuplicateInfos>()};
    game.enteredDuplicate = floors[1];
    game.onlineRun = true;
    overlay().Prepare2NextTower();
    tick(20);
    EXPECT_TRUE(shows("恭喜您开启试炼塔第3层，是否进入？"));
    click("BTN_NO");
    tick(20);
    // The answer No gives 1000 and Yes gives 1001. The online clear is recorded under either, so
    // the level is already 1 here.
    EXPECT_EQ(game.scriptVar(ScriptVar::Results), 1000);
    EXPECT_EQ(hero().progress.mTowerGroundLevel, 1);

    // Offline, moving on to the third floor leaves the recorded level at 1.
    game.onlineRun = false;
    overlay().Prepare2NextTower_CallBack(FormResult::Yes);
    EXPECT_EQ(game.scriptVar(ScriptVar::Results), 1001);
    EXPECT_EQ(game.enteredDuplicate, floors[2]);
    EXPECT_EQ(hero().progress.mTowerGroundLevel, 1);
}

} // namespace
} // namespace game
