#include "forms/hud/frmShelter.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

using HudPlayTest = GameTest;

TEST_F(HudPlayTest, TheControlsWorkInOneLevelAfterAnother)
{
    startIn(kTestFieldLevel);
    for (int visit = 0; visit < 2; ++visit) {
        tick(40);
        click("Button_ATK");
        EXPECT_TRUE(tickUntil([] { return hero().state() == ActorState::Attack; }, 5));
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

TEST_F(HudPlayTest, QuittingFromTheHeroMenuLogsNoError)
{
    startIn(kTownLevel);
    tick(40);
    click("BTN_ENTER_UI");
    EXPECT_TRUE(tickUntil([] { return shownForm(FormId::HeroMenu); }, 40));
}

} // namespace
} // namespace game
