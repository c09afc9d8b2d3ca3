/*
 * Plays the towers and the compete, epic and time-limited dungeons, with AutoPlayer doing the
 * fighting and button presses doing the rest. Most tests first call `reach`, which equips a hero,
 * sets the story's progress and follows the town's lessons, and then open a mode from the town.
 * Restarts at chosen times show what the save keeps and what a new game day resets. The
 * parameterised test at the end enters levels directly, without the screens, to show that they can
 * be won and lead on.
 */
#include "core/DailyRule.h"
#include "core/data/DuplicateInfos.h"
#include "core/items/WeaponSystem.h"
#include "core/tables/ProgressRecords.h"
#include "core/world/RewardState.h"
#include "core/world/TowerFloors.h"
#include "tests/plays/ClickPlay.h"
#include "tests/support/AutoPlayer.h"

namespace game {
namespace {

using enum DungeonMode;

// The story dungeon that is the newest one when each mode opens.
constexpr int kCompeteOpen = 8;
constexpr int kTowersOpen = 12;
constexpr int kEpicOpen = 16;

// The helpers that assert return void, as a fatal assertion requires, and leave just themselves
// when it fails. Callers wrap them in ASSERT_NO_FATAL_FAILURE to end the test as well.
class TowerPlayTest : public ClickPlay {
protected:
    // The index counts from zero within the mode's list: `dungeon(TrialTower, 2)` is the floor
    // shown as the third.
    static DuplicateInfos& dungeon(DungeonMode mode, int index) { return *world().dungeonLists[mode].at(index); }
    static bool inTown() { return world().curSceneID == kTownLevel; }

    /// The level, its skills, the best blue piece for each slot, and potions.
    static void outfit(int level)
    {
        // Grants the current level's full experience until the level is reached, so the level must
        // be one that the hero can attain.
        while (hero().level < level)
            hero().changeEXP(hero().getMAXEXP());
        const WeaponSystem& pieces = WeaponSystem::sharedWeaponSystem();
        // The first preview drop of the first story dungeon defines which quality counts as blue.
        const int blue = pieces.getAWeaponStencil(dungeon(Story, 0).dropPreview[0])->quality;
        std::map<int, int> bestBySlot;
        // Ids rise, and a later match overwrites an earlier one, so "best" means the highest
        // wearable id: if 3 and 9 fit the same slot, 9 is worn.
        for (int id = 0; id < pieces.count(); ++id) {
            const Weapon& piece = *pieces.getAWeaponStencil(id);
            if (piece.quality == blue && hero().checkWearEquipMent(piece))
                bestBySlot[static_cast<int>(piece.getWeaponType())] = id;
        }
        for (const auto& [slot, id] : bestBySlot)
            hero().fixWithUpdateAWeapon(pieces.getAWeaponStencil(id)->getWeaponType(), hero().createAWeapon(id));
        for (const DuplicateInfos* cleared : world().dungeonLists[Story]) {
            const int skill = cleared->unlockSkills[world().heroID][0];
            // Zero stands for no skill. The level comparison is strict: a dungeon of base level 31
            // opens nothing for a hero outfitted to 31.
            if (skill != 0 && cleared->baseLevel < level)
                hero().OpenSkillAvailable({skill});
        }
        hero().addAGoods(toInt(GoodsId::HPPotion), 20);
        hero().addAGoods(toInt(GoodsId::MPPotion), 10);
        hero().addfullHP(false);
    }

    /// Follows every lesson that the town gives a hero who has come so far.
    void reach(int storyDungeon, int level)
    {
        startIn(kTownLevel);
        tick(2);
        // Comes before the lessons because they can lead into a fight, as the towers' lesson does
        // on the first floor.
        outfit(level);
        world().unlockADuplicate(storyDungeon);
        world().setScriptVar(ScriptVar::StoryProgress, storyDungeon);
        ASSERT_TRUE(AutoPlayer(driver()).followLessons()) << driver().state();
    }

    void openTower(std::string_view tower, std::string_view playMode)
    {
        press("BTN_TOWER_DUP");
        press(tower);
        press(playMode);
        // The notice does not have to appear, so it is closed only if it is there.
        if (shownForm(FormId::MessageBox))
            press("BTN_BG");
    }

    void selectFloor(int index)
    {
        // The floor below the next one shows only its top.
        ui::Widget* row = shownForm(FormId::SelectTower)->find(fmt::format("PNL_FLOOR_{}", index));
        // The button's centre may be out of view, so the tap is shifted by 45 to the part that
        // still shows.
        tapAt(row->find("BTN_RESPONSE")->worldCenter() + Point{0, 45});
        tick();
    }

    void fightToTheQuestion()
    {
        ASSERT_TRUE(AutoPlayer(driver()).playUntil([] {
            // The question can already exist while the results are up; waiting for them to go
            // makes its buttons the ones to press.
            return shownForm(FormId::Question) && !shownForm(FormId::LevelResults);
        })) << driver().state();
        settle();
    }

    void playToTown()
    {
        AutoPlayer player(driver());
        // Leaving town must be awaited first: the second wait ends in town and would be met at
        // once by a hero who had not left yet. If the hero is already in a dungeon, this wait is
        // over immediately.
        ASSERT_TRUE(player.readUntil([] { return !inTown(); }, 600)) << driver().state();
        ASSERT_TRUE(player.playUntil(inTown)) << driver().state();
        arriveIn(kTownLevel);
    }

    void resumeAt(std::int64_t seconds)
    {
        // The new time stays in the options, so a caller who adds to `startSeconds` again counts
        // from the last resume.
        m_options.startSeconds = seconds;
        restart();
        closeForm(FormId::MainMenu);
        world().Enter2GameModeNormal(0);
        arriveIn(kTownLevel);
    }

    void sweep(std::string_view button)
    {
        press(button);
        ASSERT_TRUE(shownForm(FormId::Sweeping));
        tick(6 * kTicksPerSecond);
        ASSERT_TRUE(shownForm(FormId::SweepFinished));
    }
};

TEST_F(TowerPlayTest, ExtremeModeClimbsInOrderPaysOnceAndSweepsTheNextDay)
{
    ASSERT_NO_FATAL_FAILURE(reach(kTowersOpen, 31));
    ASSERT_EQ(towerLevel(TrialTower), 1) << "the lesson plays the first floor and declines the second";
    press("BTN_TOWER_DUP");
    press("BTN_GROUND");
    press("BTN_NET");
    EXPECT_TRUE(shows("试炼塔第2层"));
    EXPECT_FALSE(drawn("BTN_SWEEP_TOWER"));
    // Index 2 is the third floor, still closed because the second has not been won. Index 0 below
    // was cleared today and cannot be started again either.
    selectFloor(2);
    EXPECT_FALSE(drawn("BTN_START_GAME"));

    selectFloor(0);
    EXPECT_FALSE(drawn("BTN_START_GAME"));
    // Used only before the first restart; later checks fetch the set through `hero()` again.
    const TowerSet& first = *hero().towerSets[0];
    const int money = hero().getMoney();
    const std::size_t pieces = hero().inventory.size();
    // Two different buttons answer to this name: here the floor's own, for the first-clear reward,
    // and after BTN_REWARDBOX the one in the day's box.
    press("BTN_RECEIVE");
    press("BTN_BG");
    EXPECT_FALSE(drawn("BTN_RECEIVE"));
    EXPECT_EQ(hero().inventory.size(), pieces + 1);
    press("BTN_REWARDBOX");
    press("BTN_RECEIVE");
    press("BTN_BG");
    EXPECT_FALSE(drawn("BTN_RECEIVE"));
    // `money` was read before both claims, so the sum covers the first-clear reward and the box.
    EXPECT_EQ(hero().getMoney(), money + first.firstClearMoney + first.dailyMoney);
    press("BTN_EXIT");
    EXPECT_EQ(textOf("ATL_TOWERVALUE"), std::to_string(first.dailyTowerValue));

    selectFloor(1);
    press("BTN_START_GAME");
    ASSERT_NO_FATAL_FAILURE(fightToTheQuestion());
    EXPECT_TRUE(shows("恭喜您开启试炼塔第3层，是否进入？"));
    press("BTN_YES");
    awaitLevel(dungeon(TrialTower, 2).levelId);
    ASSERT_NO_FATAL_FAILURE(playToTown());

    // Computed before `resumeAt` overwrites `startSeconds`. The next two resumes fall on either
    // side of this boundary: 120 seconds before it the climb still stands at floor 4, one second
    // after it the climb is back at floor 1.
    const std::int64_t dawn = startOfGameDay(m_options.startSeconds) + kSecondsPerDay;
    resumeAt(dawn - 120);
    openTower("BTN_GROUND", "BTN_NET");
    EXPECT_TRUE(shows("试炼塔第4层"));
    EXPECT_EQ(hero().towerSets[0]->dailyRewardState, ClaimState::Taken);

    resumeAt(dawn + 1);
    openTower("BTN_GROUND", "BTN_NET");
    EXPECT_TRUE(shows("试炼塔第1层"));
    EXPECT_FALSE(drawn("IMG_Clear"));
    EXPECT_EQ(hero().towerSets[0]->dailyRewardState, ClaimState::Locked);
    int expected = hero().getMoney();
    ASSERT_NO_FATAL_FAILURE(sweep("BTN_SWEEP_TOWER"));
    // Three floors were won the day before: the first in the lesson, the second and third above.
    ASSERT_EQ(world().rewards->sweepRewards.size(), 3u);
    for (const SweepReward* reward : world().rewards->sweepRewards)
        expected += reward->money;
    press("BTN_YES");
    EXPECT_TRUE(shows("试炼塔第4层"));
    EXPECT_FALSE(drawn("BTN_SWEEP_TOWER"));

    // Another restart on the same day shows that the sweep was saved. It made the daily reward
    // ready again, while the first-clear reward stays taken.
    resumeAt(dawn + 600);
    EXPECT_EQ(hero().getMoney(), expected);
    EXPECT_EQ(hero().towerSets[0]->dailyRewardState, ClaimState::Ready);
    EXPECT_EQ(hero().towerSets[0]->firstRewardState, ClaimState::Taken);

    // Sets up the state after the last try instead of playing for it; the ten diamonds added next
    // match the price checked at the end.
    towerTries(TrialTower) = 0;
    hero().addDiamond(10, false);
    const int diamonds = hero().getDiamond();
    openTower("BTN_GROUND", "BTN_NET");
    EXPECT_FALSE(drawn("BTN_START_GAME"));
    press("BTN_BUY_DUPCOUNT");
    press("BTN_YES");
    EXPECT_TRUE(drawn("BTN_START_GAME"));
    EXPECT_EQ(hero().getDiamond(), diamonds - 10);
}

TEST_F(TowerPlayTest, NormalModeOpensEveryFloorButEarnsNothing)
{
    ASSERT_NO_FATAL_FAILURE(reach(kTowersOpen, 60));
    // The list holds the trial tower's floors first, so this offset gives the god tower's lowest
    // floor.
    TowerSet& bottom = *hero().towerSets[kFloorsPerTower];
    // Plants one prize of each kind, so that the box has a cell that opens a detail form and one
    // that does not.
    bottom.hasBox = true;
    bottom.dailyItems = {{PrizeKind::Goods, toInt(GoodsId::HPPotion)},
                         {PrizeKind::Equipment, dungeon(Story, 0).dropPreview[0]}};
    openTower("BTN_BOSSRUSH", "BTN_NORMAL");
    EXPECT_FALSE(drawn("IMG_LOCK0"));

    // The tower's cells click once more as they open a piece.
    const auto clicks = [this] { return driver().host().audio().playCount("effect/Hit1.ogg"); };
    int before = clicks();
    press("BTN_ITEMS0");
    EXPECT_EQ(clicks(), before + 2);
    EXPECT_TRUE(shownForm(FormId::WeaponDetail));
    closeForm(FormId::WeaponDetail);
    press("BTN_REWARDBOX");
    ASSERT_TRUE(shownForm(FormId::TowerReward));
    const auto& cells = shownForm(FormId::TowerReward)->find("PNL_REWARD_ITEMS")->children();
    ASSERT_EQ(cells.size(), 2u);
    for (int i : {0, 1}) {
        before = clicks();
        tapAt(static_cast<ui::Widget&>(*cells[i]).find("BTN_ITEMS")->worldCenter());
        settle();
        // Cell 0, the potion, clicks once and opens nothing; cell 1, the piece, clicks twice and
        // opens its details.
        EXPECT_EQ(clicks(), before + 1 + i) << "cell " << i;
        EXPECT_EQ(shownForm(FormId::WeaponDetail) != nullptr, i == 1);
    }
    closeForm(FormId::WeaponDetail);
    press("BTN_EXIT");
    press("BTN_SWEEP_TOWER");
    EXPECT_TRUE(shows("普通模式下无法使用一键扫荡"));
    press("BTN_BG");
    press("BTN_TOWER_SHOP");
    ASSERT_TRUE(shownForm(FormId::Shopping));
    closeForm(FormId::Shopping);

    press("BTN_TYPE_NET");
    EXPECT_TRUE(drawn("IMG_LOCK0"));
    tick(2 * kTicksPerSecond);
    press("BTN_TYPE_NONE");
    press("BTN_BG");
    tick(2 * kTicksPerSecond);

    // The third floor can be started although nothing was climbed in this tower, unlike in extreme
    // mode.
    selectFloor(2);
    press("BTN_START_GAME");
    // Backing out of the prompt must leave the tower's page open, from which the second attempt
    // goes through.
    press("BTN_EXIT");
    ASSERT_TRUE(shownForm(FormId::SelectTower));
    press("BTN_START_GAME");
    press("BTN_ENTER");
    ASSERT_NO_FATAL_FAILURE(fightToTheQuestion());
    EXPECT_TRUE(shows("是否进入下一层？"));
    press("BTN_NO");
    awaitLevel(kTownLevel);
    // The won floor neither advances the climb nor unlocks its first-clear reward.
    EXPECT_EQ(towerLevel(GodTower), 0);
    EXPECT_EQ(hero().towerSets[kFloorsPerTower + 2]->firstRewardState, ClaimState::Locked);
}

TEST_F(TowerPlayTest, WithoutTheServerOnlyTheLessonsGetIntoExtremeMode)
{
    m_options.offline = true;
    // The game is started anew with the offline option set.
    restart();
    ASSERT_NO_FATAL_FAILURE(reach(kTowersOpen, 60));
    openTower("BTN_GROUND", "BTN_NET");
    // Pressing BTN_NET in `openTower` did not get past the choice of mode.
    ASSERT_TRUE(shownForm(FormId::ModeChoice));
    press("BTN_NORMAL");
    press("BTN_BG");
    press("BTN_TYPE_NET");
    EXPECT_TRUE(shows("模式切换失败"));
    EXPECT_FALSE(world().onlineRun);
    press("BTN_BG");
    press("BTN_EXIT");
    EXPECT_EQ(world().curState, GameState::Run);
}

TEST_F(TowerPlayTest, TheCompeteLessonClearsADungeonWhoseLastRunCanBeSwept)
{
    ASSERT_NO_FATAL_FAILURE(reach(kCompeteOpen, 18));
    // The lesson itself won the first dungeon, which in turn opened the second.
    EXPECT_TRUE(dungeon(Compete, 0).finished);
    EXPECT_TRUE(dungeon(Compete, 1).unlocked);
    press("BTN_COMPETE_DUP");
    press("BTN_NET");
    settle();
    ASSERT_NO_FATAL_FAILURE(sweep("BTN_SWEEP_ALL"));
    EXPECT_TRUE(shows("林间猎场"));
    press("BTN_YES");
    // The sweep used up the last run, so its button goes too.
    EXPECT_EQ(dungeon(Compete, 0).getCurExcuteCount(), 0);
    EXPECT_FALSE(drawn("BTN_SWEEP_ALL"));
}

TEST_F(TowerPlayTest, TheTimeLimitedBossesAndAnEpicDungeonOpenFromTheTown)
{
    ASSERT_NO_FATAL_FAILURE(reach(kEpicOpen, 50));
    resumeAt(m_options.startSeconds + 3600);
    for (const auto& [button, mode] : {std::pair{"BTN_ACT_DUP", TimeLimited}, {"BTN_GROUND_DUP", Epic}}) {
        press(button);
        settle();
        // No dungeon is picked here: the first wait in `playToTown` has the automatic player get
        // from the list into one.
        ASSERT_NO_FATAL_FAILURE(playToTown());
        EXPECT_TRUE(dungeon(mode, 0).finished);
        EXPECT_TRUE(dungeon(mode, 1).unlocked);
    }
}

// The parameter is a mode and the zero-based index at which the run starts.
class EveryModeTest : public TowerPlayTest, public testing::WithParamInterface<std::pair<DungeonMode, int>> {};

// The hero is healed, since the automatic player never dodges a boss. A tower is climbed five floors at a time.
TEST_P(EveryModeTest, ItsLevelsCanBeWonAndLeadOn)
{
    const auto [mode, first] = GetParam();
    startIn(kTownLevel);
    tick(2);
    world().openWithLockDuplicate(mode);
    world().curDuplicateMode = mode;
    // Start 5 covers indices 5 to 9 in a tower; elsewhere a run is a single dungeon. The outfit
    // below is chosen for the last, so one serves the whole run.
    const int last = isTower(mode) ? first + 4 : first;
    outfit(dungeon(mode, last).baseLevel + 30);
    world().EnterDuplicate(first);
    world().send(dungeon(mode, first).levelId);
    for (int index = first; index <= last; ++index) {
        SCOPED_TRACE(index);
        ASSERT_NO_FATAL_FAILURE(awaitLevel(dungeon(mode, index).levelId));
        // The top floor has no next one to ask about, so winning it leads to town, as in the other
        // modes.
        const bool asks = isTower(mode) && index + 1 < kFloorsPerTower;
        ASSERT_TRUE(AutoPlayer(driver()).playUntil([&] {
            // Healing sits in the condition because that is polled throughout the fight.
            hero().addfullHP(false);
            return asks ? shownForm(FormId::Question) && !shownForm(FormId::LevelResults) : inTown();
        })) << driver().state();
        if (asks) {
            settle();
            press("BTN_YES");
            // This also runs after the last index: a run from 0 ends on entering index 5, which
            // the next start plays.
            awaitLevel(dungeon(mode, index + 1).levelId);
        }
    }
}

// The first compete, epic and time-limited dungeons are left out, as the tests above already win
// them.
constexpr std::pair<DungeonMode, int> kStarts[] = {
    {TrialTower, 0}, {TrialTower, 5}, {TrialTower, 10}, {GodTower, 0}, {GodTower, 5},    {GodTower, 10},
    {Compete, 1},    {Compete, 2},    {Epic, 1},        {Epic, 2},     {TimeLimited, 1},
};
// Test names must be unique and free of punctuation, so mode and start are joined into one word.
INSTANTIATE_TEST_SUITE_P(Modes, EveryModeTest, testing::ValuesIn(kStarts), [](const auto& start) {
    return fmt::format("Mode{}From{}", toInt(start.param.first), start.param.second);
});

} // namespace
} // namespace game
