/*
 * Plays whole levels and checks that the HUD and the world agree: what a button does, what it
 * refuses, and what survives a change of level. A test enters a level with startIn, waits 40 ticks
 * before it uses the HUD, then clicks or touches and reads the world's state, the open forms and
 * the drawn texts. To change level it calls send, ticks once and waits with awaitLevel.
 */
#include "actors/buffs/BuffBase.h"
#include "forms/hud/frmShelter.h"
#include "platform/scene/Director.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

using HudPlayTest = GameTest;

TEST_F(HudPlayTest, TheControlsWorkInOneLevelAfterAnother)
{
    startIn(kTestFieldLevel);
    // The second visit repeats the checks after the level was entered anew, so a button left dead
    // by the change would show.
    for (int visit = 0; visit < 2; ++visit) {
        tick(40);
        click("Button_ATK");
        EXPECT_TRUE(tickUntil([] { return hero().state() == ActorState::Attack; }, 5));
        // The hero must be back on his feet before the next button is tried, or the attack could
        // be what swallows it.
        ASSERT_TRUE(tickUntil([] { return hero().state() == ActorState::Stand; }));
        click("BTN_BAOQI");
        tick(8);
        EXPECT_TRUE(shows("怒气不足"));
        world().send(kTestFieldLevel);
        tick();
        awaitLevel(kTestFieldLevel);
    }
}

TEST_F(HudPlayTest, LockedFeaturesSayWhenTheyOpen)
{
    startIn(kTownLevel);
    tick(40);
    // Makes the buttons appear while their features remain locked. The call below has the HUD look
    // at the variables again.
    for (ScriptVar button : {ScriptVar::OpenCompeteList, ScriptVar::OpenEpicList, ScriptVar::OpenGodTowerList})
        world().scriptVars[toInt(button)] = 1;
    frmShelter::Instance->checkAllDuplicateMode();

    const std::pair<const char*, const char*> refusals[] = {
        {"BTN_COMPETE_DUP", "第三章第1副本"}, {"BTN_GROUND_DUP", "第五章第3副本"}, {"BTN_TOWER_DUP", "第四章第2副本"},
        {"BTN_ACT_DUP", "第一章第3副本"},     {"BTN_PK", "第三章第3副本"},
    };
    for (const auto& [button, text] : refusals) {
        click(button);
        tick(10);
        EXPECT_TRUE(shows(text)) << button;
        EXPECT_EQ(world().curState, GameState::Run);
    }
}

TEST_F(HudPlayTest, ABuffThatEndsUnderTheFingerOpensNothing)
{
    // Packs the buff's id above the last five digits: an id of 7 would give 701100.
    constexpr int kSureIronWall = toInt(BuffId::IronWall) * 100'000 + 1100;
    startIn(kTestFieldLevel);
    tick(40);
    hero().initDefaultBuff(kSureIronWall);
    // The second round is the control: the buff lasts, and the same touch does open its display.
    // It comes last because it leaves the game paused.
    for (const bool ends : {true, false}) {
        hero().checkBuff(hero(), BuffId::IronWall);
        tick();
        const ui::Widget& icon = *frmShelter::Instance->find("BTN_BUFF_H0");
        ASSERT_TRUE(icon.isVisible());
        platform::Director::shared().touches().touchDown(0, icon.worldCenter());
        // Ends the buff between press and release, so the release arrives at an icon that no
        // longer stands for anything.
        if (ends)
            hero().removeAllBuffInfo();
        platform::Director::shared().touches().touchUp(0, icon.worldCenter());
        tick();
        EXPECT_EQ(world().curState, ends ? GameState::Run : GameState::Pause);
        EXPECT_EQ(shownForm(FormId::BuffDisplay) == nullptr, ends);
    }
}

TEST_F(HudPlayTest, ABuffOpensNothingDuringADialogWhichThenLeadsBackToTheFight)
{
    constexpr int kSureIronWall = toInt(BuffId::IronWall) * 100'000 + 1100;
    startIn(kTestFieldLevel);
    tick(40);
    hero().initDefaultBuff(kSureIronWall);
    hero().checkBuff(hero(), BuffId::IronWall);
    tick();
    // A script opens a story dialog while the finger is on the icon.
    const Point icon = frmShelter::Instance->find("BTN_BUFF_H0")->worldCenter();
    platform::Director::shared().touches().touchDown(0, icon);
    // The press began in Run, but the release comes during the dialog and has to be judged by the
    // state at that moment.
    world().switchToState(GameState::ScriptDialog);
    showForm(FormId::PlainStoryDialog, "……"_gbk);
    platform::Director::shared().touches().touchUp(0, icon);
    tick(20);
    EXPECT_FALSE(shownForm(FormId::BuffDisplay));
    EXPECT_EQ(world().curState, GameState::ScriptDialog);
    // This is the state the dialog returns to. Had the buff's display paused the game, the fight
    // might not be found again.
    EXPECT_EQ(world().prevState, GameState::Run);
}

TEST_F(HudPlayTest, ANewLevelForgetsTheDoubleExperienceOfAnotherHero)
{
    startIn(kTestFieldLevel);
    frmShelter::Instance->showDoubleEXP(5, "分钟"_gbk);
    tick(40);
    // Proves that the text was on screen, without which its absence after the change of level
    // would mean nothing.
    EXPECT_TRUE(shows("分钟"));
    world().send(kTestFieldLevel);
    tick();
    awaitLevel(kTestFieldLevel);
    tick(40);
    EXPECT_FALSE(shows("分钟"));
}

TEST_F(HudPlayTest, QuittingFromTheHeroMenuLogsNoError)
{
    startIn(kTownLevel);
    tick(40);
    click("BTN_ENTER_UI");
    // The body stops with the menu open, so the game is torn down from that state.
    EXPECT_TRUE(tickUntil([] { return shownForm(FormId::HeroMenu); }, 40));
}

} // namespace
} // namespace game
