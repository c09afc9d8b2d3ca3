/*
 * Plays the system screens by pressing named buttons and ticking the game, then checks which
 * forms, texts and world states follow. The fixture adds the way to the field level and the hero's
 * death to the helpers that it inherits from ClickPlay. Within a test, later steps build on the
 * state that earlier ones left, so their order matters.
 */
#include "core/audio/MusicInfo.h"
#include "core/bridge/SMSInfo.h"
#include "core/graphics/AniManager.h"
#include "core/save/GameRecord.h"
#include "core/save/HEROInfos.h"
#include "forms/front/frmSelectHero.h"
#include "screens/system/frmGameTips.h"
#include "tests/plays/ClickPlay.h"

#include <filesystem>
#include <fstream>

namespace game {
namespace {

class SystemScreensTest : public ClickPlay {
protected:
    // Callable while hero selection is shown, since the form pointer is used without a check.
    static int demoState() { return static_cast<frmSelectHero*>(shownForm(FormId::SelectHero))->demoState(); }

    void leaveTown()
    {
        world().send(kTestFieldLevel);
        arriveIn(kTestFieldLevel);
    }

    void fall()
    {
        hero().setDeadState();
        ASSERT_TRUE(tickUntil([] { return shownForm(FormId::Revive) != nullptr; }));
        settle();
    }
};

TEST_F(SystemScreensTest, HeroesDemonstrateInALoopAndTheAnnouncedOnesAreRefused)
{
    GameRecord::sharedGameRecord().heroInfos(0).progress.gamePlayingCount = 143'999;
    openHeroSelection();
    // Each wait begins where the last one ended, so the four states must come up in this order.
    for (const int state : {6, 7, 4, 5})
        ASSERT_TRUE(tickUntil([=] { return demoState() == state; }, 300)) << state;
    click("BTN_HERO0");
    EXPECT_EQ(demoState(), 1);
    EXPECT_TRUE(shows("0小时59分"));
    ASSERT_TRUE(tickUntil([] { return demoState() == 0; }));
    // Clicking the hero that is already chosen must leave it idle instead of starting state 1
    // again.
    click("BTN_HERO0");
    EXPECT_EQ(demoState(), 0);

    for (const auto& [button, refusal] : {std::pair{"BTN_HERO2", "该英雄即将开启"}, {"BTN_HERO3", "该英雄暂未开启"}}) {
        press(button);
        press("BTN_ENTERGAME");
        EXPECT_TRUE(shows(refusal));
    }
    press("BTN_BACK");
    EXPECT_TRUE(shownForm(FormId::MainMenu));
    // Takes a whole pool's worth without returning any, which succeeds only if hero selection gave
    // back what it had borrowed.
    for (int i = 0; i < AniManager::kPoolSize; ++i)
        ASSERT_TRUE(AniManager::sharedAniManager().get()) << "an animation was not given back";
}

TEST_F(SystemScreensTest, PauseResumesAndLeadsToTownAndToTheOtherHero)
{
    enterTown(1);
    EXPECT_EQ(world().heroID, 1);
    leaveTown();
    press("BTN_PAUSE");
    EXPECT_FALSE(drawn("BTN_BACKMAIN"));
    press("BTN_MUSIC_CONTROL");
    EXPECT_FALSE(MusicInfo::sharedMusicInfo().isMusicOn());
    press("BTN_BACKTOWN");
    press("BTN_NO");
    EXPECT_EQ(world().curState, GameState::Pause);
    press("BTN_BACKGROUND");
    EXPECT_EQ(world().curState, GameState::Run);

    press("BTN_PAUSE");
    press("BTN_BACKTOWN");
    click("BTN_YES");
    arriveIn(kTownLevel);

    // Set on hero 1 and read from hero 0 at the end: the money must outlast the change of hero.
    hero().setMoney(4321);
    press("BTN_PAUSE");
    EXPECT_FALSE(drawn("BTN_BACKTOWN"));
    press("BTN_BACKMAIN");
    press("BTN_YES");
    // Hero 1 has been played and reads level 1; hero 0 has not and reads 0.
    EXPECT_EQ(textOf("ATL_HERO_LEVEL"), "1");
    press("BTN_HERO0");
    EXPECT_EQ(textOf("ATL_HERO_LEVEL"), "0");
    click("BTN_ENTERGAME");
    arriveIn(kTownLevel);
    EXPECT_EQ(world().heroID, 0);
    EXPECT_EQ(hero().getMoney(), 4321);
}

TEST_F(SystemScreensTest, QuittingFromThePauseMenuLeavesThroughTheApp)
{
    enterTown();
    press("BTN_PAUSE");
    press("BTN_EXIT_GAME");
    press("BTN_NO");
    EXPECT_TRUE(driver().host().isRunning());
    EXPECT_TRUE(shownForm(FormId::Pause));

    press("BTN_EXIT_GAME");
    press("BTN_YES");
    EXPECT_EQ(driver().host().bridge().exitCode(), SMSInfo::kExitCode);
    EXPECT_TRUE(platform::Director::shared().hasEnded());
}

TEST_F(SystemScreensTest, AFailedSaveKeepsTheGameRunning)
{
    enterTown();
    const std::filesystem::path folder = m_options.saveFolder;
    // The folder has to go first, because a file cannot be created under the name of an existing
    // directory. With a plain file there, nothing can be saved beneath that path.
    std::filesystem::remove_all(folder);
    std::ofstream(folder) << "not a folder";
    press("BTN_PAUSE");
    press("BTN_BACKMAIN");
    press("BTN_YES");
    EXPECT_TRUE(shownForm(FormId::Pause));
    EXPECT_TRUE(world().hero);
}

TEST_F(SystemScreensTest, OnlyTheFirstFallIsRevived)
{
    enterTown();
    leaveTown();
    fall();
    // The free revival must still be on offer after this wait.
    tick(500);
    press("BTN_FREE");
    EXPECT_FALSE(shownForm(FormId::Revive));
    EXPECT_FALSE(hero().hasFlag(ActorFlag::Removed));

    tick(400);
    fall();
    // The second fall has no free offer: a count is shown instead, turns red, and the hero reaches
    // town without pressing an exit.
    EXPECT_FALSE(drawn("BTN_FREE"));
    EXPECT_EQ(textOf("ATL_TIME_COUNT"), "9");
    press("IMG_BACKGROUND");
    tick(200);
    EXPECT_EQ(drawn("ATL_TIME_COUNT")->color(), (Color{255, 0, 0}));
    arriveIn(kTownLevel);

    leaveTown();
    fall();
    click("BTN_EXIT");
    EXPECT_FALSE(shownForm(FormId::Revive));
    arriveIn(kTownLevel);
    EXPECT_FALSE(hero().hasFlag(ActorFlag::Removed));
}

TEST_F(SystemScreensTest, HelpAndRulesCloseOnATouchOnceTheyAreOpen)
{
    finishIntro();
    click("BTN_HELP");
    // This touch lands while the help is still opening and must not close it.
    tapAt({10, 10});
    settle();
    EXPECT_TRUE(shows("J / 空格"));
    press("BTN_BACKGROUND");
    EXPECT_FALSE(shownForm(FormId::Help));

    showForm(FormId::Rules, RulePage::Towers);
    settle();
    EXPECT_FALSE(drawn("PNL_PK") || drawn("PNL_COMPETE") || drawn("PNL_CHOUJIANG"));
    press("PNL_TOWER");
    EXPECT_FALSE(shownForm(FormId::Rules));
}

TEST_F(SystemScreensTest, TheOpeningSignalsItsEndOnceWhetherWatchedOrSkipped)
{
    for (const bool skip : {true, false}) {
        showForm(FormId::PictureScene);
        settle();
        EXPECT_EQ(world().scriptVar(ScriptVar::PictureSceneOver), 0);
        if (skip)
            click("BTN_BACKGROUND");
        // A skipped opening has one tick to disappear, a watched one up to 700.
        ASSERT_TRUE(tickUntil([] { return !shownForm(FormId::PictureScene); }, skip ? 1 : 700));
        EXPECT_EQ(world().scriptVar(ScriptVar::PictureSceneOver), 1);

        // With the variable cleared, another 700 ticks would reveal a second signal, such as one
        // from the skipped opening reaching its natural end.
        world().setScriptVar(ScriptVar::PictureSceneOver, 0);
        tick(700);
        EXPECT_EQ(world().scriptVar(ScriptVar::PictureSceneOver), 0);
    }
}

} // namespace
} // namespace game
