/*
 * Plays the endless mode from the watcher's question to the return to town. One test fights
 * through waves until the clock beats it, the other lets every wave of the table spawn without a
 * fight. A round has two steps in the fixture: the talk with the watcher, who starts a wave or
 * sends the hero home, and the killing, which goes on until the game pauses with a message. Both
 * tests write into the shared tables of RewardManager before the wave that reads them begins.
 */
#include "core/tables/LevelRecords.h"
#include "core/tables/RewardManager.h"
#include "platform/scene/Director.h"
#include "platform/ui/Widget.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

// The watcher's answers.
constexpr int kFight = 0;
constexpr int kGoHome = 1;

class EndlessTest : public GameTest {
protected:
    /// Talks to the watcher, who stands at that place, and picks an answer.
    void answerWatcher(int x, int y, int answer)
    {
        hero().setWorldX(x + 40);
        hero().setWorldY(y);
        ASSERT_TRUE(tickUntil([] { return hero().talkingNpc != nullptr; }));
        tick(20);
        click("BTN_NPC_TALK");
        ASSERT_TRUE(tickUntil([] { return shownForm(FormId::Choice) != nullptr; }, 200));
        tick(20);
        const ui::Widget* button = choiceButton(answer);
        ASSERT_TRUE(button);
        ASSERT_TRUE(driver().tap(button->worldCenter()));
    }
    /// Kills whatever comes until the message shows, and gives the levels of the slain.
    std::vector<int> slayUntil(std::string_view message)
    {
        std::vector<int> levels;
        EXPECT_TRUE(tickUntil([&] {
            // Loops over a copy of the list, so a death that changes summons cannot invalidate the
            // iteration. The isAlive check keeps a body that is still listed from being counted
            // twice.
            for (ZObject* monster : std::vector(world().endlessController->summons)) {
                if (monster->isAlive()) {
                    levels.push_back(monster->level);
                    monster->changeHP(-monster->getMAXHP());
                }
            }
            return world().curState == GameState::Pause;
        }));
        dismiss(message);
        return levels;
    }
    void dismiss(std::string_view message)
    {
        tick(20);
        EXPECT_TRUE(shows(message));
        click("BTN_BG");
    }
    static Table<MonsterBo>& waves() { return RewardManager::sharedRewardManager()->monsterWaves; }
};

TEST_F(EndlessTest, TwoWavesAreClearedAndTheThirdRunsOutOfTime)
{
    startIn(kTownLevel);
    tick(10);
    ASSERT_NO_FATAL_FAILURE(answerWatcher(290, 340, kFight));
    for (int wave = 0; wave < 2; ++wave) {
        ASSERT_NO_FATAL_FAILURE(awaitLevel(kFirstEndlessLevel + wave));
        EXPECT_EQ(world().fightMode, FightMode::Endless);
        // Eight monsters come in either wave, of level 5 in the first and of level 7 in the
        // second.
        EXPECT_EQ(slayUntil("进入休息区测试"), std::vector(8, 5 + 2 * wave));
        ASSERT_NO_FATAL_FAILURE(awaitLevel(kEndlessRestLevel));
        ASSERT_NO_FATAL_FAILURE(answerWatcher(880, 350, kFight));
    }

    // The limit is over long before the last monster has come, and counts only then, though all are dead.
    waves()[2]->timeLimitTicks = 40;
    ASSERT_NO_FATAL_FAILURE(awaitLevel(kFirstEndlessLevel + 2));
    EXPECT_EQ(slayUntil("挑战失败").size(), 10u);
    awaitLevel(kTownLevel);
    EXPECT_EQ(world().fightMode, FightMode::Normal);
    // The wave counts from zero, so 2 is the third wave, which was reached but not cleared.
    EXPECT_EQ(world().endlessWave, 2);
}

TEST_F(EndlessTest, EveryLevelCanSpawnItsWaveAndTheRestLevelLeadsHome)
{
    startIn(kTestFieldLevel);
    world().fightMode = FightMode::Endless;
    for (MonsterGroup* group : RewardManager::sharedRewardManager()->monsterGroups) {
        // Without pauses between the spawns the whole wave can gather within the 400 ticks allowed
        // below.
        group->spawnIntervalTicks = group->restTicks = 0;
        group->rank5 = {.percent = 101, .enabled = false};
        group->rank3 = group->rank4 = {.percent = 101, .enabled = true};
    }
    for (int wave = 0; wave < std::ssize(waves()); ++wave) {
        int count = 0;
        for (int group : waves()[wave]->groups) {
            for (const MonsterGroup::Spawn& spawn : RewardManager::sharedRewardManager()->monsterGroups[group]->spawns)
                count += spawn.count;
        }
        // The second time round the table.
        world().endlessWave = wave + static_cast<int>(waves().size());
        // The wave index lies one table length ahead, while the levels repeat after
        // kEndlessLevelCount waves.
        world().send(kFirstEndlessLevel + wave % kEndlessLevelCount);
        awaitLevel(kFirstEndlessLevel + wave % kEndlessLevelCount);
        // Nobody fights here, so the hero has to outlive the full wave.
        hero().invulnerable = true;
        const auto& monsters = world().endlessController->summons;
        ASSERT_TRUE(tickUntil([&] { return std::ssize(monsters) == count; }, 400)) << wave;
        // With rank5 disabled and rank3 and rank4 set alike, rank 3 is expected for every monster.
        EXPECT_EQ(std::ranges::count(monsters, 3, &ZObject::rank), count);
    }

    world().send(kEndlessRestLevel);
    awaitLevel(kEndlessRestLevel);
    ASSERT_NO_FATAL_FAILURE(answerWatcher(880, 350, kGoHome));
    awaitLevel(kTownLevel);
    EXPECT_EQ(world().fightMode, FightMode::Normal);
}

} // namespace
} // namespace game
