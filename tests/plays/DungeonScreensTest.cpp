/*
 * Plays the dungeon screens by clicks, from the choice of a dungeon through its results to the
 * chapter boxes and daily runs. A test first calls reachTown, then writes the case it needs
 * straight into world() and hero(), opens the form and compares widgets, purse and records.
 * Changes to the dungeon lists come after reachTown, since the lists are read from the world that
 * it has entered. Two tests restart the game to see what a save brings back. The last test needs
 * no game and checks the rules for grades and pay by themselves.
 */
#include "core/ZTools.h"
#include "core/data/DuplicateInfos.h"
#include "core/data/GameData.h"
#include "core/items/Mission.h"
#include "core/items/Weapon.h"
#include "core/tables/ProgressRecords.h"
#include "core/tables/RewardManager.h"
#include "core/tables/RewardRecords.h"
#include "core/world/RewardState.h"
#include "screens/dungeons/ChapterBoxes.h"
#include "screens/dungeons/DungeonRules.h"
#include "tests/plays/ClickPlay.h"
#include "tests/support/AutoPlayer.h"

namespace game {
namespace {

constexpr int kSecondsPerHour = 60 * 60;
constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

class DungeonScreensTest : public ClickPlay {
protected:
    // Counts from 0, and at() throws for an index past the end. The reference is to the world's
    // own dungeon, so what a test writes there is what the forms read.
    static DuplicateInfos& story(int index) { return *world().dungeonLists[DungeonMode::Story].at(index); }

    void reachTown()
    {
        // Teaching is turned off before the town is entered, so that its guides do not stand in
        // the way of the clicks. A test that wants a guide sets its variable afterwards.
        world().setNeedTeaching(false);
        enterTown();
    }

    /// Opens a mode whose only dungeon is a copy of the story's first.
    DuplicateInfos& openMode(DungeonMode mode)
    {
        // What a test has set on story(0) before this call, such as dailyRuns, is in the clone.
        // Later changes must go to the dungeon returned.
        world().dungeonLists[mode] = {story(0).clone()};
        world().PrepareToDuplicate(mode, false);
        settle();
        return *world().dungeonLists[mode].front();
    }

    // The dungeon must be entered before the form is shown, as the results are those of the
    // entered one.
    void showResults(DuplicateInfos& dungeon)
    {
        world().EnterDuplicate(&dungeon);
        showForm(FormId::LevelResults);
        awaitInput();
    }

    // The results can be clicked once BTN_TOP is disabled. The form must already be shown, because
    // the condition looks up the button without testing for a missing form.
    void awaitInput()
    {
        ASSERT_TRUE(tickUntil([] { return !shownForm(FormId::LevelResults)->find("BTN_TOP")->isEnabled(); }));
    }

    // `bought` says whether the box must ask before it opens. A free box must not ask, and neither
    // must one that the hero cannot pay for, which then stays closed. The wait at the end makes
    // the next click possible.
    void openBox(int index, bool bought = false)
    {
        press(fmt::format("BTN_BOX_{}", index));
        ASSERT_EQ(shownForm(FormId::Question) != nullptr, bought);
        if (bought)
            press("BTN_YES");
        awaitInput();
    }

    /// Everything about the player that a load must bring back, as lines that a failure can show.
    static std::vector<std::string> progress()
    {
        const ZHero& it = hero();
        std::vector<std::string> lines;
        // Joins a name and its values with spaces: note("worn", 0, -1) adds "worn 0 -1".
        const auto note = [&](std::string_view what, auto... values) {
            lines.push_back((std::string(what) + ... + fmt::format(" {}", values)));
        };
        note("hero", it.level, it.getCurEXP(), it.getMoney(), it.getDiamond(), it.getExploit(), it.freedomSkillPoint,
             it.getMAXHP(), it.progress.curDuplicateChapter, it.progress.hasFirstRewardSS);
        note("world", world().curSceneID, world().levelMode, world().scriptVar(ScriptVar::StoryProgress));
        for (const Weapon* piece : it.inventory)
            note("piece", piece->id, piece->getSmeltLevel(), piece->getTotalScore());
        // The slot number is part of the line, so a piece that comes back in another slot shows as
        // a difference. An empty slot is written as -1.
        for (int slot = 0; slot < kWornSlotCount; ++slot)
            note("worn", slot, it.worn[slot] ? it.worn[slot]->id : -1);
        for (const GoodsBase* goods : it.goodsTable)
            note("goods", goods->classId, goods->getCount());
        for (int i = 0; i < std::ssize(it.allSkills); ++i)
            note("skill", i, it.allSkills[i]->open);
        for (int key = 0; key < kSkillKeyCount; ++key)
            note("key", key, it.skillKeys[key]);
        for (const DuplicateInfos* dungeon : world().dungeonLists[DungeonMode::Story]) {
            note("dungeon", dungeon->id, dungeon->unlocked, dungeon->finished, dungeon->newTips,
                 dungeon->difficultyProgress, dungeon->bestRatings[0]);
        }
        // Variables of other kinds are left out, so a difference in them does not fail the
        // comparison.
        for (std::size_t i = 0; i < world().scriptVars.size(); ++i) {
            if (world().scriptVarKinds[i] == kResetAtNewGame)
                note("variable", i, world().scriptVars[i]);
        }
        for (const Mission* mission : it.missionTable)
            note("mission", mission->id, toInt(mission->state), mission->NewTips, mission->FinishedOnce);
        for (const AchieveMent* achievement : it.achievements)
            note("achievement", achievement->bFinished);
        for (const DuplicateReward* box : it.chapterBoxes)
            note("box", toInt(box->State));
        const ZGame::NewTips& marks = world().newTips;
        note("marks", marks.bMissionControlNewTips, marks.bMissionMainNewTips, marks.bGoodsNewTips,
             marks.bSacrificeNewTips, marks.bSkillPointNewTips, marks.bEquipMentNewTips,
             marks.dungeons[DungeonMode::Story], world().newChapter);
        note("flags", it.progress.hasFristDiamondBUYPrecious, it.progress.hasFirstFreeRevive, it.totalSkillPoint,
             it.progress.mTowerGroundLevel, it.progress.mTowerBossRushLevel, it.blessing.bHasStrengthAttribute);
        // Sorted, so that the order in which a load fills the inventory or the goods does not
        // matter. Lines that carry a slot, skill or key number still tie a value to its place.
        std::ranges::sort(lines);
        return lines;
    }
};

TEST_F(DungeonScreensTest, AFirstDungeonIsPlayedFromTheHeroSelectionAndSurvivesARestart)
{
    reachTown();
    // Taken before anything is played, to prove later that the dungeon has changed what is
    // compared.
    const std::vector<std::string> atFirst = progress();
    world().setScriptVar(ScriptVar::LevelSelectionGuide, 1);
    press("BTN_COMMON_DUP");
    tick(kTicksPerSecond); // The guide takes no tap while its spotlight closes in.
    ASSERT_TRUE(world().keyCondition->isShowing(GuideStep::StartDungeon));
    press("BTN_START_GAME");
    tick(kTicksPerSecond);
    click("BTN_YES");
    awaitLevel(story(0).levelId);

    AutoPlayer player(driver());
    // The player need not avoid blows, so the run cannot end in the hero's death before the
    // results appear.
    hero().invulnerable = true;
    ASSERT_TRUE(player.playUntil([] { return shownForm(FormId::LevelResults) != nullptr; }));
    ASSERT_TRUE(player.readUntil([] { return world().curSceneID == kTownLevel; }));
    arriveIn(kTownLevel);
    EXPECT_TRUE(story(0).finished);
    EXPECT_EQ(story(0).bestRatings[0], toInt(Grade::SS));
    EXPECT_TRUE(story(1).unlocked);
    EXPECT_TRUE(hero().checkSkillOpenState(story(0).unlockSkills[0][0]));

    const std::vector<std::string> saved = progress();
    // Without this check a save that held nothing could pass, if the run had changed nothing
    // either.
    ASSERT_NE(saved, atFirst);
    restart();
    reachTown();
    EXPECT_EQ(progress(), saved);
}

TEST_F(DungeonScreensTest, ADifficultyNeedsTheOneBeforeAndEmptyOrLockedChaptersStartNothing)
{
    reachTown();
    // One difficulty is done, so the second may be chosen and the third may not.
    story(0).difficultyProgress = 1;
    // Leaves chapter 8 without dungeons, to stand for the empty chapter.
    std::erase_if(world().dungeonLists[DungeonMode::Story], [](const DuplicateInfos* it) { return it->chapter == 8; });
    press("BTN_COMMON_DUP");
    press("BTN_TURNLEFT");
    // The empty chapter still shows its name, but no start button and no scene. The next turn
    // reaches a locked one, which hides its name as well, and the two turns right undo the two
    // left.
    EXPECT_TRUE(shows("永夜王城"));
    EXPECT_FALSE(drawn("BTN_START_GAME") || drawn("IMG_SCENE_DETAIL"));
    press("BTN_TURNLEFT");
    EXPECT_TRUE(drawn("IMG_LOCK") && shows("??????"));
    EXPECT_FALSE(drawn("BTN_START_GAME"));
    press("BTN_TURNRIGHT");
    press("BTN_TURNRIGHT");

    press("BTN_NORMAL");
    // The refused choice leaves the second difficulty selected, which is why levelMode is 1 once
    // the level has loaded.
    press("BTN_HARD");
    EXPECT_TRUE(shows("需要要完成前一种难度，才能开启。"));
    press("BTN_START_GAME");
    // Turning back at the entry form must keep the dungeon's mark as new; it goes when the dungeon
    // is really entered.
    press("BTN_NO");
    EXPECT_TRUE(story(0).newTips);

    // Holding the button keeps it alive for the count after the click. The idle guide shows as an
    // extra child, which must come within 210 ticks, a little over five seconds, and be gone again
    // as soon as BTN_YES is clicked.
    const RefPtr<ui::Widget> start = drawn("BTN_START_GAME");
    const std::size_t bare = start->children().size();
    press("BTN_START_GAME");
    ASSERT_TRUE(tickUntil([&] { return start->children().size() > bare; }, 210));
    click("BTN_YES");
    EXPECT_EQ(start->children().size(), bare) << "the idle guide outlived its form";
    awaitLevel(story(0).levelId);
    EXPECT_EQ(world().levelMode, 1);
    EXPECT_FALSE(story(0).newTips);
}

TEST_F(DungeonScreensTest, BoughtBoxesCostTheirPriceAndDoNotRepeatTheFirstClearsGift)
{
    reachTown();
    DuplicateInfos& dungeon = story(0);
    const ZGame::Dungeons& all = world().dungeonLists[DungeonMode::Story];
    // Borrows a real piece of equipment from the first story dungeon that gives one to hero 0, and
    // makes it the first clear's gift of story(0).
    const auto giver = std::ranges::find_if(all, [](const DuplicateInfos* it) { return it->unlockEquipment[0][0]; });
    ASSERT_NE(giver, all.end());
    const int gift = (*giver)->unlockEquipment[0][0];
    dungeon.unlockEquipment[0] = {gift, 0};
    hero().progress.hasFirstRewardSS = true;
    hero().setMoney(1'000'000);
    hero().setDiamond(1000);
    // No time is within a limit of -1, so the run misses the time limits and ends with grade B,
    // which leaves boxes to be paid for.
    dungeon.secondsLimits.fill(-1);
    showResults(dungeon);
    EXPECT_TRUE(drawn("IMG_TATALSCORE_B"));
    EXPECT_EQ(hero().getDiamond(), 1000 + dungeon.diamonds);
    EXPECT_FALSE(drawn("BTN_CLOSED_SELF"));

    openBox(3);
    // Read after the free box, so that what it held does not blur the price of the next one, 30
    // diamonds.
    const int diamonds = hero().getDiamond();
    openBox(0, true);
    EXPECT_EQ(hero().getDiamond(), diamonds - 30);
    // Money and diamonds are added up so that the check holds whichever of the two the second
    // price is in. The price itself is read from the box's label.
    const int wealth = hero().getMoney() + hero().getDiamond();
    const int price = std::stoi(std::string(drawn("BTN_BOX_1")->find("ATL_VALUE")->text()));
    openBox(1, true);
    EXPECT_EQ(hero().getMoney() + hero().getDiamond(), wealth - price);
    // Three boxes are open by now, and the gift must still be there just once.
    EXPECT_EQ(std::ranges::count(hero().inventory, gift, [](const Weapon* it) { return it->id; }), 1);

    // With an empty purse the box asks nothing and its button stays.
    hero().setMoney(0);
    hero().setDiamond(0);
    openBox(2);
    EXPECT_TRUE(drawn("BTN_BOX_2"));
    click("BTN_CLOSED_SELF");
    EXPECT_TRUE(dungeon.finished);
    EXPECT_EQ(dungeon.difficultyProgress, 1);
    EXPECT_FALSE(hero().invulnerable);
}

TEST_F(DungeonScreensTest, TheRunPanelCountsWholeHoursMinutesAndSeconds)
{
    reachTown();
    world().EnterDuplicate(&story(0));
    // 1 h 7 min 9 s and 39 ticks; the clock runs at 40 ticks a second.
    hero().run.dupPlayingCount = 144'000 + 7 * 2'400 + 9 * 40 + 39;
    hero().run.killAmyCount = 12;
    hero().run.sufferTotalDamage = 345;
    // The count is one tick short of the tenth second, and awaitInput lets more than that pass.
    // The 9 expected below must therefore be the time at which the form opened.
    showForm(FormId::LevelResults);
    awaitInput();
    EXPECT_EQ((std::array{textOf("ATL_TIME_H"), textOf("ATL_TIME_M"), textOf("ATL_TIME_S"), textOf("ATL_KILLAMYS"),
                          textOf("ATL_HURTDAMAGE")}),
              (std::array<std::string, 5>{"1", "7", "9", "12", "345"}));
}

TEST_F(DungeonScreensTest, TheGradeTakesTheTimeThatThePanelShows)
{
    reachTown();
    DuplicateInfos& dungeon = story(0);
    hero().progress.hasFirstRewardSS = true;
    dungeon.secondsLimits = {120, 150, 180, 210};
    // Limits of 0 for kills and damage are met by a run with neither, so the time alone decides
    // the grade.
    dungeon.killLimits.fill(0);
    dungeon.damageLimits.fill(0);
    world().EnterDuplicate(&dungeon);
    // The last tick of 2:00, while the hero's clock runs on under the screen.
    hero().run.dupPlayingCount = 121 * kTicksPerSecond - 1;
    showForm(FormId::LevelResults);
    awaitInput();
    // 121 * 40 - 1 is 4839 ticks, which is 120 whole seconds: shown as 2:00 and still within the
    // first limit of 120. Graded by the clock as it runs on, past 121 seconds, the run would lose
    // its SS.
    EXPECT_EQ((std::array{textOf("ATL_TIME_M"), textOf("ATL_TIME_S")}), (std::array<std::string, 2>{"2", "0"}));
    EXPECT_GT(hero().run.dupPlayingCount, 121 * kTicksPerSecond);
    EXPECT_TRUE(drawn("IMG_TATALSCORE_SS"));
}

TEST_F(DungeonScreensTest, ATowerFloorIsRecordedOnlyOnline)
{
    reachTown();
    DuplicateInfos& dungeon = story(0);
    // The floor is tied to the dungeon by its id, so clearing story(0) in tower mode counts for
    // this floor.
    TowerSet& floor = *hero().towerSets.emplace_back(TowerSet::create());
    floor.dungeonId = dungeon.id;
    dungeon.killLimits.fill(0);
    world().curDuplicateMode = DungeonMode::TrialTower;
    // Offline must come first: it expects the dungeon unfinished and unrated, which no longer
    // holds once the online run is recorded.
    for (const bool online : {false, true}) {
        world().onlineRun = online;
        showResults(dungeon);
        // An SS run opens these boxes without a question, so openBox keeps its default.
        for (int box = 0; box <= toInt(Grade::SS); ++box)
            openBox(box);
        press("BTN_CLOSED_SELF");
        EXPECT_EQ(dungeon.finished, online);
        EXPECT_EQ(dungeon.bestRatings[0], toInt(online ? Grade::SS : Grade::None));
        EXPECT_EQ(floor.firstRewardState, online ? ClaimState::Ready : ClaimState::Locked);
        EXPECT_EQ(world().scriptVar(ScriptVar::Results), 0);
        world().setScriptVar(ScriptVar::Countdown, 0);
    }
    // The floor has been cleared online by now, and on this further run even the first box has a
    // price.
    showResults(dungeon);
    EXPECT_EQ(drawn("BTN_BOX_0")->find("ATL_VALUE")->text(), "20");
}

TEST_F(DungeonScreensTest, ChapterBoxesAreEarnedAndTakenOnce)
{
    reachTown();
    for (DuplicateInfos* dungeon : world().dungeonLists[DungeonMode::Story]) {
        // Chapters 1 and 2 are cleared and the later ones closed. With S in chapter 1 and SS in
        // chapter 2, the first chapter earns its clear box but not its perfect box, while the
        // second earns both.
        dungeon->unlocked = dungeon->finished = dungeon->chapter <= 2;
        dungeon->bestRatings[0] = toInt(dungeon->chapter == 2 ? Grade::SS : Grade::S);
    }
    // chapterBox counts chapters from 0, so this is chapter 1. Without goods the reward form has
    // one item to show, BTN_ITEMS0, and no BTN_ITEMS1.
    chapterBox(0, kPerfectBox)->goodsIds.fill(-1);
    const int diamonds = hero().getDiamond();
    world().newChapter = true;
    press("BTN_COMMON_DUP");
    settle();
    EXPECT_TRUE(drawn("IMG_LOCKED") && drawn("BTN_ITEMS0"));
    EXPECT_FALSE(drawn("BTN_RECEIVE") || drawn("BTN_ITEMS1"));
    // The reward form is not clicked away; it has to close by itself within 8 seconds.
    ASSERT_TRUE(tickUntil([] { return !shownForm(FormId::LevelReward); }, 8 * kTicksPerSecond));

    click("BTN_CHOOSE");
    press("BTN_EASYBOX_1");
    press("BTN_RECEIVE");
    EXPECT_FALSE(drawn("BTN_RECEIVE"));
    press("BTN_EXIT");
    EXPECT_TRUE(drawn("BTN_EASYBOX_2"));
    EXPECT_TRUE(hero().CheckEquipmentExist(chapterBox(0, kClearBox)->equipmentIds[0]));

    // This one button takes the boxes still waiting, both of chapter 2, and then disappears.
    press("BTN_NEWBOX_TIPS");
    tick(2 * kTicksPerSecond);
    press("BTN_YES");
    EXPECT_FALSE(drawn("BTN_NEWBOX_TIPS"));

    restart();
    reachTown();
    EXPECT_EQ(chapterBox(1, kPerfectBox)->State, ClaimState::Taken);
    // Three boxes have been taken, and each may count once, also after the restart. The perfect
    // box of chapter 1 was not earned and is not in the sum.
    EXPECT_EQ(hero().getDiamond(), diamonds + chapterBox(0, kClearBox)->diamonds + chapterBox(1, kClearBox)->diamonds +
                                       chapterBox(1, kPerfectBox)->diamonds);
}

TEST_F(DungeonScreensTest, DailyRunsAreRefilledBoughtAndRefused)
{
    reachTown();
    RewardState& rewards = *world().rewards;
    std::tm calendar = ZTools::GetCalendar(ZTools::GetTime());
    calendar.tm_hour = 6;
    calendar.tm_min = calendar.tm_sec = 0;
    const std::int64_t dawn = ZTools::GetSeconds(calendar);
    // The day of the daily runs turns at 6:00. One second before that it is still yesterday's, so
    // the refill is noted at yesterday's 6:00 and the five runs are there.
    rewards.activityTime = dawn - 1;
    openMode(DungeonMode::TimeLimited);
    EXPECT_EQ(rewards.pACTRewardLastTime, dawn - kSecondsPerDay);
    EXPECT_EQ(textOf("ATL_ACT_COUNT"), "5");

    rewards.receiveACTCount = 0;
    rewards.buyACTCount = 5;
    // 100 diamonds pay for one run at 60 and leave 40. After that BTN_BUY_ACTCOUNT brings up no
    // question.
    hero().setDiamond(100);
    press("BTN_START_GAME");
    EXPECT_TRUE(shows("是否花费60钻购买1次活动副本次数"));
    press("BTN_YES");
    EXPECT_EQ(hero().getDiamond(), 40);
    EXPECT_EQ(rewards.receiveACTCount, 1);
    press("BTN_BUY_ACTCOUNT");
    EXPECT_FALSE(shownForm(FormId::Question));
    press("BTN_CLOSED_SELF");
    EXPECT_EQ(world().curState, GameState::Run);

    // Set on the story's dungeon before openMode clones it; the clone must then show these 3 runs.
    story(0).dailyRuns = 3;
    hero().competeEntryTime = dawn + kSecondsPerHour;
    world().onlineRun = true;
    DuplicateInfos& dungeon = openMode(DungeonMode::Compete);
    EXPECT_EQ(textOf("ATL_DUP_COUNT"), "3");
    dungeon.setCurExcuteCount(0);
    // The entry at 7:00 and this check at 5:59:59 the next morning fall in the same day, so the
    // runs stay at 0 and the start is refused.
    checkRecieveCPCount(dawn + kSecondsPerDay - 1);
    press("BTN_START_GAME");
    EXPECT_TRUE(shows("今日次数已经用完"));
}

// A missing picture or drop is an error in the log.
TEST_F(DungeonScreensTest, EveryDungeonOfEveryModeCanBeShown)
{
    reachTown();
    for (const DungeonMode mode :
         {DungeonMode::Story, DungeonMode::Compete, DungeonMode::Epic, DungeonMode::TimeLimited}) {
        world().curDuplicateMode = mode;
        for (const int id : RewardManager::sharedRewardManager()->duplicateTypes[toInt(mode)]->dungeonIds) {
            // The reference is held here because the list that may have held the dungeon is
            // replaced on the next line.
            const RefPtr<DuplicateInfos> dungeon = world().getDuplicateItems(id);
            world().dungeonLists[mode] = {dungeon};
            // The selection form opens at the hero's current chapter, so it has to be the one that
            // this dungeon belongs to.
            hero().progress.curDuplicateChapter = dungeon->chapter;
            closeForm(showForm(FormId::SelectLevel));
            world().EnterDuplicate(dungeon);
            // A dungeon without difficulties is shown once, with difficulty 0.
            for (int difficulty = 0; difficulty < (dungeon->hasDifficulties ? kDifficultyCount : 1); ++difficulty)
                closeForm(showForm(FormId::LevelEntry, difficulty));
            tick();
        }
    }
}

TEST(DungeonRules, GradesAndPay)
{
    const RefPtr<DuplicateInfos> dungeon = makeRef<DuplicateInfos>();
    dungeon->secondsLimits = dungeon->damageLimits = {10, 20, 30, 40};
    dungeon->killLimits = {40, 30, 20, 10};
    // The runs are seconds, kills and damage. Score each from 4, for the strictest limit met, down
    // to 0 for none, and they add up to 12, 11, 10, 9, 8 and 7. The cases thus lie on the edges
    // between grades: SS at 12, S at 11 and 10, A at 9 and 8, B at 7. Time and damage meet a limit
    // at or below it, kills at or above.
    const std::tuple<int, int, int, Grade> runs[] = {{10, 40, 10, Grade::SS}, {11, 40, 10, Grade::S},
                                                     {20, 30, 10, Grade::S},  {20, 30, 20, Grade::A},
                                                     {10, 40, 41, Grade::A},  {10, 39, 41, Grade::B}};
    for (const auto& [seconds, kills, damage, grade] : runs)
        EXPECT_EQ(gradeOfRun(*dungeon, seconds, kills, damage), grade) << seconds << " " << kills << " " << damage;

    dungeon->experience = 39;
    dungeon->difficultyProgress = 1;
    // Indexed by the number of the mode, so a new mode needs an entry here. Offline, modes 1, 2
    // and 4 pay a whole-number part of the 39 and modes 3 and 5 pay it in full. Online, modes 1 to
    // 5 pay 39, while mode 0 gives nothing for this dungeon either way.
    constexpr std::array kOfflinePay{0, 1, 3, 39, 3, 39};
    for (int mode = 0; mode < kDungeonModeCount; ++mode) {
        EXPECT_EQ(rewardOfRun(*dungeon, DungeonMode{mode}, false).experience, kOfflinePay[mode]);
        EXPECT_EQ(rewardOfRun(*dungeon, DungeonMode{mode}, true).experience, mode == 0 ? 0 : 39);
    }
}

} // namespace
} // namespace game
