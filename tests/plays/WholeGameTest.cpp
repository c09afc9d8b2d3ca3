#include "core/data/DuplicateInfos.h"
#include "core/ids/LevelId.h"
#include "core/items/MerchantSystem.h"
#include "core/items/Mission.h"
#include "core/items/Weapon.h"
#include "online/OnlineState.h"
#include "platform/scene/Director.h"
#include "screens/arena/ArenaRules.h"
#include "tests/plays/ClickPlay.h"
#include "tests/support/AutoPlayer.h"

namespace game {
namespace {

using enum DungeonMode;

constexpr int kDungeonCount = 24;
// A story dungeon lasts two to four minutes for a player who plays as this one does, on the easiest difficulty.
constexpr int kShortestDungeonTicks = 2 * 60 * kTicksPerSecond;
constexpr int kLongestDungeonTicks = 4 * 60 * kTicksPerSecond;
// The endless mode's watcher in the town and in the rest level, and his answers.
constexpr Point kTownWatcher{290, 340};
constexpr Point kRestWatcher{880, 350};
constexpr int kFight = 0;
constexpr int kGoHome = 1;

bool inTown()
{
    return world().curSceneID == kTownLevel;
}

DuplicateInfos& story(int dungeon)
{
    return *world().dungeonLists[Story].at(dungeon - 1);
}

/// A new player with nothing but the screen: from an empty save folder through the tutorial, the story, a dungeon of
/// each other mode, an endless wave and an arena fight, by touches alone. The game is started anew after each chapter,
/// and any error that it logs, such as a missing picture, widget, animation or character, fails the run.
class WholeGameTest : public ClickPlay, public testing::WithParamInterface<int> {
protected:
    WholeGameTest() { m_skipsTutorial = false; }

    int heroId() const { return GetParam(); }

    AutoPlayer player()
    {
        AutoPlayer player(driver());
        player.skipsScenes = heroId() == 1;
        return player;
    }

    bool settleInTown() { return player().followLessons(); }
    bool followTrace() { return driver().click("BTN_MISSION_TRACE") && settleInTown(); }

    /// The title screen, with the day's welfare form over it at times.
    void passTheTitle()
    {
        ASSERT_TRUE(tickUntil([] { return drawn("BTN_MIAN_CONTINUE") != nullptr; })) << driver().state();
        if (tickUntil([] { return shownForm(FormId::Welfare) != nullptr; }, kTicksPerSecond)) {
            settle();
            press("BTN_EXIT");
        }
        settle();
        press("BTN_MIAN_CONTINUE");
    }

    void chooseHero()
    {
        ASSERT_TRUE(shownForm(FormId::SelectHero)) << driver().state();
        settle();
        press(fmt::format("BTN_HERO{}", heroId()));
        click("BTN_ENTERGAME");
        arriveIn(kTownLevel);
        ASSERT_TRUE(settleInTown()) << driver().state();
    }

    void playTheTutorial()
    {
        ASSERT_NO_FATAL_FAILURE(passTheTitle());
        awaitLevel(kTutorialLevel);
        settle();
        press("BTN_BACKGROUND");
        ASSERT_TRUE(AutoPlayer(driver()).playUntil([] { return shownForm(FormId::TeachingReward) != nullptr; },
                                                   150 * kTicksPerSecond))
            << driver().state();
        settle();
        press("BTN_RECEIVE");
        press("BTN_BG");
        ASSERT_NO_FATAL_FAILURE(chooseHero());
    }

    /// As the player would the next day.
    void comeBack()
    {
        restart();
        ASSERT_NO_FATAL_FAILURE(passTheTitle());
        ASSERT_NO_FATAL_FAILURE(chooseHero());
    }

    void playTheStory()
    {
        for (int dungeon = 1; dungeon <= kDungeonCount; ++dungeon) {
            SCOPED_TRACE(dungeon);
            if (driver().click("BTN_NEWITEMS")) {
                ASSERT_TRUE(settleInTown());
            }
            // To the elder if he waits, and then to the gate.
            for (int errand = 0; errand < 2 && !shownForm(FormId::SelectLevel); ++errand)
                ASSERT_TRUE(followTrace()) << driver().state();
            ASSERT_TRUE(player().readUntil([&] { return world().curSceneID == dungeon; }, 1000)) << driver().state();
            awaitLevel(dungeon);
            int ticks = 0;
            ASSERT_TRUE(player().playUntil([&] {
                if (world().curSceneID == dungeon)
                    ticks = hero().run.dupPlayingCount;
                return inTown();
            })) << driver().state();
            // The lengths, for whoever balances the dungeons.
            fmt::print("dungeon {} lasted {} s\n", dungeon, ticks / kTicksPerSecond);
            EXPECT_GE(ticks, kShortestDungeonTicks) << ticks / kTicksPerSecond << " s";
            EXPECT_LE(ticks, kLongestDungeonTicks) << ticks / kTicksPerSecond << " s";
            awaitLevel(kTownLevel);
            ASSERT_TRUE(settleInTown()) << driver().state();
            ASSERT_TRUE(story(dungeon).finished);
            if (dungeon < kDungeonCount && story(dungeon + 1).chapter != story(dungeon).chapter) {
                ASSERT_NO_FATAL_FAILURE(comeBack());
            }
        }
        ASSERT_TRUE(followTrace());
        EXPECT_EQ(hero().getMission(story(kDungeonCount).chapter - 1)->state, MissionState::Completed);
        expectEveryShopAndDrawAffordable();
    }

    /// What the story paid, with nothing bought on the way, buys the cheapest of each kind of item in every shop
    /// that takes gold or diamonds, and a single sacrifice of each kind.
    static void expectEveryShopAndDrawAffordable()
    {
        const auto wallet = [](Currency currency) {
            return currency == Currency::Money ? hero().getMoney() : hero().getDiamond();
        };
        int shops = 0;
        for (const Merchant* merchant : MerchantSystem::shardMerchantSystem().merchants) {
            if (!merchant->isOrdinary())
                continue;
            ++shops;
            std::map<Currency, int> cheapest;
            for (const RewardList* list : {&merchant->normalList, &merchant->rareList}) {
                for (const RewardItem& item : *list) {
                    const Currency currency = item.goods ? item.goods->priceType : item.weapon->priceType;
                    const int price = item.goods ? item.goods->price : item.weapon->price;
                    const auto [held, fresh] = cheapest.try_emplace(currency, price);
                    held->second = std::min(held->second, price);
                }
            }
            for (const auto& [currency, price] : cheapest)
                EXPECT_GE(wallet(currency), price) << merchant->id << " in " << toInt(currency);
        }
        EXPECT_GE(shops, 3);
        // The sacrifice page's single draws: one for gold, two for diamonds.
        for (const auto& [currency, price] :
             {std::pair{Currency::Money, 5000}, {Currency::Diamond, 15}, {Currency::Diamond, 40}})
            EXPECT_GE(wallet(currency), price);
    }

    /// The day's fights, all won as this one was, buy the quartermaster's cheapest piece in a few days.
    static void expectTheQuartermasterWithinDays(int exploitOfAWin)
    {
        constexpr int kDays = 3;
        const Merchant* quartermaster =
            MerchantSystem::shardMerchantSystem().merchantAt(MerchantSystem::kExploitMerchant);
        ASSERT_TRUE(quartermaster && !quartermaster->normalList.empty());
        int cheapest = std::numeric_limits<int>::max();
        for (const RewardItem& item : quartermaster->normalList)
            cheapest = std::min(cheapest, item.weapon->exploitPrice);
        EXPECT_LE(cheapest, kDays * kDailyFights * exploitOfAWin);
    }

    /// From the town's button for the mode, through its choice of play and its list, and back.
    void clearOne(DungeonMode mode, std::initializer_list<std::string_view> buttons)
    {
        SCOPED_TRACE(*buttons.begin());
        for (const std::string_view button : buttons)
            press(button);
        if (shownForm(FormId::MessageBox))
            press("BTN_BG");
        settle();
        if (shownForm(FormId::SelectTower))
            press("BTN_START_GAME");
        ASSERT_TRUE(player().readUntil([] { return !inTown(); }, 600)) << driver().state();
        // A won dungeon shows its results, and a won floor asks for the next one.
        bool won = false;
        ASSERT_TRUE(player().playUntil([&] {
            won = won || shownForm(FormId::LevelResults) || (isTower(mode) && shownForm(FormId::Question));
            return inTown();
        })) << driver().state();
        arriveIn(kTownLevel);
        EXPECT_TRUE(won);
        ASSERT_TRUE(settleInTown()) << driver().state();
    }

    /// Walks up to the watcher and gives the answer.
    void answerWatcher(Point place, int answer)
    {
        AutoPlayer walker = player();
        ASSERT_TRUE(walker.walkTo(static_cast<int>(place.x) + 40, static_cast<int>(place.y))) << driver().state();
        ASSERT_TRUE(tickUntil([] { return hero().talkingNpc != nullptr; })) << driver().state();
        tick(20);
        click("BTN_NPC_TALK");
        ASSERT_TRUE(tickUntil([] { return shownForm(FormId::Choice) != nullptr; }, 200)) << driver().state();
        tick(20);
        const ui::Widget* button = choiceButton(answer);
        ASSERT_TRUE(button);
        ASSERT_TRUE(driver().tap(button->worldCenter()));
    }

    void clearAnEndlessWave()
    {
        ASSERT_NO_FATAL_FAILURE(answerWatcher(kTownWatcher, kFight));
        awaitLevel(kFirstEndlessLevel);
        ASSERT_TRUE(player().playUntil([] { return world().curSceneID == kEndlessRestLevel; })) << driver().state();
        arriveIn(kEndlessRestLevel);
        ASSERT_NO_FATAL_FAILURE(answerWatcher(kRestWatcher, kGoHome));
        arriveIn(kTownLevel);
    }

    /// Of the players ranked near the hero, one a few levels below, as a careful player would choose.
    void challengeAWeakerNeighbour()
    {
        constexpr int kLevelsBelow = 5;
        press("BTN_GPS_NEARBYLIST");
        settle();
        ui::Widget& list = *shownForm(FormId::PKMain)->find("SV_PK");
        const Rect seen = platform::boundsOf(list.localBounds(), list.toWorldTransform());
        const ui::Widget* chosen = nullptr;
        for (ui::Widget* row : list.widgets()) {
            const ui::Widget* button = row->find("BTN_COMPETE");
            const int level = std::stoi(std::string(row->find("ATL_LEVEL")->text()));
            if (!chosen && button->isEnabled() && seen.contains(button->worldCenter()) &&
                level <= hero().level - kLevelsBelow)
                chosen = button;
        }
        ASSERT_TRUE(chosen) << driver().state();
        ASSERT_TRUE(driver().tap(chosen->worldCenter()));
        settle();
        ASSERT_TRUE(shownForm(FormId::PKFound)) << driver().state();
    }

    void fightInTheArena()
    {
        const int exploit = hero().getExploit();
        press("BTN_PK");
        if (shownForm(FormId::PlayerRegister)) {
            press("BTN_RANDOM_NAME");
            press("BTN_CONFIRM");
            settle();
        }
        ASSERT_TRUE(shownForm(FormId::PKMain)) << driver().state();
        ASSERT_NO_FATAL_FAILURE(challengeAWeakerNeighbour());
        click("BTN_PK_OK");
        ASSERT_TRUE(tickUntil([] { return world().pkRival && world().curState == GameState::Run; }))
            << driver().state();
        ASSERT_TRUE(player().playUntil([] { return shownForm(FormId::PKWin) || shownForm(FormId::PKLose); }))
            << driver().state();
        EXPECT_TRUE(shownForm(FormId::PKWin));
        expectTheQuartermasterWithinDays(hero().getExploit() - exploit);
        ASSERT_TRUE(tickUntil([] { return drawn("BTN_CONTINUE") != nullptr; }, 10 * kTicksPerSecond));
        settle();
        press("BTN_CONTINUE");
        settle();
        click("BTN_PK_BACK");
        arriveIn(kTownLevel);
    }
};

TEST_P(WholeGameTest, ANewPlayerFinishesTheStoryAndPlaysEveryOtherMode)
{
    ASSERT_NO_FATAL_FAILURE(playTheTutorial());
    ASSERT_NO_FATAL_FAILURE(playTheStory());
    ASSERT_NO_FATAL_FAILURE(comeBack());
    ASSERT_NO_FATAL_FAILURE(clearOne(Compete, {"BTN_COMPETE_DUP", "BTN_NET"}));
    ASSERT_NO_FATAL_FAILURE(clearOne(TrialTower, {"BTN_TOWER_DUP", "BTN_GROUND", "BTN_NET"}));
    ASSERT_NO_FATAL_FAILURE(clearOne(GodTower, {"BTN_TOWER_DUP", "BTN_BOSSRUSH", "BTN_NET"}));
    ASSERT_NO_FATAL_FAILURE(clearOne(Epic, {"BTN_GROUND_DUP"}));
    ASSERT_NO_FATAL_FAILURE(clearOne(TimeLimited, {"BTN_ACT_DUP"}));
    ASSERT_NO_FATAL_FAILURE(clearAnEndlessWave());
    ASSERT_NO_FATAL_FAILURE(fightInTheArena());
}

INSTANTIATE_TEST_SUITE_P(EachHero, WholeGameTest, testing::Values(0, 1), testing::PrintToStringParamName());

} // namespace
} // namespace game
