/*
 * Plays the tutorial from the title screen by touches, once with pieces already won and once as a
 * new player who goes on to town. AutoPlayer acts while GuideWatch records which guides were
 * touched and which touches strayed. The second test then claims the reward, chooses a hero and
 * restarts to show that the reward was saved.
 */
#include "core/items/Weapon.h"
#include "core/items/WeaponSystem.h"
#include "core/save/GameRecord.h"
#include "core/tables/RewardManager.h"
#include "platform/scene/Director.h"
#include "tests/plays/ClickPlay.h"
#include "tests/plays/GuideWatch.h"
#include "tests/support/AutoPlayer.h"

#include <set>

namespace game {
namespace {

class TutorialPlayTest : public ClickPlay {
protected:
    // Set in the constructor, which GoogleTest runs before SetUp.
    TutorialPlayTest() { m_skipsTutorial = false; }

    /// From the welfare centre that opens by itself, through the title screen, to the first dream past its picture.
    void enterTheFirstDream()
    {
        ASSERT_TRUE(driver().untilForm(toInt(FormId::Welfare)));
        settle();
        press("BTN_EXIT");
        settle();
        click("BTN_MIAN_CONTINUE");
        awaitLevel(kTutorialLevel);
        settle();
        press("BTN_BACKGROUND");
    }

    static int ringsInBag()
    {
        // Counts by displayed name, so a result of 1 means that the reward is neither missing nor
        // doubled.
        return static_cast<int>(
            std::ranges::count_if(hero().bag, [](const Weapon* piece) { return piece->name.utf8() == "晨曦战魂戒"; }));
    }

    /// What the welfare centre gives before the tutorial is replayed onto the tutorial's hero, and the best piece of
    /// that hero is the one the player keeps.
    static void expectWelfarePiecesBelow(int quality)
    {
        const RewardManager& tables = *RewardManager::sharedRewardManager();
        // A fatal assertion in the lambda leaves only that call, so the remaining pieces are still
        // checked.
        const auto expectBelow = [&](int id) {
            const Weapon* piece = WeaponSystem::sharedWeaponSystem().getAWeaponStencil(id);
            ASSERT_TRUE(piece) << id;
            EXPECT_LT(piece->quality, quality) << piece->name.utf8();
        };
        for (const auto& prize : tables.lotteryPrizes) {
            if (prize->kind == ChouJiangSetting::Kind::Equipment)
                expectBelow(prize->itemId);
        }
        for (const auto& day : tables.dailyRewards) {
            for (const int row : day->sacrificeRows) {
                // Row 0 means that the day has no sacrifice; other rows are looked up for all
                // their candidates.
                if (row != 0) {
                    for (const int id : rowAt(tables.sacrificeOffers, row)->candidates)
                        expectBelow(id);
                }
            }
        }
    }
};

// The lottery's pieces need levels that the tutorial's first hero lacks, and lie in its bag before the lesson of
// wearing.
TEST_F(TutorialPlayTest, APieceWonBeforeItBeyondTheHerosLevelLeavesTheLessonOfWearingPlayable)
{
    // Adds all the equipment prizes instead of drawing one, which keeps chance out of the test.
    for (const auto& prize : RewardManager::sharedRewardManager()->lotteryPrizes) {
        if (prize->kind == ChouJiangSetting::Kind::Equipment)
            GameRecord::sharedGameRecord().journal.addAEquipMent(
                WeaponSystem::sharedWeaponSystem().createAWeapon(prize->itemId));
    }
    ASSERT_NO_FATAL_FAILURE(enterTheFirstDream());

    // Attached before the player acts, so that its first touches are recorded too.
    const RefPtr<GuideWatch> watch = GuideWatch::onScene();
    ASSERT_TRUE(AutoPlayer(driver()).playUntil([] { return world().curSceneID == kSecondTutorialLevel; },
                                               100 * kTicksPerSecond))
        << driver().state();
    // Other guides may be touched as well; these five must be.
    EXPECT_THAT(watch->touched, testing::IsSupersetOf({2, 3, 4, 5, 6}));
    EXPECT_THAT(watch->strays, testing::IsEmpty());
}

TEST_F(TutorialPlayTest, ANewPlayerFinishesItByTouchesAndKeepsItsReward)
{
    ASSERT_NO_FATAL_FAILURE(enterTheFirstDream());
    ASSERT_FALSE(shownForm(FormId::PictureScene));

    const RefPtr<GuideWatch> watch = GuideWatch::onScene();
    std::set<int> steps;
    std::set<int> levels;
    ASSERT_TRUE(AutoPlayer(driver()).playUntil(
        [&] {
            // The condition also serves as the recorder. A step is noted only while a lesson is
            // active.
            if (world().keyCondition->active)
                steps.insert(toInt(world().keyCondition->currentStep));
            levels.insert(world().curSceneID);
            return shownForm(FormId::TeachingReward) != nullptr;
        },
        150 * kTicksPerSecond))
        << driver().state();
    // A set is sorted and drops repeats, so this checks exactly which steps occurred, not the
    // order in which they were played.
    EXPECT_THAT(steps, testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 27, 28, 29, 30, 31, 39, 40));
    EXPECT_THAT(levels, testing::ElementsAre(kTutorialLevel, kSecondTutorialLevel, kWideHitTutorialLevel));
    // Without this, a tutorial that guided nothing would also pass the check for strays.
    EXPECT_GT(watch->guided, 0);
    EXPECT_THAT(watch->strays, testing::IsEmpty());

    settle();
    EXPECT_EQ(textOf("ATL_REWARD_MONEY"), "5000");
    press("BTN_RECEIVE");
    EXPECT_TRUE(shows("教学奖励已领取"));
    press("BTN_BG");
    ASSERT_TRUE(shownForm(FormId::SelectHero));
    settle();
    press("BTN_HERO0");
    click("BTN_ENTERGAME");
    arriveIn(kTownLevel);
    // The hero starts at level 1: of the tutorial, the money and the ring carry over, not the
    // level.
    EXPECT_EQ(hero().level, 1);
    EXPECT_EQ(hero().getMoney(), 5000);
    EXPECT_EQ(ringsInBag(), 1);
    // The first inventory piece sets the quality that the welfare centre's pieces must stay below.
    expectWelfarePiecesBelow(hero().inventory.front()->quality);

    // The same amounts after a restart show that the reward was saved and not paid a second time.
    restart();
    enterTown();
    EXPECT_EQ(hero().getMoney(), 5000);
    EXPECT_EQ(ringsInBag(), 1);
}

} // namespace
} // namespace game
