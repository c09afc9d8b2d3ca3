/*
 * Drives the dungeon rules of the running game: unlocking, tower and compete sweeps, daily rewards
 * and achievements. The fixture starts each test in a field level; its helpers then open a mode's
 * dungeon list and hand back the live objects. Tests write straight into those objects, call a
 * rule on world(), and read the outcome from the same world, the hero or the script variables.
 * Since steps in a test share that state, most expectations depend on the steps before them, and
 * reordering lines changes what is tested.
 */
#include "core/DailyRule.h"
#include "core/ZTools.h"
#include "core/world/RewardState.h"
#include "tests/support/SaveTest.h"

namespace game {
namespace {

using enum DungeonMode;
using Ints = std::vector<int>;

class DungeonRulesTest : public SaveTest {
protected:
    void SetUp() override
    {
        // A fatal failure in the base set-up returns from that function alone. The macro passes it
        // on, so startIn does not run on a world that is half built.
        ASSERT_NO_FATAL_FAILURE(SaveTest::SetUp());
        startIn(kTestFieldLevel);
    }

    // Returns a reference to the world's own list, not a copy, so a test can mark a dungeon
    // finished and the next rule call sees it.
    static ZGame::Dungeons& opened(DungeonMode mode)
    {
        world().openWithLockDuplicate(mode);
        return world().dungeonLists[mode];
    }
    static Ints unlockedIn(DungeonMode mode)
    {
        Ints ids;
        for (const DuplicateInfos* dungeon : world().dungeonLists[mode]) {
            if (dungeon->unlocked)
                ids.push_back(dungeon->id);
        }
        return ids;
    }
    /// The table row and the dungeon of each reward of a sweep.
    static std::string sweep(DungeonMode mode)
    {
        // Each row's money is its own index, so the money printed for a reward tells which row was
        // picked. "16:D42 " means row 16 paid for the dungeon named D42.
        for (Table<SweepReward>* table : {&tables().towerSweeps, &tables().competeSweeps}) {
            table->clear();
            for (int row = 0; row < 2 * kFloorsPerTower; ++row)
                table->emplace_back(SweepReward::create())->money = row;
        }
        world().updateSweepRewardList(mode);
        std::string text;
        for (const SweepReward* reward : world().rewards->sweepRewards)
            text += fmt::format("{}:{} ", reward->money, reward->dungeonName);
        // The check has to agree with the list just built: true when there is something to sweep,
        // false when the list is empty.
        EXPECT_EQ(world().checkSweepRewardList(mode), !text.empty());
        return text;
    }
    // Returns row indices, not ids. All finished flags are cleared first, so the result holds what
    // this deed finished and nothing from an earlier call in the same test.
    static Ints achievedBy(const std::function<void()>& deed)
    {
        for (AchieveMent* achievement : hero().achievements) {
            achievement->bFinished = false;
            achievement->noCondition = true;
        }
        deed();
        Ints rows;
        for (int row = 0; row < std::ssize(hero().achievements); ++row) {
            if (hero().achievements[row]->bFinished)
                rows.push_back(row);
        }
        return rows;
    }
};

TEST_F(DungeonRulesTest, DungeonsUnlockInPlayOrder)
{
    ZGame& game = world();
    game.openADuplicate(2, false);
    ZGame::Dungeons& story = opened(Story);
    ASSERT_EQ(story.size(), 3u);
    EXPECT_EQ(story[0]->id, 1);
    EXPECT_EQ(unlockedIn(Story), Ints{});
    opened(TimeLimited);
    EXPECT_EQ(unlockedIn(TimeLimited), Ints{51});

    story[0]->finished = true;
    // Finishing dungeon 1 opens its successor 2, but leaves 1 itself locked and raises no tip for
    // the mode.
    game.checkUnlockDuplicate(Story);
    EXPECT_EQ(unlockedIn(Story), Ints{2});
    EXPECT_FALSE(game.newTips.dungeons[Story]);

    // Unlocking by id also opens what comes before it: asking for 2 turns {2} into {1, 2}. A
    // second request for 2 changes nothing and returns false.
    EXPECT_TRUE(game.unlockADuplicate(2));
    EXPECT_EQ(unlockedIn(Story), (Ints{1, 2}));
    EXPECT_TRUE(game.newTips.dungeons[Story]);
    EXPECT_FALSE(story[1]->newTips);
    EXPECT_FALSE(game.unlockADuplicate(2));
    EXPECT_FALSE(game.newChapter);

    // Dungeon 3 starts the next chapter, so this unlock also sets newChapter and moves the hero to
    // chapter 2, which dungeon 2 did not do.
    EXPECT_TRUE(game.unlockADuplicate(3));
    EXPECT_TRUE(game.newChapter);
    EXPECT_EQ(hero().progress.curDuplicateChapter, 2);

    game.openADuplicate(9, false);
    game.sortWithLockDuplicate(Story);
    EXPECT_EQ(story[1]->id, 9) << "a dungeon outside the play order ranks with the first";
}

TEST_F(DungeonRulesTest, TheStoryOpensTheTowersAndTheChapterAwards)
{
    ZGame& game = world();
    // Story progress paired with the number of awards that become ready. The pairs rise, so the
    // case that expects no award file runs before those that expect one. Progress 7 readies all
    // four awards tested here, yet the towers stay shut until 8.
    for (const auto& [story, awards] : {std::pair{2, 0}, {3, 1}, {5, 2}, {6, 3}, {7, 4}, {8, 4}}) {
        game.setScriptVar(ScriptVar::StoryProgress, story);
        game.setScriptVar(ScriptVar::GodTowerProgress, 41);
        game.initDefaultDUPMode();
        EXPECT_EQ(std::ranges::count(tables().chapterAwards, ClaimState::Ready, &AwardChapter::state), awards);
        EXPECT_EQ(GameRecord::IsFileExist(record::kChapterAward), awards > 0);
        EXPECT_EQ(game.isLevelListExistByMode(GodTower), story > 7);
        EXPECT_EQ(game.scriptVar(ScriptVar::OpenTrialTowerList), story > 7);
    }

    opened(Story)[0]->advisedEquipment[1] = {30, 31};
    game.EnterDuplicate(0);
    // The answer is a script variable written by initDefaultDUPMode, so that has to run again
    // after each change of difficulty or equipment.
    const auto isMissing = [&](int difficulty) {
        game.levelMode = difficulty;
        game.initDefaultDUPMode();
        return game.scriptVar(ScriptVar::AdvisedGearMissing) == 1;
    };
    EXPECT_FALSE(isMissing(0));
    EXPECT_TRUE(isMissing(1));
    // Owning 30 is enough although 31 is still absent: one piece of the advised pair clears the
    // flag.
    hero().createAWeapon(30);
    EXPECT_FALSE(isMissing(1));
}

TEST_F(DungeonRulesTest, ATowerSweepPaysOnlyForFinishedFloorsAboveTodays)
{
    ZGame::Dungeons& floors = opened(GodTower);
    opened(TrialTower)[0]->finished = true;
    EXPECT_EQ(sweep(TrialTower), "0:D21 ");
    EXPECT_EQ(sweep(GodTower), "");
    floors[0]->finished = floors[1]->finished = true;
    // Floors 0 and 1 are both finished, but today's level of 1 passes over the first. What is left
    // is floor 1.
    hero().progress.mTowerBossRushLevel = 1;
    EXPECT_EQ(sweep(GodTower), "16:D42 ");

    TowerSet& swept = *hero().towerSets[4];
    // A first reward that was already taken must stay taken while the daily one becomes ready. The
    // other tower's set, swept further down, was not taken and so becomes ready.
    swept.firstRewardState = ClaimState::Taken;
    world().AccomplishedSweepRewardList(GodTower);
    EXPECT_EQ(std::tuple(swept.firstRewardState, swept.dailyRewardState, swept.bDailyFinished),
              std::tuple(ClaimState::Taken, ClaimState::Ready, true));
    EXPECT_EQ(hero().progress.mTowerBossRushLevel, 2);
    // Today's level is now 2, above both finished floors, so the same sweep has nothing left to
    // pay.
    EXPECT_EQ(sweep(GodTower), "");
    world().AccomplishedSweepRewardList(TrialTower);
    EXPECT_EQ(hero().towerSets[0]->firstRewardState, ClaimState::Ready);
}

TEST_F(DungeonRulesTest, ACompeteSweepPaysForEveryRunLeft)
{
    ZGame::Dungeons& list = opened(Compete);
    // The first dungeon has runs left but is not finished, so it pays nothing and keeps its 3
    // runs. The second is finished with 2 runs and appears twice.
    list[0]->setCurExcuteCount(3);
    list[1]->setCurExcuteCount(2);
    list[1]->finished = list[2]->finished = true;
    EXPECT_EQ(sweep(Compete), "1:D12 1:D12 ");
    world().AccomplishedSweepRewardList(Compete);
    EXPECT_EQ(sweep(Compete), "");
    EXPECT_EQ(list[0]->getCurExcuteCount(), 3);
}

TEST_F(DungeonRulesTest, DailyRowsOpenAfterADayAndTheEventCountsDown)
{
    ZGame& game = world();
    RewardState& rewards = *game.rewards;
    // One second short of a day stays closed, and exactly 86400 seconds opens. Index 0 reads the
    // common row and index 1 the VIP row.
    rewards.commonDaily.LastTime = ZTools::GetTime() - 86399;
    rewards.vipDaily.LastTime = ZTools::GetTime() - 86400;
    EXPECT_FALSE(game.checkDailyRewardReceiveState(0));
    EXPECT_TRUE(game.checkDailyRewardReceiveState(1));

    // A claim records the six o'clock before it, so it opens again at the next six o'clock.
    const auto localTime = [](int day, int hour, int minute) {
        std::tm calendar{.tm_min = minute, .tm_hour = hour, .tm_mday = day, .tm_mon = 5, .tm_year = 126};
        // A negative value marks daylight saving as unknown. The zero left by the initializer
        // would claim standard time.
        calendar.tm_isdst = -1;
        return ZTools::GetSeconds(calendar);
    };
    // A claim at 05:30 on the 10th still belongs to the game day before, so it opens again at
    // 06:00 that same morning. Claims at 06:30 and 23:30 wait until 06:00 on the 11th.
    for (const auto& [claimDay, claimHour, openDay] : {std::tuple{10, 5, 10}, {10, 6, 11}, {10, 23, 11}}) {
        const std::int64_t recorded = startOfGameDay(localTime(claimDay, claimHour, 30));
        EXPECT_FALSE(isNewDay(recorded, localTime(openDay, 5, 59))) << claimHour;
        EXPECT_TRUE(isNewDay(recorded, localTime(openDay, 6, 0))) << claimHour;
    }

    rewards.eventRewards[0]->bFinished = true;
    game.initRewardIPhone6();
    // The assignment yields the field itself, so ticksLeft stays bound to it and follows the
    // countdown, which stops at zero and does not go negative.
    int& ticksLeft = rewards.eventRewards[1]->countdownTicks = 2;
    for (int expected : {1, 0, 0}) {
        game.logicRewardIPhone6();
        EXPECT_EQ(ticksLeft, expected);
    }
}

TEST_F(DungeonRulesTest, DeedsReachTheirAchievements)
{
    ZGame& game = world();
    EXPECT_EQ(achievedBy([&] { game.checkAchieveExploit(50000); }), (Ints{43, 44}));
    EXPECT_EQ(achievedBy([&] { game.checkAchieveFightingValue(39999); }), Ints{34});
    EXPECT_EQ(achievedBy([&] { game.checkAchievePKResult(1); }), Ints{46});
    EXPECT_EQ(achievedBy([&] { game.checkAchievePKResult(2); }), (Ints{46, 47}));
    const auto clearEveryMode = [&] {
        for (int mode = 0; mode < kDungeonModeCount; ++mode)
            game.checkAchieveAllDuplicateWithMode(DungeonMode{mode});
    };
    EXPECT_EQ(achievedBy(clearEveryMode), (Ints{37, 39}));
    game.onlineRun = true;
    EXPECT_EQ(achievedBy(clearEveryMode), (Ints{37, 38, 39, 40}));

    ZGame::Dungeons& story = opened(Story);
    // The first argument below picks a column of these ratings. In column 0 the second dungeon has
    // 0, so the chapter is incomplete; in column 1 both have a rating, 1 and 4, and row 14 is
    // finished.
    story[0]->bestRatings = {1, 1, 0};
    story[1]->bestRatings = {0, 4, 0};
    EXPECT_EQ(achievedBy([&] { game.checkAchieveCompleteChapter(0, 1); }), Ints{});
    EXPECT_EQ(achievedBy([&] { game.checkAchieveCompleteChapter(1, 1); }), Ints{14});

    const auto judgePiece = [&](int color, int smeltLevel) {
        Weapon& piece = *newPiece(0);
        piece.setSmeltLevel(smeltLevel);
        // The colour is written after the smelt level so that the value judged is the one the case
        // names.
        piece.color = color;
        return achievedBy([&] {
            game.checkAchieveSmeltWeapon(piece);
            game.checkAchieveSacrificeWeapon(piece);
        });
    };
    EXPECT_EQ(judgePiece(1, 7), Ints{});
    EXPECT_EQ(judgePiece(5, 8), (Ints{5, 33}));
    // The highest pair finishes row 42 alone, without rows 5 and 33 that the pair before it gave,
    // so these rows do not add up from lower to higher.
    EXPECT_EQ(judgePiece(6, 20), Ints{42});
}

} // namespace
} // namespace game
