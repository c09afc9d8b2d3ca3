#include "core/data/DuplicateInfos.h"
#include "core/ids/LevelId.h"
#include "core/items/MerchantSystem.h"
#include "core/items/Mission.h"
#include "core/items/Weapon.h"
#include "core/tables/RewardManager.h"
#include "online/OnlineState.h"
#include "platform/scene/Director.h"
#include "screens/arena/ArenaRules.h"
#include "tests/plays/ClickPlay.h"
#include "tests/plays/GuideWatch.h"
#include "tests/support/AutoPlayer.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bitset>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

namespace game {
namespace {

using enum DungeonMode;

constexpr int kDungeonCount = 24;
constexpr int kChapterCount = 8;
// A run of the test is a whole game when none of these is set, and one step of it when all are: a chapter of the story
// (1 to `kChapterCount`) or, after it, the other modes (`kAfterTheStory`), in the save folder, with the hero, and the
// file through which the steps hand on what they measured.
constexpr const char* kSavesVariable = "ZORAD_PLAY_SAVES";
constexpr const char* kHeroVariable = "ZORAD_PLAY_HERO";
constexpr const char* kStepVariable = "ZORAD_PLAY_STEP";
constexpr const char* kNotesVariable = "ZORAD_PLAY_NOTES";
constexpr int kAfterTheStory = kChapterCount + 1;
constexpr int kNotStarted = -1000;
// A story dungeon lasts two to four minutes for a player who plays as this one does, on the easiest difficulty.
constexpr int kShortestDungeonTicks = 2 * 60 * kTicksPerSecond;
constexpr int kLongestDungeonTicks = 4 * 60 * kTicksPerSecond;
// The endless mode's watcher in the town and in the rest level, and his answers.
constexpr Point kTownWatcher{290, 340};
constexpr Point kRestWatcher{880, 350};
constexpr int kFight = 0;
constexpr int kGoHome = 1;
// A player who wears what drops may lose a dungeon, but wins it by the third try.
constexpr int kMostTries = 3;
constexpr int kFloorCount = 15;
constexpr std::array<std::string_view, kDifficultyCount> kDifficultyNames{"easy", "normal", "hard"};
constexpr std::array<std::string_view, kDifficultyCount> kDifficultyButtons{"BTN_EASY", "BTN_NORMAL", "BTN_HARD"};

/// Whether the long run that plays every dungeon of every mode and prints how long each lasted was asked for.
bool measuresEveryMode()
{
    const char* asked = std::getenv("ZORAD_MEASURE_MODES");
    return asked && *asked && std::string_view(asked) != "0";
}

/// Runs this program anew with only the named test and these variables added to its environment, and waits for it:
/// its exit code, negative for the signal that ended it.
int runAlone(const std::string& test, std::vector<std::string> environment)
{
    std::error_code error;
    std::string program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return kNotStarted;
    std::string filter = "--gtest_filter=" + test;
    std::vector<char*> arguments{program.data(), filter.data(), nullptr};
    for (char** variable = environ; *variable; ++variable)
        environment.emplace_back(*variable);
    std::vector<char*> variables;
    for (std::string& variable : environment)
        variables.push_back(variable.data());
    variables.push_back(nullptr);
    std::cout << std::flush;
    pid_t id = 0;
    if (posix_spawn(&id, program.c_str(), nullptr, nullptr, arguments.data(), variables.data()) != 0)
        return kNotStarted;
    int status = 0;
    while (waitpid(id, &status, 0) < 0) {
        if (errno != EINTR)
            return kNotStarted;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

std::vector<std::string> fieldsOf(const std::string& line)
{
    std::vector<std::string> fields;
    std::istringstream text(line);
    for (std::string field; std::getline(text, field, '\t');)
        fields.push_back(field);
    return fields;
}

bool inTown()
{
    return world().curSceneID == kTownLevel;
}

/// A new player with nothing but the screen: from an empty save folder through the tutorial, the story, a dungeon of
/// each other mode, an endless wave and an arena fight, by touches alone. Each chapter, and what comes after the story,
/// is played by a new process of this program that starts the game from the save folder and ends when it is played,
/// so nothing but the save folder lasts from one to the next. Any error that the game logs, such as a missing picture,
/// widget, animation or character, fails the run.
class WholeGameTest : public ClickPlay, public testing::WithParamInterface<int> {
protected:
    WholeGameTest() { m_skipsTutorial = false; }

    /// A step plays in the save folder that it is given; the whole game starts no game of its own.
    void SetUp() override
    {
        if (!std::getenv(kSavesVariable))
            return;
        const char* hero = std::getenv(kHeroVariable);
        const char* step = std::getenv(kStepVariable);
        const char* notes = std::getenv(kNotesVariable);
        ASSERT_TRUE(hero && step && notes);
        ASSERT_EQ(std::atoi(hero), heroId());
        m_step = std::atoi(step);
        ASSERT_TRUE(m_step >= 1 && m_step <= kAfterTheStory) << step;
        m_notesPath = notes;
        m_options.saveFolder = std::getenv(kSavesVariable);
        readNotes();
        ASSERT_NO_FATAL_FAILURE(launch());
        m_guideWatch = GuideWatch::onScene();
        if (m_step == 1) {
            ASSERT_NO_FATAL_FAILURE(playTheTutorial());
        } else {
            ASSERT_NO_FATAL_FAILURE(comeBack());
        }
    }
    void TearDown() override
    {
        if (m_guideWatch) {
            EXPECT_THAT(m_guideWatch->strays, testing::IsEmpty());
            m_guidesTouched.insert(m_guideWatch->touched.begin(), m_guideWatch->touched.end());
        }
        if (m_step > 0)
            writeNotes(!HasFatalFailure());
        ClickPlay::TearDown();
    }

    int heroId() const { return GetParam(); }
    /// The step of the game that this run plays, or 0 when it plays the whole game.
    int step() const { return m_step; }
    /// The steps after the eight chapters: what this process plays once the story is done.
    bool followsTheStory() const { return step() > kChapterCount; }

    /// The outer process starts each step in a process of its own; a chapter's process plays its chapter.
    void playStoryStep()
    {
        if (step() == 0)
            playEachStep();
        else
            playChapter(step());
    }

    /// Runs each step in a process of its own, in order, until one fails to play to its end.
    void playEachStep()
    {
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        const std::string name = fmt::format("{}.{}", test.test_suite_name(), test.name());
        for (int step = 1; step <= kAfterTheStory; ++step) {
            SCOPED_TRACE(step <= kChapterCount ? fmt::format("chapter {}", step) : "after the story");
            const int exitCode = runAlone(name, {fmt::format("{}={}", kSavesVariable, m_options.saveFolder),
                                                 fmt::format("{}={}", kHeroVariable, heroId()),
                                                 fmt::format("{}={}", kStepVariable, step),
                                                 fmt::format("{}={}", kNotesVariable, m_notesPath)});
            EXPECT_EQ(exitCode, 0);
            ASSERT_EQ(finishedStep(), step) << "the step ended before it was played";
        }
        // Every guide that the tutorial, the town and the dungeons hold for such a player was followed by touches.
        readNotes();
        EXPECT_THAT(m_guidesTouched,
                    testing::IsSupersetOf({0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 18, 21, 22,
                                           23, 26, 27, 28, 29, 30, 31, 39, 40, 41, 42, 43, 45, 46, 48, 50, 51,
                                           52, 53, 54, 55, 56, 58, 59, 65, 67, 68, 71, 72, 73, 74, 75, 76}));
    }

    // ---- What the steps hand on

    /// The step that the last run played to its end, or 0.
    int finishedStep() const
    {
        std::ifstream file(m_notesPath);
        for (std::string line; std::getline(file, line);) {
            if (const auto fields = fieldsOf(line); fields.size() == 2 && fields[0] == "finished")
                return std::stoi(fields[1]);
        }
        return 0;
    }

    void readNotes()
    {
        std::ifstream file(m_notesPath);
        for (std::string line; std::getline(file, line);) {
            const auto fields = fieldsOf(line);
            if (fields.size() == 5 && fields[0] == "figure") {
                m_figures.push_back({fields[1], std::stoi(fields[2]), std::stoi(fields[3]), std::stoi(fields[4])});
            } else if (fields.size() == 2 && fields[0] == "measured") {
                m_measured.insert(fields[1]);
            } else if (fields.size() == 3 && fields[0] == "floor") {
                m_floorsWon.at(std::stoi(fields[1])).set(std::stoi(fields[2]));
            } else if (fields.size() == 2 && fields[0] == "guided") {
                m_guidesTouched.insert(std::stoi(fields[1]));
            } else if (fields.size() == 3 && fields[0] == "towers") {
                m_towerValue = {std::stoi(fields[1]), std::stoi(fields[2])};
            }
        }
    }

    void writeNotes(bool finished) const
    {
        std::ofstream file(m_notesPath, std::ios::trunc);
        for (const Figure& figure : m_figures)
            file << "figure\t" << figure.what << '\t' << figure.level << '\t' << figure.tries << '\t' << figure.seconds
                 << '\n';
        for (const std::string& what : m_measured)
            file << "measured\t" << what << '\n';
        for (int tower = 0; tower < 2; ++tower) {
            for (int floor = 0; floor < kFloorCount; ++floor) {
                if (m_floorsWon[tower].test(floor))
                    file << "floor\t" << tower << '\t' << floor << '\n';
            }
        }
        file << "towers\t" << m_towerValue[0] << '\t' << m_towerValue[1] << '\n';
        for (const int step : m_guidesTouched)
            file << "guided\t" << step << '\n';
        if (finished)
            file << "finished\t" << m_step << '\n';
    }

    AutoPlayer player()
    {
        AutoPlayer player(driver());
        player.skipsScenes = heroId() == 1;
        return player;
    }

    /// Fails with where the hero went and what kept it there.
    testing::AssertionResult settleInTown()
    {
        if (player().followLessons())
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "the town's lessons did not end: " << AutoPlayer::whereAndWhy();
    }
    testing::AssertionResult followTrace()
    {
        if (!driver().click("BTN_MISSION_TRACE"))
            return testing::AssertionFailure() << driver().problem() << "; " << AutoPlayer::whereAndWhy();
        return settleInTown();
    }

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

    /// As the player would the next day, in a game just started.
    void comeBack()
    {
        ASSERT_NO_FATAL_FAILURE(passTheTitle());
        ASSERT_NO_FATAL_FAILURE(chooseHero());
    }

    /// Plays the dungeon that was entered to its end and back to town. The ticks that its results counted, or -1 when
    /// the hero fell and went home.
    int playToTown(DungeonMode mode)
    {
        int ticks = 0;
        bool won = false;
        AutoPlayer player = this->player();
        const bool back = player.playUntil([&] {
            if (!inTown() && world().curState == GameState::Run)
                ticks = hero().run.dupPlayingCount;
            // A won dungeon shows its results, and a won floor asks for the next one.
            won = won || shownForm(FormId::LevelResults) || (isTower(mode) && shownForm(FormId::Question));
            return inTown();
        });
        if (!back) {
            if (comeHome(player); HasFatalFailure())
                return -1;
        }
        arriveIn(kTownLevel);
        EXPECT_TRUE(settleInTown()) << driver().state();
        return won ? ticks : -1;
    }

    /// From a lost try, by the revive screen's way home.
    void comeHome(AutoPlayer& player)
    {
        ASSERT_TRUE(player.goHome()) << "a lost try did not come back to town: " << driver().problem() << '\n'
                                     << driver().state();
    }

    /// Wears what the town's button offers, then goes to the elder if he waits, and to the gate.
    void walkToTheGate()
    {
        if (driver().click("BTN_NEWITEMS")) {
            ASSERT_TRUE(settleInTown());
        }
        for (int errand = 0; errand < 2 && !shownForm(FormId::SelectLevel); ++errand)
            ASSERT_TRUE(followTrace()) << driver().state();
    }

    /// Taps the row of the dungeon list that holds the dungeon at this place of the list.
    void chooseRow(int index)
    {
        ui::Widget& list = *shownForm(FormId::SelectLevel)->find("SV_LEVEL");
        ASSERT_LT(index, std::ssize(list.widgets())) << driver().state();
        const ui::Widget* button = list.widgets()[index]->find("BTN_CHOOSE");
        const Rect seen = platform::boundsOf(list.localBounds(), list.toWorldTransform());
        ASSERT_TRUE(seen.contains(button->worldCenter())) << index;
        ASSERT_TRUE(driver().tap(button->worldCenter()));
        settle();
    }

    /// The story's dungeon at a difficulty, from the town's list of the story, as one who has finished it once does.
    void chooseStoryDungeon(int dungeon, int difficulty)
    {
        if (driver().click("BTN_NEWITEMS")) {
            ASSERT_TRUE(settleInTown());
        }
        press("BTN_COMMON_DUP");
        ASSERT_TRUE(shownForm(FormId::SelectLevel)) << driver().state();
        const int shown = std::clamp(hero().progress.curDuplicateChapter, 1, kChapterCount);
        for (int turn = 0; turn < (story(dungeon).chapter - shown + kChapterCount) % kChapterCount; ++turn)
            press("BTN_TURNRIGHT");
        ASSERT_NO_FATAL_FAILURE(chooseRow((dungeon - 1) % 3));
        press(kDifficultyButtons[difficulty]);
    }

    /// Tries the story's dungeon until it is won, at most `kMostTries` times: the tries, and the ticks of the won run
    /// (-1 if none was won).
    std::pair<int, int> playStoryDungeon(int dungeon, int difficulty, int mostTries)
    {
        for (int tries = 1; tries <= mostTries; ++tries) {
            if (difficulty == 0)
                walkToTheGate();
            else
                chooseStoryDungeon(dungeon, difficulty);
            if (HasFatalFailure())
                return {tries, -1};
            if (!player().readUntil([&] { return world().curSceneID == dungeon; }, 1000)) {
                ADD_FAILURE() << "the gate did not lead to story dungeon " << dungeon << ": "
                              << AutoPlayer::whereAndWhy() << '\n'
                              << driver().state();
                return {tries, -1};
            }
            awaitLevel(dungeon);
            EXPECT_EQ(world().levelMode, difficulty);
            const int ticks = playToTown(Story);
            if (HasFatalFailure() || ticks >= 0)
                return {tries, ticks};
        }
        return {mostTries, -1};
    }

    /// The dungeons of a chapter of the story, on easy; the last one ends the story. Only a player who is measured may
    /// lose a dungeon, and only twice.
    void playChapter(int chapter)
    {
        const int mostTries = m_measures ? kMostTries : 1;
        int played = 0;
        for (int dungeon = 1; dungeon <= kDungeonCount; ++dungeon) {
            if (story(dungeon).chapter != chapter)
                continue;
            ++played;
            SCOPED_TRACE(dungeon);
            const auto [tries, ticks] = playStoryDungeon(dungeon, 0, mostTries);
            ASSERT_FALSE(HasFatalFailure());
            note(fmt::format("story {}-{} easy", story(dungeon).chapter, (dungeon - 1) % 3 + 1), tries, ticks);
            ASSERT_GE(ticks, 0) << "lost " << tries << " times";
            ASSERT_TRUE(story(dungeon).finished);
            // So it does for one who also plays every other mode as it opens, and grows faster.
            expectTwoToFourMinutes(ticks);
            if (m_measures) {
                ASSERT_NO_FATAL_FAILURE(playWhatOpened());
            }
        }
        ASSERT_EQ(played, 3) << chapter;
        if (chapter < kChapterCount)
            return;
        ASSERT_EQ(story(kDungeonCount).chapter, kChapterCount);
        ASSERT_TRUE(followTrace());
        EXPECT_EQ(hero().getMission(story(kDungeonCount).chapter - 1)->state, MissionState::Completed);
        expectEveryShopAndDrawAffordable();
    }

    /// A story dungeon on easy, and a time-limited one, lasts two to four minutes for this player.
    static void expectTwoToFourMinutes(int ticks)
    {
        EXPECT_GE(ticks, kShortestDungeonTicks) << ticks / kTicksPerSecond << " s";
        EXPECT_LE(ticks, kLongestDungeonTicks) << ticks / kTicksPerSecond << " s";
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
        ASSERT_TRUE(button) << driver().state();
        ASSERT_TRUE(driver().tap(button->worldCenter())) << driver().problem() << "\n" << driver().state();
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
        int ticks = 0;
        ASSERT_TRUE(player().playUntil([&] {
            ++ticks;
            return shownForm(FormId::PKWin) || shownForm(FormId::PKLose);
        })) << driver().state();
        EXPECT_TRUE(shownForm(FormId::PKWin));
        note("arena fight", 1, shownForm(FormId::PKWin) ? ticks : -1);
        expectTheQuartermasterWithinDays(hero().getExploit() - exploit);
        ASSERT_TRUE(tickUntil([] { return drawn("BTN_CONTINUE") != nullptr; }, 10 * kTicksPerSecond));
        settle();
        press("BTN_CONTINUE");
        settle();
        click("BTN_PK_BACK");
        arriveIn(kTownLevel);
    }

    // ---- The long run that measures every mode

    struct Figure {
        std::string what;
        int level = 0;
        int tries = 0;
        int seconds = 0; ///< -1 when no try was won.
    };

    void note(std::string what, int tries, int ticks)
    {
        m_figures.push_back({std::move(what), hero().level, tries, ticks < 0 ? -1 : ticks / kTicksPerSecond});
        // The lengths, for whoever balances the dungeons.
        std::cout << "measured: " << m_figures.back().what << ", level " << hero().level << ", " << tries
                  << (tries == 1 ? " try, " : " tries, ") << ticks / kTicksPerSecond << " s" << std::endl;
    }

    void printFigures() const
    {
        std::cout << "| hero " << heroId() << " | level | tries | seconds |\n|---|---|---|---|\n";
        for (const Figure& figure : m_figures) {
            std::cout << "| " << figure.what << " | " << figure.level << " | " << figure.tries << " | "
                      << (figure.seconds < 0 ? std::string("not won") : std::to_string(figure.seconds)) << " |\n";
        }
        std::cout << std::flush;
    }

    /// Leaves the notices that a list or the tower shows on its way in.
    void readTheNotices()
    {
        for (int notice = 0; notice < 3 && shownForm(FormId::MessageBox); ++notice)
            press("BTN_BG");
        settle();
    }

    /// Every dungeon of a mode's list in turn that was not measured yet, from the town's buttons for the mode, each
    /// tried until it is won. With `onlyOpened`, only once the mode is open and the dungeon's level is reached, as a
    /// player takes up a new mode while the story goes on.
    void measureList(DungeonMode mode, std::initializer_list<std::string_view> buttons, std::string_view name,
                     bool onlyOpened = false)
    {
        if (onlyOpened && !(world().isLevelListExistByMode(mode) && drawn(*buttons.begin())))
            return;
        const int count = static_cast<int>(world().dungeonLists[mode].size());
        for (int index = 0; index < count; ++index) {
            const std::string what = fmt::format("{} {}", name, index + 1);
            if (m_measured.contains(what) ||
                (onlyOpened && world().dungeonLists[mode][index]->baseLevel > hero().level))
                continue;
            SCOPED_TRACE(what);
            int tries = 1;
            int ticks = -1;
            for (; tries <= kMostTries && ticks < 0; ++tries) {
                for (const std::string_view button : buttons)
                    press(button);
                readTheNotices();
                ASSERT_TRUE(shownForm(FormId::SelectLevel)) << driver().state();
                ASSERT_NO_FATAL_FAILURE(chooseRow(index));
                if (!drawn("BTN_START_GAME") || !drawn("BTN_START_GAME")->isEnabled()) {
                    press("BTN_CLOSED_SELF");
                    ASSERT_TRUE(settleInTown());
                    break;
                }
                ASSERT_TRUE(player().readUntil([] { return !inTown(); }, 600)) << driver().state();
                ticks = playToTown(mode);
                ASSERT_FALSE(HasFatalFailure());
            }
            m_measured.insert(what);
            note(what, std::min(tries - (ticks >= 0 ? 1 : 0), kMostTries), ticks);
            // A time-limited pair is fought as long as a story dungeon.
            if (mode == TimeLimited && ticks >= 0)
                expectTwoToFourMinutes(ticks);
        }
    }

    /// What a player takes up after a story dungeon: the new dungeons of the other modes that the hero's level
    /// reaches, and the towers' floors.
    void playWhatOpened()
    {
        ASSERT_NO_FATAL_FAILURE(measureList(Compete, {"BTN_COMPETE_DUP", "BTN_NET"}, "compete", true));
        ASSERT_NO_FATAL_FAILURE(measureList(Epic, {"BTN_GROUND_DUP"}, "epic", true));
        ASSERT_NO_FATAL_FAILURE(measureList(TimeLimited, {"BTN_ACT_DUP"}, "time-limited", true));
        if (!drawn("BTN_TOWER_DUP"))
            return;
        m_towerValue[0] += measureTower(TrialTower, "BTN_GROUND", "trial tower", true);
        ASSERT_FALSE(HasFatalFailure());
        m_towerValue[1] += measureTower(GodTower, "BTN_BOSSRUSH", "god tower", true);
    }

    /// Opens the tower in extreme mode, where floors are climbed in order and pay their boxes.
    void enterTower(std::string_view button)
    {
        press("BTN_TOWER_DUP");
        press(button);
        press("BTN_NET");
        readTheNotices();
        ASSERT_TRUE(shownForm(FormId::SelectTower)) << driver().state();
    }

    /// Drags the floors into view, as a player would, and taps the floor's row.
    void tapFloor(int floor)
    {
        constexpr int kFinger = 2;
        constexpr int kDragSteps = 10;
        ui::Widget& list = *shownForm(FormId::SelectTower)->find("SV_TOWER");
        const ui::Widget* button = list.find(fmt::format("PNL_FLOOR_{}", floor))->find("BTN_RESPONSE");
        const Rect seen = platform::boundsOf(list.localBounds(), list.toWorldTransform());
        const Point middle{seen.x + seen.width / 2, seen.y + seen.height / 2};
        for (int drag = 0; drag < 8 && !seen.contains(button->worldCenter()); ++drag) {
            const float shift = std::clamp(middle.y - button->worldCenter().y, -seen.height / 3, seen.height / 3);
            ASSERT_TRUE(driver().down(kFinger, middle));
            for (int step = 1; step <= kDragSteps; ++step) {
                ASSERT_TRUE(driver().move(kFinger, {middle.x, middle.y + shift * step / kDragSteps}));
                tick();
            }
            ASSERT_TRUE(driver().up(kFinger));
            settle();
        }
        ASSERT_TRUE(seen.contains(button->worldCenter())) << floor;
        ASSERT_TRUE(driver().tap(button->worldCenter()));
        settle();
    }

    /// The first-clear reward and the day's box of a floor cleared today; the tower value that the box paid.
    int claimFloor(int floor)
    {
        const int before = hero().getTowerValue();
        tapFloor(floor);
        if (HasFatalFailure())
            return 0;
        if (drawn("BTN_RECEIVE") && drawn("BTN_RECEIVE")->isEnabled()) {
            press("BTN_RECEIVE");
            readTheNotices();
        }
        if (drawn("BTN_REWARDBOX") && drawn("BTN_REWARDBOX")->isEnabled()) {
            press("BTN_REWARDBOX");
            EXPECT_TRUE(shownForm(FormId::TowerReward)) << driver().state();
            if (drawn("BTN_RECEIVE") && drawn("BTN_RECEIVE")->isEnabled()) {
                press("BTN_RECEIVE");
                readTheNotices();
            }
            press("BTN_EXIT");
        }
        return hero().getTowerValue() - before;
    }

    /// Climbs the tower from its next floor of the day until a floor beats the hero three times, claiming each
    /// floor's rewards as it goes; a lost try is bought back for diamonds. Returns the tower value that the boxes paid.
    int measureTower(DungeonMode mode, std::string_view button, std::string_view name, bool onlyOpened = false)
    {
        const auto nextFloor = [mode] {
            return mode == GodTower ? hero().progress.mTowerBossRushLevel : hero().progress.mTowerGroundLevel;
        };
        const auto reached = [&](int floor) {
            return !onlyOpened || world().dungeonLists[mode][floor]->baseLevel <= hero().level;
        };
        int paid = 0;
        while (nextFloor() < kFloorCount && !m_floorsWon[mode == GodTower].all() && reached(nextFloor())) {
            const int floor = nextFloor();
            SCOPED_TRACE(fmt::format("{} {}", name, floor + 1));
            int tries = 0;
            int ticks = -1;
            while (ticks < 0 && tries < kMostTries) {
                ++tries;
                if (enterTower(button); HasFatalFailure())
                    return paid;
                if (!drawn("BTN_START_GAME")) {
                    ADD_FAILURE() << driver().state();
                    return paid;
                }
                if (!drawn("BTN_START_GAME")->isEnabled()) {
                    press("BTN_BUY_DUPCOUNT");
                    press("BTN_YES");
                }
                press("BTN_START_GAME");
                if (shownForm(FormId::BossCaution))
                    press("BTN_ENTER");
                if (!player().readUntil([] { return !inTown(); }, 600)) {
                    ADD_FAILURE() << driver().state();
                    return paid;
                }
                ticks = playToTown(mode);
                if (HasFatalFailure())
                    return paid;
            }
            note(fmt::format("{} {}", name, floor + 1), tries, ticks);
            if (ticks < 0)
                return paid;
            m_floorsWon[mode == GodTower].set(floor);
            if (enterTower(button); HasFatalFailure())
                return paid;
            paid += claimFloor(floor);
            press("BTN_EXIT");
            EXPECT_TRUE(settleInTown()) << driver().state();
        }
        return paid;
    }

    /// Wave after wave, until the hero falls, the time runs out or the last wave is won; then home.
    void measureEndless()
    {
        ASSERT_NO_FATAL_FAILURE(answerWatcher(kTownWatcher, kFight));
        const int waves = static_cast<int>(RewardManager::sharedRewardManager()->monsterWaves.size());
        for (int wave = 0; wave < waves; ++wave) {
            awaitLevel(kFirstEndlessLevel + wave % kEndlessLevelCount);
            int ticks = 0;
            const bool rested = player().playUntil([&] {
                ++ticks;
                return world().curSceneID == kEndlessRestLevel || inTown();
            });
            const bool won = rested && world().curSceneID == kEndlessRestLevel;
            note(fmt::format("endless wave {}", wave + 1), 1, won ? ticks : -1);
            if (!won) {
                if (AutoPlayer player = this->player(); shownForm(FormId::Revive)) {
                    ASSERT_NO_FATAL_FAILURE(comeHome(player));
                }
                arriveIn(kTownLevel);
                return;
            }
            arriveIn(kEndlessRestLevel);
            ASSERT_NO_FATAL_FAILURE(answerWatcher(kRestWatcher, wave + 1 < waves ? kFight : kGoHome));
        }
        arriveIn(kTownLevel);
    }

    /// Each story dungeon at a difficulty, in order, each tried until it is won.
    void measureStory(int difficulty)
    {
        for (int dungeon = 1; dungeon <= kDungeonCount; ++dungeon) {
            SCOPED_TRACE(fmt::format("{} {}", dungeon, kDifficultyNames[difficulty]));
            if (story(dungeon).difficultyProgress < difficulty) {
                note(fmt::format("story {}-{} {}", story(dungeon).chapter, (dungeon - 1) % 3 + 1,
                                 kDifficultyNames[difficulty]),
                     0, -1);
                continue;
            }
            const auto [tries, ticks] = playStoryDungeon(dungeon, difficulty, kMostTries);
            ASSERT_FALSE(HasFatalFailure());
            note(fmt::format("story {}-{} {}", story(dungeon).chapter, (dungeon - 1) % 3 + 1,
                             kDifficultyNames[difficulty]),
                 tries, ticks);
        }
    }

    std::vector<Figure> m_figures;
    std::set<std::string> m_measured;
    std::array<int, 2> m_towerValue{};
    std::array<std::bitset<kFloorCount>, 2> m_floorsWon;
    std::set<int> m_guidesTouched;
    RefPtr<GuideWatch> m_guideWatch;

    /// Whether this is the long run, whose player also takes up every other mode as it opens.
    bool m_measures = false;

private:
    int m_step = 0;
    platform::TemporaryFolder m_notes;
    std::string m_notesPath = m_notes.path() + "/notes";
};

TEST_P(WholeGameTest, ANewPlayerFinishesTheStoryAndPlaysEveryOtherMode)
{
    if (!followsTheStory()) {
        ASSERT_NO_FATAL_FAILURE(playStoryStep());
        return;
    }
    ASSERT_NO_FATAL_FAILURE(clearOne(Compete, {"BTN_COMPETE_DUP", "BTN_NET"}));
    ASSERT_NO_FATAL_FAILURE(clearOne(TrialTower, {"BTN_TOWER_DUP", "BTN_GROUND", "BTN_NET"}));
    ASSERT_NO_FATAL_FAILURE(clearOne(GodTower, {"BTN_TOWER_DUP", "BTN_BOSSRUSH", "BTN_NET"}));
    ASSERT_NO_FATAL_FAILURE(clearOne(Epic, {"BTN_GROUND_DUP"}));
    ASSERT_NO_FATAL_FAILURE(clearOne(TimeLimited, {"BTN_ACT_DUP"}));
    ASSERT_NO_FATAL_FAILURE(clearAnEndlessWave());
    ASSERT_NO_FATAL_FAILURE(fightInTheArena());
}

/// The same player, given more time: every dungeon of every mode, the towers' floors, the endless waves, and the
/// story again on the harder difficulties, with the length and the tries of each printed as a table.
TEST_P(WholeGameTest, EveryModeIsMeasuredWhenAsked)
{
    if (!measuresEveryMode())
        GTEST_SKIP() << "ZORAD_MEASURE_MODES=1 runs it";
    m_measures = true;
    if (!followsTheStory()) {
        ASSERT_NO_FATAL_FAILURE(playStoryStep());
        return;
    }
    ASSERT_NO_FATAL_FAILURE(measureList(Compete, {"BTN_COMPETE_DUP", "BTN_NET"}, "compete"));
    ASSERT_NO_FATAL_FAILURE(measureList(Epic, {"BTN_GROUND_DUP"}, "epic"));
    ASSERT_NO_FATAL_FAILURE(measureList(TimeLimited, {"BTN_ACT_DUP"}, "time-limited"));
    ASSERT_NO_FATAL_FAILURE(measureEndless());
    ASSERT_NO_FATAL_FAILURE(fightInTheArena());
    for (int difficulty = 1; difficulty < kDifficultyCount; ++difficulty) {
        ASSERT_NO_FATAL_FAILURE(measureStory(difficulty));
        ASSERT_NO_FATAL_FAILURE(playWhatOpened());
        std::cout << "tower value paid by the boxes so far: trial " << m_towerValue[0] << ", god " << m_towerValue[1]
                  << "\n";
    }
    m_towerValue[0] += measureTower(TrialTower, "BTN_GROUND", "trial tower");
    ASSERT_FALSE(HasFatalFailure());
    m_towerValue[1] += measureTower(GodTower, "BTN_BOSSRUSH", "god tower");
    ASSERT_FALSE(HasFatalFailure());
    std::cout << "tower value paid by the boxes: trial " << m_towerValue[0] << ", god " << m_towerValue[1] << "\n";
    std::cout << "tower value held: " << hero().getTowerValue() << "\n";
    printFigures();
}

INSTANTIATE_TEST_SUITE_P(EachHero, WholeGameTest, testing::Values(0, 1), testing::PrintToStringParamName());

} // namespace
} // namespace game
