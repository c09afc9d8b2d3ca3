#include "core/data/DuplicateInfos.h"
#include "core/tables/RewardManager.h"
#include "tests/plays/ClickPlay.h"
#include "tests/support/AutoPlayer.h"

#include <ostream>

namespace game {
namespace {

struct Dungeon {
    DungeonMode mode;
    int index; ///< In the mode's list of dungeons, or the tower's floor.
};

void PrintTo(const Dungeon& dungeon, std::ostream* out)
{
    *out << "mode " << toInt(dungeon.mode) << ", dungeon " << dungeon.index;
}

/// A hero far too weak for the dungeon, played by the automatic player, falls, and a lost try comes back to town.
class FallenHeroTest : public ClickPlay, public testing::WithParamInterface<Dungeon> {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ClickPlay::SetUp());
        world().setNeedTeaching(false);
        ASSERT_NO_FATAL_FAILURE(enterTown());
        hero().setDiamond(kDiamonds);
    }

    /// From the town's screen for the mode, buying a run when the day's runs are used up.
    void enter()
    {
        const auto [mode, index] = GetParam();
        int row = index;
        // The mode's list as it stands once the mode has opened.
        if (mode != DungeonMode::Story) {
            ZGame::Dungeons& list = world().dungeonLists[mode];
            list.clear();
            for (const int id : RewardManager::sharedRewardManager()->duplicateTypes[toInt(mode)]->dungeonIds)
                list.push_back(world().getDuplicateItems(id));
            if (!isTower(mode))
                list = {list.at(std::exchange(row, 0))};
        }
        if (isTower(mode)) {
            // Extreme mode, which is played online and climbs from the next floor.
            world().onlineRun = true;
            world().PrepareToTower(mode, false);
            settle();
            if (!drawn("BTN_START_GAME") || !drawn("BTN_START_GAME")->isEnabled()) {
                press("BTN_BUY_DUPCOUNT");
                press("BTN_YES");
            }
            press("BTN_START_GAME");
            if (shownForm(FormId::BossCaution))
                press("BTN_ENTER");
        } else {
            world().PrepareToDuplicate(mode, false);
            settle();
            ui::Widget& choice = *shownForm(FormId::SelectLevel)->find("SV_LEVEL")->widgets().at(row);
            ASSERT_TRUE(driver().tap(choice.find("BTN_CHOOSE")->worldCenter()));
            settle();
            if (mode == DungeonMode::Story)
                press("BTN_EASY");
            press("BTN_START_GAME");
            if (shownForm(FormId::Question)) {
                press("BTN_YES");
                press("BTN_START_GAME");
            }
            if (shownForm(FormId::LevelEntry))
                press("BTN_YES");
        }
        ASSERT_TRUE(tickUntil([] { return world().curSceneID != kTownLevel; }, 1000)) << driver().state();
        m_level = world().curSceneID;
        arriveIn(m_level);
    }

    /// Plays with the hero's health held at one point, so that any blow fells it.
    bool playOnTheBrink(AutoPlayer& player)
    {
        return player.playUntil([this] {
            if (hero().isAlive() && hero().getHP() > 1)
                hero().changeHP(1 - hero().getHP());
            EXPECT_EQ(world().curSceneID, m_level) << "the try ended otherwise than by a fall";
            return world().curSceneID != m_level;
        });
    }

    void expectHomeAndWell()
    {
        EXPECT_EQ(world().curSceneID, kTownLevel);
        EXPECT_FALSE(shownForm(FormId::Revive));
        EXPECT_FALSE(hero().hasFlag(ActorFlag::Removed));
        EXPECT_EQ(hero().getHP(), hero().getMAXHP());
        arriveIn(kTownLevel);
    }

    static constexpr int kDiamonds = 1000;
    int m_level = 0;
};

TEST_P(FallenHeroTest, TheFirstFallIsRevivedAndEveryLaterOneLeadsHome)
{
    ASSERT_NO_FATAL_FAILURE(enter());
    AutoPlayer player(driver());
    // The first fall of a hero can only take the free revive: its guide holds every other touch.
    EXPECT_FALSE(playOnTheBrink(player));
    EXPECT_TRUE(hero().progress.hasFirstFreeRevive);
    EXPECT_TRUE(AutoPlayer::hasFallenForGood());
    EXPECT_EQ(world().curSceneID, m_level);
    EXPECT_FALSE(drawn("BTN_FREE"));
    ASSERT_TRUE(player.goHome()) << driver().problem() << '\n' << driver().state();
    expectHomeAndWell();

    for (int again = 0; again < 2; ++again) {
        SCOPED_TRACE(again);
        ASSERT_NO_FATAL_FAILURE(enter());
        AutoPlayer next(driver());
        EXPECT_FALSE(playOnTheBrink(next));
        ASSERT_TRUE(next.goHome()) << driver().problem() << '\n' << driver().state();
        expectHomeAndWell();
    }
}

TEST_P(FallenHeroTest, ALostTryLeftOnTheReviveScreenGoesHomeByItself)
{
    ASSERT_NO_FATAL_FAILURE(enter());
    hero().progress.hasFirstFreeRevive = true;
    AutoPlayer player(driver());
    EXPECT_FALSE(playOnTheBrink(player));
    ASSERT_TRUE(AutoPlayer::hasFallenForGood());
    ASSERT_TRUE(tickUntil([] { return world().curSceneID == kTownLevel; }, 12 * kTicksPerSecond)) << driver().state();
    expectHomeAndWell();
}

INSTANTIATE_TEST_SUITE_P(Modes, FallenHeroTest,
                         testing::Values(Dungeon{DungeonMode::Story, 0}, Dungeon{DungeonMode::TimeLimited, 1},
                                         Dungeon{DungeonMode::TrialTower, 0}, Dungeon{DungeonMode::GodTower, 0}),
                         [](const testing::TestParamInfo<Dungeon>& info) {
                             return fmt::format("Mode{}", toInt(info.param.mode));
                         });

} // namespace
} // namespace game
