/*
 * Plays the reward screens by clicking widgets, then checks the gold, pieces and saved state that
 * result. Time drives most of it: startAt() and waitUntil() place the clock relative to one fixed
 * dawn, and TimeServer answers from that same clock, shifted or failing on demand. Helpers such as
 * signIn(), openWelfare() and draw() each carry out one visit, and the tests repeat them across
 * days and restarts to show that nothing is paid twice. Wages from the welfare centre collect in
 * journal() and reach the hero on entering the town. ChapterGiftTest adds the elder's talk and
 * counts gold and diamonds as one sum.
 */
#include "core/DailyRule.h"
#include "core/items/GoodsBase.h"
#include "core/items/Mission.h"
#include "core/items/Weapon.h"
#include "core/tables/RewardManager.h"
#include "core/world/RewardState.h"
#include "platform/armature/Armature.h"
#include "platform/base/Http.h"
#include "tests/plays/ClickPlay.h"
#include "tests/plays/OpenHeroMenu.h"
#include "tests/support/AutoPlayer.h"

namespace game {
namespace {

constexpr std::int64_t kHour = 3600;

/// Answers every request with its time.
struct TimeServer : platform::HttpTransport {
    void start(platform::HttpRequestId id, platform::HttpRequest) override
    {
        // The answer is ready at once, and its time is fixed when the request starts. With down
        // set, the status is 0 instead of 200, which stands for a failed request whatever the body
        // holds.
        finished.push_back({id, {down ? 0 : 200, std::to_string(ZTools::GetTime() - behindSeconds), ""}});
    }
    // Hands over the answers and leaves the list empty, so that none is delivered twice.
    Finished takeFinished() override { return std::exchange(finished, {}); }

    Finished finished;
    std::int64_t behindSeconds = 0;
    bool down = false;
};

class RewardsPlayTest : public ClickPlay {
protected:
    // One hour after dawn lies well inside game day 0, so a small step does not cross into another
    // day.
    void SetUp() override { startAt(0, kHour); }

    /// Restarts the game so long after six in the morning of that day.
    void startAt(int day, std::int64_t seconds)
    {
        // Negative seconds fall before that day's dawn and so still belong to the previous game
        // day: startAt(1, -kHour) is the last hour of day 0.
        m_options.startSeconds = m_firstDawn + day * kSecondsPerDay + seconds;
        restart();
        platform::services().http = &m_server;
    }

    void waitUntil(int day, std::int64_t seconds)
    {
        // Moves the running game's clock by the distance left to the target, without a restart.
        // The target must lie ahead of the present time, so calls in a test go forward only.
        host().clock().advance(std::chrono::seconds(m_firstDawn + day * kSecondsPerDay + seconds - ZTools::GetTime()));
    }

    /// Long enough for an opening, the server's answer and a message box.
    void pressAndWait(std::string_view widget)
    {
        click(widget);
        tick(kTicksPerSecond);
    }

    void openWelfare(int tab = 0)
    {
        // Needs the screen that draws this button, so the tests call it after a start or with the
        // centre closed, and not from the town.
        ASSERT_TRUE(tickUntil([] { return drawn("BTN_MIAN_CONTINUE") != nullptr; }));
        tick(kTicksPerSecond);
        // The centre may already be open after a start, so its button is pressed only when the
        // form is missing. Tab 0 needs no click of its own.
        if (!shownForm(FormId::Welfare))
            pressAndWait("BTN_ACTIVE");
        if (tab != 0)
            pressAndWait(fmt::format("BTN_CONTROL{}", tab));
    }

    /// Opens a track from the town, claims what it offers, and gives the gold gained.
    int signIn(std::string_view button)
    {
        // The gain is the difference in money over the whole visit, so a track with nothing to
        // claim gives 0, as does a refused claim.
        const int before = hero().getMoney();
        pressAndWait(button);
        EXPECT_TRUE(shownForm(FormId::DailyReward));
        if (drawn("BTN_RECEIVE"))
            pressAndWait("BTN_RECEIVE");
        // Set anew on each visit. A message box after the claim means a refusal, and it has to be
        // closed before the exit button below it can be pressed.
        m_refused = shownForm(FormId::MessageBox);
        if (m_refused)
            press("BTN_BG");
        press("BTN_EXIT");
        EXPECT_EQ(world().curState, GameState::Run);
        return hero().getMoney() - before;
    }

    /// Whether the wheel of that day gave a prize.
    bool draw(int day)
    {
        press(fmt::format("BTN_DAY{}", day));
        click("BTN_CHOUJIANG");
        // The wheel gets up to twelve seconds of ticks to stop. No message box within that time
        // counts as no prize, which is how a closed or used wheel shows itself.
        if (!tickUntil([] { return shownForm(FormId::MessageBox) != nullptr; }, 12 * kTicksPerSecond))
            return false;
        settle();
        EXPECT_TRUE(shows("恭喜获得:"));
        press("BTN_BG");
        return true;
    }

    static MessageInfo& journal() { return GameRecord::sharedGameRecord().journal; }

    // Taken from the options before SetUp() runs. startAt() overwrites startSeconds, so computing
    // the dawn again later would shift the meaning of day 0.
    const std::int64_t m_firstDawn = startOfGameDay(m_options.startSeconds);
    TimeServer m_server;
    bool m_refused = false;
};

constexpr std::string_view kCommon = "BTN_NM7REWARD";
constexpr std::string_view kVip = "BTN_VIP7REWARD";

// Day 0 pays 2000 and 3000, and day 6 pays 14000 and 21000. The two tracks differ at the end of
// the week: the second offers its first amount again on the same day, while the first waits for
// the next dawn.
TEST_F(RewardsPlayTest, EachSignInPaysOnceADayForAWeekAndThenStartsOver)
{
    enterTown();
    for (int day = 0; day < 7; ++day) {
        SCOPED_TRACE(day);
        waitUntil(day, 2 * kHour);
        EXPECT_EQ(signIn(kCommon), 2000 * (day + 1));
        EXPECT_EQ(signIn(kVip), 3000 * (day + 1));
        if (day == 0) {
            // A restart on the same day changes nothing.
            startAt(day, 3 * kHour);
            enterTown();
            EXPECT_EQ(signIn(kCommon), 0);
            EXPECT_EQ(signIn(kVip), 0);
        }
        // One minute before the next dawn is still the same game day, although the calendar date
        // may have changed.
        waitUntil(day + 1, -60);
        EXPECT_EQ(signIn(kCommon), 0);
        EXPECT_EQ(signIn(kVip), day < 6 ? 0 : 3000) << "only the second track starts over at once";
    }
    // The exact second of dawn already counts as the new day. The second week of the common track
    // opens with 5000, not the 2000 of the first.
    waitUntil(7, 0);
    EXPECT_EQ(signIn(kCommon), 5000);
    EXPECT_EQ(world().scriptVar(ScriptVar::DailyReward), 1000);

    // A claim must survive a restart in both its parts: the gold stays, and the day stays used.
    const int money = hero().getMoney();
    startAt(7, kHour);
    enterTown();
    EXPECT_EQ(hero().getMoney(), money);
    EXPECT_EQ(signIn(kCommon), 0);
}

TEST_F(RewardsPlayTest, TheServerVetoesAClockThatWasPutForward)
{
    enterTown();
    ASSERT_EQ(signIn(kCommon), 2000);
    waitUntil(1, kHour);
    // The game's clock says one hour into day 1, but the server's says one hour before that dawn,
    // which is still day 0. The claim is therefore refused with a message.
    m_server.behindSeconds = 2 * kHour;
    EXPECT_EQ(signIn(kCommon), 0);
    EXPECT_TRUE(m_refused);
    m_server.behindSeconds = 0;
    // Without an answer the claim is refused too, so cutting the connection does not get round the
    // check.
    m_server.down = true;
    EXPECT_EQ(signIn(kCommon), 0);
    EXPECT_TRUE(m_refused);
    m_server.down = false;
    // 4000 is the amount of the second day: the two refusals neither used up the day nor moved the
    // track on.
    EXPECT_EQ(signIn(kCommon), 4000);
}

TEST_F(RewardsPlayTest, TheSeventhClaimShowsTheNextWeeksRows)
{
    enterTown();
    // Six days kept make the seventh the next to claim. Rows count from 0, so its panel is
    // PNL_REWARD_DAY6.
    world().rewards->commonDaily.KeepDay = 6;
    pressAndWait(kCommon);
    pressAndWait("BTN_RECEIVE");
    // The first week's seventh day pays 7 * 2000 = 14000, so 35000 shows that the row has been
    // filled anew while the form stays open.
    EXPECT_EQ(drawn("PNL_REWARD_DAY6")->find("ATL_REWARD_MONEY")->text(), "35000");
    EXPECT_FALSE(drawn("BTN_RECEIVE"));
    tapAt(drawn("PNL_REWARD_DAY6")->find("BTN_ITEMS0")->worldCenter());
    EXPECT_TRUE(shownForm(FormId::WeaponDetail));
}

TEST_F(RewardsPlayTest, AnEarlierPlayerGetsThePiecesOfTheClaimedDaysOnce)
{
    enterTown();
    // The form is opened and closed without a claim, so the extra piece comes from the opening
    // itself. The expected size is fixed before the loop: the first opening adds one piece, and
    // the second must add none.
    world().rewards->newPlayer = false;
    world().rewards->commonDaily.KeepDay = 3;
    const std::size_t pieces = hero().bag.size() + 1;
    for (int opening = 0; opening < 2; ++opening) {
        pressAndWait(kCommon);
        press("BTN_EXIT");
        EXPECT_EQ(hero().bag.size(), pieces);
    }
}

TEST_F(RewardsPlayTest, TheLotteryOpensOneWheelADay)
{
    openWelfare();
    EXPECT_TRUE(draw(0));
    EXPECT_FALSE(draw(0));

    // Still day 0, so wheel 0 stays used and wheel 1 stays shut. The prize is random, hence the
    // check that accepts money, diamonds or goods.
    startAt(1, -kHour);
    EXPECT_TRUE(journal().money > 0 || journal().diamond > 0 || !journal().goods.empty());
    openWelfare();
    EXPECT_FALSE(draw(0));
    EXPECT_FALSE(draw(1));

    startAt(7, 0);
    m_server.down = true;
    openWelfare();
    EXPECT_TRUE(shows("服务器好挤呀"));
    press("BTN_BG");
    EXPECT_FALSE(draw(1));
    m_server.down = false;
    // openWelfare() presses nothing while the centre is shown, so it has to be closed for a real
    // second opening now that the server answers.
    press("BTN_EXIT");
    openWelfare();
    // Six days were missed, yet wheel 1 is the one that opens and wheel 2 stays shut: wheels open
    // one by one with the days used, not with the days passed.
    EXPECT_TRUE(draw(1));
    EXPECT_FALSE(draw(2));
}

TEST_F(RewardsPlayTest, TheWageComesOnceADayAndReachesTheHero)
{
    // The third value is the running total in the journal. The visit an hour before dawn adds
    // nothing, and the one after a week away adds a single 200, not seven.
    const std::tuple<int, std::int64_t, int> visits[] = {{0, kHour, 200}, {1, -kHour, 200}, {1, 0, 400}, {8, 0, 600}};
    for (const auto& [day, seconds, total] : visits) {
        startAt(day, seconds);
        openWelfare(2);
        press("BTN_RECEIVE");
        // The second press checks that the same visit does not pay again.
        press("BTN_RECEIVE");
        EXPECT_EQ(journal().money, total) << day;
    }
    startAt(8, kHour);
    enterTown();
    // The 600 collected in the journal over three paid days arrives when the hero enters the town.
    EXPECT_EQ(hero().getMoney(), 5000 + 600);
    EXPECT_EQ(hero().goodsTable[9]->getCount(), 3);
}

TEST_F(RewardsPlayTest, ChapterAwardsFallDueByDaysAndOnlyWhenUnlocked)
{
    // With chapter 3 passed, days bring the pieces from 1 to 3, and a further week adds none. Time
    // alone must not finish the award, so bFinished stays false until the call for chapter 4
    // below.
    world().rewards->chapterAward.checkAwardChapter(3);
    const std::tuple<int, std::int64_t, int> visits[] = {{0, kHour, 1}, {1, -kHour, 1}, {1, 0, 3}, {7, 0, 3}};
    for (const auto& [day, seconds, pieces] : visits) {
        startAt(day, seconds);
        openWelfare(1);
        EXPECT_EQ(std::ssize(journal().equipment), pieces) << day;
        EXPECT_FALSE(world().rewards->chapterAward.bFinished);
    }
    world().rewards->chapterAward.checkAwardChapter(4);
    // Tabs 3 and 1 embed different forms in the centre. Choosing one has to close the other's
    // form, and the exit has to close the embedded form along with the centre.
    pressAndWait("BTN_CONTROL3");
    EXPECT_FALSE(shownForm(FormId::ChapterAward));
    pressAndWait("BTN_CONTROL1");
    EXPECT_FALSE(shownForm(FormId::DailyReward));
    EXPECT_TRUE(world().rewards->chapterAward.bFinished);
    press("BTN_EXIT");
    EXPECT_FALSE(shownForm(FormId::ChapterAward));
    EXPECT_FALSE(shownForm(FormId::Welfare));
}

TEST_F(RewardsPlayTest, AnEmbeddedTabLeavesTheCentresButtonsToTheirTouches)
{
    openWelfare();
    const frmBase* centre = shownForm(FormId::Welfare);
    ASSERT_TRUE(centre);
    // Probes five buttons at four corners under both embedded forms, 40 points in all. An embedded
    // form lying over even the edge of a button would take its touches.
    for (const auto& [tab, embedded] : {std::pair{1, FormId::ChapterAward}, {3, FormId::DailyReward}}) {
        pressAndWait(fmt::format("BTN_CONTROL{}", tab));
        tick(kTicksPerSecond);
        ASSERT_TRUE(shownForm(embedded)) << tab;
        for (const std::string_view name :
             {"BTN_CONTROL0", "BTN_CONTROL1", "BTN_CONTROL2", "BTN_CONTROL3", "BTN_EXIT"}) {
            const ui::Widget& button = *centre->find(name);
            const Rect bounds = button.localBounds();
            constexpr float kInset = 2;
            for (const Point corner :
                 {Point{bounds.x + kInset, bounds.y + kInset}, Point{bounds.maxX() - kInset, bounds.y + kInset},
                  Point{bounds.x + kInset, bounds.maxY() - kInset},
                  Point{bounds.maxX() - kInset, bounds.maxY() - kInset}}) {
                const Node* touched =
                    ui::widgetTouchedAt(*platform::Director::shared().scene(), button.toWorld(corner));
                // A touch may land on a child of the button, so the search climbs the parents. It
                // ends at null when the button is not among them.
                while (touched && touched != &button)
                    touched = touched->parent();
                EXPECT_EQ(touched, &button) << name << " under tab " << tab << " at " << corner.x << ", " << corner.y;
            }
        }
    }
}

TEST_F(RewardsPlayTest, GiftsChainUntilARowThatIsNoGift)
{
    enterTown();
    const int money = hero().getMoney();
    // There is no row 99 to show, so the call must report failure instead of opening an empty
    // form.
    EXPECT_FALSE(showForm(FormId::ChapterReward, 99));
    showForm(FormId::ChapterReward, 0);
    settle();
    press("BTN_EXIT");
    EXPECT_EQ(hero().getMoney(), money);

    // Making row 1 a gift lets the chain run from row 0 to row 1 and stop at row 2. Three presses
    // are one more than the two gifts: the last must pay nothing.
    RewardManager::sharedRewardManager()->chapterRewards[1]->kind = ChapterReward::kGiftKind;
    showForm(FormId::ChapterReward, 0);
    settle();
    for (int gift = 0; gift < 3; ++gift)
        press("BTN_GET");
    EXPECT_FALSE(shownForm(FormId::ChapterReward));
    // The gold is read after a restart, which shows that both gifts were saved: 2000 + 4000 =
    // 6000.
    restart();
    enterTown();
    EXPECT_EQ(hero().getMoney(), money + 2000 + 4000);
}

constexpr int kElderX = 480;
constexpr int kTownGroundY = 340;
constexpr int kTalkingDistance = 40;

/// Whether the node, or anything under it, is the armature of that name.
bool holdsArmature(const Node& node, std::string_view name)
{
    // A node that is no armature, or one of another name, falls through to its children. The
    // search goes depth first and stops at the first match.
    if (const auto* armature = dynamic_cast<const Armature*>(&node); armature && armature->name() == name)
        return true;
    return std::ranges::any_of(node.children(), [&](const Node* child) { return holdsArmature(*child, name); });
}

class ChapterGiftTest : public RewardsPlayTest {
protected:
    /// Talks to the elder, and reads what he says until his gift shows.
    bool offersGift()
    {
        // False means that ten seconds of reading brought no gift, so a test can also expect that
        // the elder has none.
        AutoPlayer player(driver());
        EXPECT_TRUE(player.walkTo(kElderX + kTalkingDistance, kTownGroundY));
        tick();
        press("BTN_NPC_TALK");
        const bool offered =
            player.readUntil([] { return shownForm(FormId::ChapterReward) != nullptr; }, 10 * kTicksPerSecond);
        tick(kTicksPerSecond);
        return offered;
    }

    // The variable is 0 when no gift is kept. A kept one is compared through keptGift(row),
    // because row 0 is itself a gift.
    static int kept() { return world().scriptVar(ScriptVar::ChapterGiftKept); }
    /// The money and diamonds that completing the mission pays.
    static int payOf(const Mission& mission)
    {
        // Other rewards are left out, so that the sum can be set against wealth(), which adds gold
        // and diamonds in the same way.
        int pay = 0;
        for (const Mission::Reward& reward : mission.getRewardProperty()) {
            if (isOneOf(RewardProperty{reward.id}, RewardProperty::Money, RewardProperty::Diamond))
                pay += reward.count;
        }
        return pay;
    }
    static int wealth() { return hero().getMoney() + hero().getDiamond(); }
};

// Gold and diamonds in one sum, as wealth() counts them: the first gift raises it by 2030.
constexpr int kFirstChapterGift = 2000 + 30;
constexpr int kEighthChapterGift = 8000 + 50;
constexpr int kSunriseGift = 8000 + 50;

TEST_F(ChapterGiftTest, AGiftClosedUnopenedWaitsWithTheElderEvenAfterARestart)
{
    enterTown();
    Mission& report = *hero().getMission(0);
    report.state = MissionState::ObjectivesMet;
    // The mission's pay is added in advance because the talk itself completes the mission. Later
    // differences from this value come from the gift alone.
    const int before = wealth() + payOf(report);
    ASSERT_TRUE(offersGift());
    press("BTN_EXIT");
    EXPECT_FALSE(shownForm(FormId::ChapterReward));
    EXPECT_EQ(wealth(), before) << "the report pays its mission, and the gift closed gives nothing";
    EXPECT_EQ(hero().getMission(0)->state, MissionState::Completed);
    EXPECT_EQ(kept(), keptGift(0));

    restart();
    enterTown();
    EXPECT_EQ(kept(), keptGift(0));
    press("BTN_MISSION_TRACE");
    ASSERT_TRUE(AutoPlayer(driver()).readUntil([] { return shownForm(FormId::ChapterReward) != nullptr; }))
        << "the trace leads to the elder, who keeps the gift";
    tick(kTicksPerSecond);
    press("BTN_GET");
    EXPECT_FALSE(shownForm(FormId::ChapterReward));
    EXPECT_EQ(wealth(), before + kFirstChapterGift);
    EXPECT_EQ(kept(), 0);

    restart();
    enterTown();
    EXPECT_FALSE(offersGift()) << "a gift taken comes no more";
    EXPECT_EQ(wealth(), before + kFirstChapterGift);
}

TEST_F(ChapterGiftTest, AReportCutShortKeepsItsGiftAndPaysItOnce)
{
    enterTown();
    Mission& report = *hero().getMission(0);
    report.state = MissionState::ObjectivesMet;
    const int before = wealth() + payOf(report);
    AutoPlayer player(driver());
    ASSERT_TRUE(player.walkTo(kElderX + kTalkingDistance, kTownGroundY));
    tick();
    press("BTN_NPC_TALK");
    // Stops in the gap after the mission is completed and before the gift's form appears, which is
    // the moment the next check needs.
    ASSERT_TRUE(player.readUntil([&] { return report.state == MissionState::Completed; }, 10 * kTicksPerSecond));
    // Between the report and its gift nothing may save the game: the menus wait.
    click("BTN_PAUSE");
    tick();
    EXPECT_NE(world().curState, GameState::Pause) << "the pause menu could save the report without its gift";
    ASSERT_TRUE(tickUntil([] { return shownForm(FormId::ChapterReward) != nullptr; }, 3 * kTicksPerSecond));

    // The process ends while the gift shows.
    restart();
    enterTown();
    // The mission is fetched again because report belongs to the hero from before the restart. The
    // completed mission, its pay and the kept gift must all have been saved together, or one of
    // them would be lost.
    EXPECT_EQ(hero().getMission(0)->state, MissionState::Completed);
    EXPECT_EQ(kept(), keptGift(0));
    EXPECT_EQ(wealth(), before);
    ASSERT_TRUE(offersGift());
    press("BTN_GET");
    EXPECT_EQ(wealth(), before + kFirstChapterGift);
    restart();
    enterTown();
    EXPECT_EQ(wealth(), before + kFirstChapterGift);
    EXPECT_FALSE(offersGift());
}

TEST_F(ChapterGiftTest, TheLastChaptersGiftLeadsToTheSunrisesWhichWaitsToo)
{
    enterTown();
    hero().getMission(0)->state = MissionState::Completed;
    hero().getMission(7)->state = MissionState::ObjectivesMet;
    const int before = wealth() + payOf(*hero().getMission(7));
    ASSERT_TRUE(offersGift());
    press("BTN_GET");
    tick(kTicksPerSecond);
    ASSERT_TRUE(shownForm(FormId::ChapterReward)) << "taking the gift opens the next";
    EXPECT_EQ(wealth(), before + kEighthChapterGift);
    // Taking the eighth chapter's gift replaces the kept one with row 15, so closing the second
    // form leaves that row waiting and not the gift already paid.
    const int sunrise = keptGift(15);
    EXPECT_EQ(kept(), sunrise);
    press("BTN_EXIT");

    restart();
    enterTown();
    EXPECT_EQ(kept(), sunrise);
    ASSERT_TRUE(offersGift());
    press("BTN_GET");
    tick(kTicksPerSecond);
    EXPECT_FALSE(shownForm(FormId::ChapterReward)) << "the chain ends at a row that is no gift";
    // Both gifts together add 8050 + 8050 = 16100, each once, although a restart lies between
    // them.
    EXPECT_EQ(wealth(), before + kEighthChapterGift + kSunriseGift);
    EXPECT_EQ(kept(), 0);
}

TEST_F(RewardsPlayTest, TheLuckyDayKeepsOneOfItsSixOffersAndPaysThatOne)
{
    constexpr int kLuckyDay = 2;
    enterTown();
    const DailyReward& day = *world().rewards->dailyRewards.at(kLuckyDay);
    ASSERT_TRUE(day.pickOne);
    ASSERT_EQ(day.offeredEquipment.size(), 1u);
    // The piece is already chosen before the form opens, so it can be read here and compared with
    // what the claim puts in the bag.
    const int piece = day.offeredEquipment.front();
    // A set, since several rows may offer the same piece.
    std::set<int> candidates;
    for (const int row : day.sacrificeRows) {
        const auto& pool = RewardManager::sharedRewardManager()->sacrificeOffers.at(row)->candidates;
        candidates.insert(pool.begin(), pool.end());
    }
    EXPECT_TRUE(candidates.contains(piece));

    world().rewards->commonDaily.KeepDay = kLuckyDay;
    pressAndWait(kCommon);
    ui::Widget& row = *drawn(fmt::format("PNL_REWARD_DAY{}", kLuckyDay));
    EXPECT_TRUE(row.find("BTN_ITEMS0")->isEnabled()) << "the one piece";
    EXPECT_FALSE(row.find("BTN_ITEMS1")->isEnabled());
    const auto owned = [&] {
        // Empty places in the bag are skipped. Counting by id allows for a copy owned before, and
        // the bag's size shows that no second piece came along.
        return std::ranges::count_if(hero().bag, [&](const auto& weapon) { return weapon && weapon->id == piece; });
    };
    const auto ownedBefore = owned();
    const std::size_t bagBefore = hero().bag.size();
    pressAndWait("BTN_RECEIVE");
    EXPECT_EQ(owned(), ownedBefore + 1);
    EXPECT_EQ(hero().bag.size(), bagBefore + 1);
}

TEST_F(RewardsPlayTest, TheTwilightPiecesShowTheirLivingIconsWhereverTheyAreShown)
{
    enterTown();
    world().rewards->chapterAward.checkAwardChapter(1);
    pressAndWait("BTN_CHAPTER_REWARD");
    tick(kTicksPerSecond);
    ASSERT_TRUE(shownForm(FormId::ChapterAward));
    // Icons do not follow the order of the cells: the ring in cell 0 has DynamicICON4, which the
    // notice and the bag must show again later.
    const std::pair<int, std::string_view> cells[] = {
        {0, "DynamicICON4"}, {1, "DynamicICON2"}, {2, "DynamicICON3"}, {3, "DynamicICON5"}};
    for (const auto& [cell, icon] : cells)
        EXPECT_TRUE(holdsArmature(*drawn(fmt::format("BTN_ITEMS{}", cell)), icon)) << cell;
    ASSERT_EQ(std::ssize(journal().equipment), 1) << "the ring is due at once";

    press("BTN_EXIT");
    EXPECT_TRUE(tickUntil([] { return holdsArmature(*drawn("PNL_DROP_TIPS"), "DynamicICON4"); }, kTicksPerSecond * 3))
        << "the notice of the ring";
    // Gives the notice time to pass before the menu is opened by clicks.
    tick(kTicksPerSecond * 5);
    // A fatal failure inside the helper only leaves the helper, so the macro is needed to end this
    // test as well.
    ASSERT_NO_FATAL_FAILURE(openHeroMenuByClicks(driver(), MenuTab::Equipment));
    settle();
    EXPECT_TRUE(holdsArmature(*shownForm(FormId::HeroMenu), "DynamicICON4")) << "the ring in the bag";
}

} // namespace
} // namespace game
