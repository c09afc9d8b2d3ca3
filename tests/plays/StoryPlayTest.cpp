#include "core/data/DuplicateInfos.h"
#include "core/data/GlobalData.h"
#include "core/items/Mission.h"
#include "core/items/WeaponSystem.h"
#include "core/script/ScriptSystem.h"
#include "tests/plays/GuideWatch.h"
#include "tests/support/AutoPlayer.h"
#include "tests/support/GameTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

constexpr int kDungeonCount = 24;
constexpr int kTicksPerSecond = 40;
constexpr int kHealthPotion = toInt(GoodsId::HPPotion);
constexpr int kManaPotion = toInt(GoodsId::MPPotion);

bool resultsAreDue()
{
    return shownForm(FormId::LevelResults) || world().scriptVar(ScriptVar::Results) != 0;
}

class StoryPlayTest : public GameTest {
protected:
    /// A new hero in the town, for whom the dungeon is the newest one.
    void reach(int dungeon, int heroId)
    {
        startIn(kTownLevel, heroId);
        tick(2);
        world().unlockADuplicate(dungeon);
        world().setScriptVar(ScriptVar::StoryProgress, dungeon);
    }

    void enter(int dungeon)
    {
        world().EnterDuplicate(&story(dungeon));
        world().send(story(dungeon).levelId);
        awaitLevel(story(dungeon).levelId);
    }

    bool settle() { return AutoPlayer(driver()).followLessons(); }

    bool followTrace() { return driver().click("BTN_MISSION_TRACE") && settle(); }

    /// The dungeon's level, the skills opened so far, the best green piece for each slot and a few potions.
    static void outfitFor(int dungeon)
    {
        growFor(dungeon);
        wearAdvisedPieces(dungeon);
        hero().addAGoods(kHealthPotion, 5);
        hero().addAGoods(kManaPotion, 5);
        hero().addfullHP(false);
    }

    /// What comes without the player's choice: the dungeon's level, the skills opened so far and a few potions.
    static void growFor(int dungeon)
    {
        growTo(dungeon);
        hero().addAGoods(kHealthPotion, 5);
        hero().addAGoods(kManaPotion, 5);
        hero().addfullHP(false);
    }
};

TEST_F(StoryPlayTest, TheFirstDungeonEndsAlikeOnEveryRun)
{
    const auto potions = [] {
        int count = 0;
        for (const int goods : {kHealthPotion, kManaPotion}) {
            if (const GoodsBase* held = hero().getAGoods(goods))
                count += held->getCount();
        }
        return count;
    };
    // A new hero, who finds the dungeon by the town's trace button and plays it by touches alone.
    const auto play = [&] {
        startIn(kTownLevel);
        EXPECT_TRUE(settle());
        for (int errand = 0; errand < 2 && !shownForm(FormId::SelectLevel); ++errand)
            EXPECT_TRUE(followTrace()) << driver().state();
        AutoPlayer player(driver());
        EXPECT_TRUE(player.readUntil([] { return world().curSceneID == story(1).levelId; }, 1000));
        awaitLevel(story(1).levelId);
        std::vector<RefPtr<ZObject>> arenas;
        std::ranges::copy_if(world().objectTable, std::back_inserter(arenas),
                             [](const RefPtr<ZObject>& it) { return it && it->classId() == ClassId::Battle; });
        EXPECT_EQ(arenas.size(), 2u);

        EXPECT_TRUE(player.readUntil([&] { return shows("哥布林堵住了古道"); }, 600));
        EXPECT_GT(hero().worldX(), 400) << "the cut-scene walks the hero in";
        EXPECT_TRUE(player.readUntil([&] { return shows("还有点补给"); }, 600));
        EXPECT_TRUE(player.readUntil([] { return !ScriptSystem::sharedScriptSystem().isRunning(); }, 600));
        // The HUD takes touches once it has faded back in, a second after the talk.
        tick(50);
        click("BTN_NPC_TALK");
        EXPECT_TRUE(player.readUntil([&, before = potions()] { return potions() == before + 3; }, 600));

        EXPECT_TRUE(player.playUntil(resultsAreDue)) << driver().state();
        for (const RefPtr<ZObject>& arena : arenas)
            EXPECT_TRUE(arena->hasFlag(ActorFlag::Removed)) << "an arena that was never won";
        EXPECT_GE(hero().run.killAmyCount, story(1).killLimits[0]);
        return std::tuple(driver().state(), hero().run.sufferTotalDamage, hero().inventory.size());
    };
    const auto first = play();
    quit();
    const platform::TemporaryFolder otherSaves;
    m_options.saveFolder = otherSaves.path();
    launch();
    EXPECT_EQ(play(), first);
    quit();
}

TEST_F(StoryPlayTest, TheTownOpensEachFeatureWhereItsRefusalPromisesAndPaysEachChapter)
{
    const std::pair<ScriptVar, int> opensAfter[] = {
        {ScriptVar::TimeLimitedOpen, 3}, {ScriptVar::FriendsOpen, 6},       {ScriptVar::OpenCompeteList, 7},
        {ScriptVar::ArenaOpen, 9},       {ScriptVar::OpenGodTowerList, 11}, {ScriptVar::OpenEpicList, 15},
    };
    startIn(kTownLevel);
    const RefPtr<GuideWatch> watch = GuideWatch::onScene();
    ASSERT_TRUE(settle());
    ASSERT_TRUE(followTrace());
    // The skills page waits for its lesson.
    EXPECT_EQ(world().scriptVar(ScriptVar::SkillsPageLocked), 1);

    for (int cleared = 1; cleared < kDungeonCount; ++cleared) {
        SCOPED_TRACE(cleared);
        const int chapter = story(cleared).chapter;
        ASSERT_EQ(hero().getMission(chapter - 1)->state, MissionState::Accepted);
        outfitFor(cleared + 1);
        world().curDuplicateMode = DungeonMode::Story;
        world().unlockADuplicate(cleared + 1);
        world().setScriptVar(ScriptVar::StoryProgress, cleared + 1);
        world().send(kTownLevel);
        tick();
        awaitLevel(kTownLevel);
        ASSERT_TRUE(settle()) << driver().state();
        // The trace's lesson ends at the gate, whose list is not played here.
        if (shownForm(FormId::SelectLevel)) {
            tick(kTicksPerSecond);
            click("BTN_CLOSED_SELF");
            ASSERT_TRUE(settle()) << driver().state();
        }
        for (const auto& [feature, dungeon] : opensAfter) {
            if (cleared <= dungeon) {
                EXPECT_EQ(world().scriptVar(feature) != 0, cleared == dungeon) << toInt(feature);
            }
        }
        if (story(cleared + 1).chapter != chapter) {
            const int money = hero().getMoney();
            ASSERT_TRUE(followTrace()) << driver().state();
            EXPECT_EQ(hero().getMission(chapter - 1)->state, MissionState::Completed);
            EXPECT_GT(hero().getMoney(), money);
        }
    }
    // Each lesson of the town was followed by touches on its controls: the trace, the sacrifices, the skills, the
    // strengthening, and the buttons of each feature as it opens.
    EXPECT_THAT(watch->touched, testing::IsSupersetOf({2,  3,  18, 21, 22, 23, 26, 41, 42, 43, 45, 46,
                                                       48, 52, 53, 54, 58, 65, 71, 72, 73, 74, 75, 76}));
    EXPECT_THAT(watch->strays, testing::IsEmpty());
    EXPECT_EQ(world().scriptVar(ScriptVar::SkillsPageLocked), 0);
}

// On the first visit to the garden of the eighth chapter, the night in the princess's heart breaks out after the last
// arena: neither side can hurt the other much, her eternal night ends the fight, and the hero lives on to the results.
TEST_F(StoryPlayTest, TheGardensNightmareCannotBeWonAndTheHeroWakesFromIt)
{
    constexpr int kGarden = 23;
    constexpr int kProtectedHealth = 10;
    reach(kGarden, 1);
    outfitFor(kGarden);
    enter(kGarden);
    AutoPlayer player(driver());
    const auto princess = []() -> ZObject* {
        for (ZObject* actor : world().actorList) {
            if (actor->classId() == ClassId::Princess)
                return actor;
        }
        return nullptr;
    };

    ASSERT_TRUE(player.playUntil([] { return world().killAll.killAllRunning; })) << driver().state();
    const ZObject* nina = princess();
    ASSERT_NE(nina, nullptr);
    EXPECT_GT(nina->getHP(), nina->getMAXHP() * 9 / 10);
    EXPECT_GT(hero().getHP(), hero().getMAXHP() / 2);
    ASSERT_TRUE(player.readUntil([] { return !world().killAll.killAllRunning; }));
    EXPECT_EQ(hero().getHP(), kProtectedHealth);

    ASSERT_TRUE(player.playUntil(resultsAreDue)) << driver().state();
    EXPECT_EQ(princess(), nullptr);
    EXPECT_EQ(hero().getHP(), hero().getMAXHP());
    EXPECT_EQ(world().scriptVar(ScriptVar::HeroCannotDie), 0);
    EXPECT_EQ(world().scriptVar(ScriptVar::FixedDamage), kNoFixedDamage);
}

class EachHeroTest : public StoryPlayTest, public testing::WithParamInterface<int> {};

// The skills page tells a closed skill's dungeon as "chapter-stage", and only that dungeon's first clear opens it.
TEST_P(EachHeroTest, EverySkillOpensAfterTheDungeonThatItsPageNames)
{
    constexpr int kStageCodeBase = 10;
    constexpr int kDungeonsPerChapter = 3;
    startIn(kTownLevel, GetParam());
    tick(2);
    std::map<int, int> openedBy;
    for (int dungeon = 1; dungeon <= kDungeonCount; ++dungeon) {
        for (const int skill : story(dungeon).unlockSkills[GetParam()]) {
            if (skill != 0) {
                EXPECT_TRUE(openedBy.emplace(skill, dungeon).second) << "skill " << skill;
            }
        }
    }
    int closed = 0;
    for (const auto* skills : {&hero().activeSkills, &hero().passiveSkills}) {
        for (const Skill* skill : *skills) {
            if (skill->openLevel <= 1)
                continue;
            ++closed;
            const int code = skill->openStageCode;
            const int named = (code / kStageCodeBase - 1) * kDungeonsPerChapter + code % kStageCodeBase;
            EXPECT_EQ(openedBy[skill->id], named) << "skill " << skill->id << " says " << code;
        }
    }
    EXPECT_EQ(closed, std::ssize(openedBy));
}

INSTANTIATE_TEST_SUITE_P(Story, EachHeroTest, testing::Values(0, 1), testing::PrintToStringParamName());

class WholeStoryTest : public StoryPlayTest, public testing::WithParamInterface<int> {};

TEST_P(WholeStoryTest, AHeroWhoWearsWhatDropsReachesTheDawn)
{
    constexpr int kLevelSlack = 12;
    startIn(kTownLevel, GetParam());
    ASSERT_TRUE(settle());
    for (int dungeon = 1; dungeon <= kDungeonCount; ++dungeon) {
        SCOPED_TRACE(dungeon);
        AutoPlayer player(driver());
        player.skipsScenes = GetParam() == 1;
        if (driver().click("BTN_NEWITEMS")) {
            ASSERT_TRUE(settle());
        }
        // To the elder if he waits, and then to the gate.
        for (int errand = 0; errand < 2 && !shownForm(FormId::SelectLevel); ++errand)
            ASSERT_TRUE(followTrace()) << driver().state();
        ASSERT_TRUE(player.readUntil([&] { return world().curSceneID == dungeon; }, 1000)) << driver().state();
        awaitLevel(dungeon);
        ASSERT_TRUE(player.playUntil([] { return world().curSceneID == kTownLevel; })) << driver().state();
        awaitLevel(kTownLevel);
        ASSERT_TRUE(settle()) << driver().state();
        ASSERT_TRUE(story(dungeon).finished);
        EXPECT_NEAR(hero().level, story(dungeon).baseLevel, kLevelSlack);
        if (story(dungeon).tag == DuplicateInfos::Tag::Boss) {
            restart();
            closeForm(FormId::MainMenu);
            world().Enter2GameModeNormal(GetParam());
            awaitLevel(kTownLevel);
            ASSERT_TRUE(settle());
        }
    }
    ASSERT_TRUE(followTrace());
    EXPECT_EQ(hero().getMission(story(kDungeonCount).chapter - 1)->state, MissionState::Completed);
}

INSTANTIATE_TEST_SUITE_P(Story, WholeStoryTest, testing::Values(0, 1), testing::PrintToStringParamName());

class EveryChapterTest : public StoryPlayTest, public testing::WithParamInterface<int> {};

// A monster that never lands a blow on a hero who stands beside it looks busy, but is harmless. Its distances may not
// fit its blows, or a crowd of its own kind in one wave may keep it from the hero. The failure names the monster, the
// arenas that it stood in and the most of its kind that stood at once.
TEST_P(EveryChapterTest, EachKindOfMonsterLandsABlowOnAHeroWhoStandsStill)
{
    constexpr int kIdleTicks = 10 * kTicksPerSecond;
    constexpr int kKillsBetweenRests = 5;
    const int dungeon = GetParam();
    reach(dungeon, 0);
    outfitFor(dungeon);
    enter(dungeon);
    AutoPlayer player(driver());
    struct Tally {
        int ticks = 0;
        int blows = 0;
        int mostAtOnce = 0;
        /// The arenas that held the screen, by their slot in the level, and where they stand.
        std::map<int, int> arenas;
    };
    std::map<int, Tally> byRow;
    for (int kills = 0; kills < 5 * kKillsBetweenRests; kills += kKillsBetweenRests) {
        ASSERT_TRUE(player.playUntil([&] { return hero().run.killAmyCount >= kills && world().lockScreen; }));
        for (int i = 0; i < kIdleTicks; ++i) {
            hero().addfullHP(false);
            tick();
            const ZObject* arena = nullptr;
            for (const RefPtr<ZObject>& object : world().objectTable) {
                if (object && object->classId() == ClassId::Battle && object->hasFlag(ActorFlag::Active))
                    arena = object;
            }
            std::map<int, int> alive;
            for (const RefPtr<ZObject>& actor : world().actorList) {
                if (!actor->isEnemy() || !actor->isAlive())
                    continue;
                Tally& tally = byRow[actor->row()];
                ++tally.ticks;
                tally.blows += actor->attackerFreezeTicks > 0 && hero().getHP() < hero().getMAXHP();
                tally.mostAtOnce = std::max(tally.mostAtOnce, ++alive[actor->row()]);
                if (arena)
                    tally.arenas.try_emplace(arena->slot(), arena->worldX());
            }
        }
    }
    EXPECT_GE(byRow.size(), 2u);
    for (const auto& [row, tally] : byRow) {
        std::string arenas;
        for (const auto& [slot, x] : tally.arenas)
            arenas += fmt::format("{}the arena of slot {} at x {}", arenas.empty() ? "" : ", ", slot, x);
        EXPECT_TRUE(tally.blows > 0 || tally.ticks <= 2 * kIdleTicks)
            << world().data->objectTypeName(row).value_or("an unnamed monster") << " (row " << row << ") in level "
            << story(dungeon).levelId << " stood " << tally.ticks
            << " ticks near a hero who stood still, and landed no blow; up to " << tally.mostAtOnce
            << " of its kind stood at once, in " << (arenas.empty() ? "no arena" : arenas);
    }
}

INSTANTIATE_TEST_SUITE_P(Story, EveryChapterTest, testing::Range(1, kDungeonCount, 3),
                         testing::PrintToStringParamName());

class EveryDungeonTest : public StoryPlayTest, public testing::WithParamInterface<int> {};

TEST_P(EveryDungeonTest, FallsToAHeroOfFittingLevelAndGear)
{
    const int dungeon = GetParam();
    reach(dungeon, (dungeon + 1) % 2);
    outfitFor(dungeon);
    enter(dungeon);
    AutoPlayer player(driver());

    ASSERT_TRUE(player.playUntil(resultsAreDue)) << driver().state();
    EXPECT_GE(hero().run.killAmyCount, story(dungeon).killLimits[0]);
    EXPECT_LE(hero().run.dupPlayingCount / kTicksPerSecond, story(dungeon).secondsLimits.back());
}

INSTANTIATE_TEST_SUITE_P(Story, EveryDungeonTest, testing::Range(1, kDungeonCount + 1),
                         testing::PrintToStringParamName());

class UpgradeTest : public StoryPlayTest, public testing::WithParamInterface<int> {};

// At the seventh chapter's boss, the gear that drops and the skills raised on the way carry either hero through; the
// gear of the start and skills never raised do not.
TEST_P(UpgradeTest, OnlyAHeroWhoUpgradesGetsPastTheSeventhChaptersBoss)
{
    constexpr int kHallOfJudgement = 21;
    for (const bool upgrades : {true, false}) {
        SCOPED_TRACE(upgrades ? "upgrades" : "never upgrades");
        reach(kHallOfJudgement, GetParam());
        if (upgrades)
            outfitFor(kHallOfJudgement);
        else
            growFor(kHallOfJudgement);
        // The one free revive of a hero is spent by its first fall, long before this.
        hero().progress.hasFirstFreeRevive = true;
        enter(kHallOfJudgement);
        AutoPlayer player(driver());
        EXPECT_EQ(player.playUntil(resultsAreDue), upgrades) << driver().state();
        EXPECT_EQ(shownForm(FormId::Revive) != nullptr, !upgrades) << driver().state();
        restart();
    }
}

INSTANTIATE_TEST_SUITE_P(Story, UpgradeTest, testing::Values(0, 1), testing::PrintToStringParamName());

} // namespace
} // namespace game
