/*
 * Plays the arena, friends and feedback screens by pressing their buttons in a running game, while
 * a ScriptedServer answers the requests. The helpers build on one another: reachTown() opens the
 * town, registerAt() passes the registration form, reachArena() checks that the arena form is up
 * and startFight() waits until the fight runs. Tests bend single replies with answer(), withdraw
 * them with mend(), and compare widget texts with the state in world(), online() and hero(). Calls
 * of registerAt(), reachArena() and startFight() stand in ASSERT_NO_FATAL_FAILURE, because a
 * failed ASSERT leaves just the helper and not the test.
 */
#include "core/DailyRule.h"
#include "core/input/KeyCondition.h"
#include "core/save/GameRecord.h"
#include "online/OnlineState.h"
#include "platform/ui/Ui.h"
#include "screens/arena/ArenaRules.h"
#include "tests/plays/ClickPlay.h"
#include "tests/support/AutoPlayer.h"
#include "tests/support/ScriptedServer.h"

namespace game {
namespace {

// The server's life lies inside the game's: it is built once the game is up and destroyed before
// the game goes down, in SetUp(), TearDown() and restart() alike.
class ArenaPlay : public ClickPlay {
protected:
    void SetUp() override
    {
        ClickPlay::SetUp();
        server.emplace();
    }
    void TearDown() override
    {
        server.reset();
        ClickPlay::TearDown();
    }
    void restart()
    {
        server.reset();
        ClickPlay::restart();
        server.emplace();
    }

    static OnlineState& online() { return *world().online; }

    void typeInto(Point place, std::string_view text)
    {
        ASSERT_TRUE(driver().tap(place));
        ASSERT_TRUE(driver().type(text)) << driver().problem();
    }
    // Checks the text while the box is still up, then dismisses it, so that the caller's next
    // press reaches the form beneath. A missing box is a fatal failure, since BTN_BG is pressed to
    // close it, but that ends just this helper: the callers go on with their own checks.
    void expectMessage(std::string_view text)
    {
        EXPECT_TRUE(shows(text)) << text << driver().state();
        EXPECT_FALSE(shownForm(FormId::Waiting));
        ASSERT_TRUE(shownForm(FormId::MessageBox));
        press("BTN_BG");
        settle();
    }

    void reachTown()
    {
        startIn(kTownLevel);
        tick(2 * kTicksPerSecond);
        // The two variables are set by hand because the hero is put straight into the town. They
        // come before the last two ticks, so the town has run with them when a caller presses
        // BTN_PK or BTN_FRIENDS_SYSTEM.
        world().setScriptVar(ScriptVar::ArenaOpen, 1);
        world().setScriptVar(ScriptVar::FriendsOpen, 1);
        tick(2);
    }
    // Needs a player without a UserID, since the registration form has to come up. How the
    // registration ended is left to the caller, so the helper serves tests with a failing server
    // as well as those with a working one.
    void registerAt(std::string_view townButton)
    {
        press(townButton);
        ASSERT_TRUE(shownForm(FormId::PlayerRegister)) << driver().state();
        press("BTN_RANDOM_NAME");
        press("BTN_CONFIRM");
        settle();
    }
    void reachArena()
    {
        reachTown();
        ASSERT_NO_FATAL_FAILURE(registerAt("BTN_PK"));
        ASSERT_TRUE(shownForm(FormId::PKMain)) << driver().state();
    }

    // Rows count from 0 in the order of the scroll view's widgets. PKMain must be on the screen,
    // because the form's pointer is dereferenced at once.
    static ui::Widget& row(int index) { return *shownForm(FormId::PKMain)->find("SV_PK")->widgets().at(index); }
    void pressInRow(int index, std::string_view button)
    {
        ASSERT_TRUE(driver().tap(row(index).find(button)->worldCenter()));
        settle();
    }

    void startFight()
    {
        click("BTN_PK_OK");
        // Both conditions are needed: a rival may be set while the scene is not yet running, and
        // the Run state alone also holds in the town. The three seconds after that let the fight
        // get under way before a test touches it.
        ASSERT_TRUE(tickUntil([] { return world().pkRival && world().curState == GameState::Run; }));
        tick(3 * kTicksPerSecond);
    }

    std::optional<ScriptedServer> server;
};

TEST_F(ArenaPlay, RegistersWithACheckedNameAndAChosenPortrait)
{
    reachTown();
    press("BTN_PK");
    press("BTN_CONFIRM");
    EXPECT_EQ(textOf("LBL_NAME_TIPS"), "昵称不能为空");
    // The point is taken once and used again after the form has been closed and reopened below, so
    // it relies on the form coming up in the same place.
    const Point field = shownForm(FormId::PlayerRegister)->find("BTN_INPUT_NAME")->worldCenter();
    // GB2312 lacks the first character.
    typeInto(field, "龍暮光骑a");
    press("BTN_CONFIRM");
    // The refused name is four Chinese characters and a letter, the accepted one below is four
    // Chinese characters, so the pair brackets the limit. The refusal comes before anything is
    // sent, which the count of zero requests confirms.
    EXPECT_EQ(textOf("LBL_NAME_TIPS"), "昵称超长");
    EXPECT_EQ(server->requestsTo("fastregist"), 0);
    press("BTN_CLOSED");
    EXPECT_EQ(world().curState, GameState::Run);

    press("BTN_PK");
    typeInto(field, "暮光骑士");
    press("BTN_PLAYER_SICON");
    press("BTN_PLAYER_ICON7");
    press("BTN_CONFIRM");
    settle();
    ASSERT_TRUE(shownForm(FormId::PKMain));
    EXPECT_FALSE(shownForm(FormId::Waiting));
    EXPECT_EQ(textOf("ATL_PK_COUNT"), "9");
    const std::string userId = online().self->UserID;
    EXPECT_TRUE(ZTools::isStringNum(userId));

    // After the restart the test goes to the town and does not register again, so the identity,
    // name and portrait can come from nothing but what was saved.
    restart();
    reachTown();
    EXPECT_EQ(online().self->UserID, userId);
    EXPECT_EQ(online().self->nickname, "暮光骑士");
    EXPECT_EQ(online().self->icon, 7);
}

TEST_F(ArenaPlay, ARefusedRegistrationStaysOpenAndAFailedOneIsGuidedOut)
{
    reachTown();
    press("BTN_PK");
    press("BTN_RANDOM_NAME");
    // Just the first entry names std::pair; the element type is deduced from it and the other
    // braces convert to it. All three replies arrive with status 200, so the body alone decides
    // the message, and the form stays open for the next try.
    for (const auto& [body, message] :
         {std::pair{"10000", "名称不合法"}, {"\r\n", "用户注册失败"}, {"1005", "服务器正在维护"}}) {
        server->answer("fastregist", 200, body);
        press("BTN_CONFIRM");
        expectMessage(message);
        ASSERT_TRUE(shownForm(FormId::PlayerRegister));
    }
    // Status 0 plays a request that got no reply. Unlike the refusals above it also starts the
    // guide step that points the player out of the form, and closing the form has to end that
    // guide again.
    server->answer("fastregist", 0);
    press("BTN_CONFIRM");
    expectMessage("用户注册失败,请检查网络后重试");
    EXPECT_TRUE(world().keyCondition->isShowing(GuideStep::CloseRegistration));
    press("BTN_CLOSED");
    EXPECT_FALSE(world().keyCondition->active);
    EXPECT_FALSE(shownForm(FormId::PlayerRegister) || shownForm(FormId::PKBackground));
    EXPECT_EQ(world().curState, GameState::Run);
    EXPECT_EQ(online().self->UserID, "");
}

TEST_F(ArenaPlay, AFailureAfterRegisteringKeepsTheIdentityAndReturnsToTheTown)
{
    reachTown();
    // The flag tells which way leads to the request: true for the arena button, false for the
    // friends button. It also picks the expected message. The path serverTime stands in both
    // groups because both ways ask for it.
    const std::pair<std::string, bool> failures[] = {
        {"updateInfoEncoderEX", true}, {"serverTime", true},  {"TopList", true},
        {"getFriendInfo", false},      {"serverTime", false}, {"recommandFriends", false},
        {"searchMYFriendInfo", false}};
    for (const auto& [path, arena] : failures) {
        SCOPED_TRACE(path);
        // Each round has to register anew, so the identity kept from the round before is wiped in
        // both places that hold it. With a UserID left, registerAt() would not find the
        // registration form.
        online().self->UserID = online().ownFriendEntry->UserID = "";
        // Without this the path of the former round would go on failing, and the round would no
        // longer show what its own path does.
        server->mend();
        server->answer(path, 500);
        ASSERT_NO_FATAL_FAILURE(registerAt(arena ? "BTN_PK" : "BTN_FRIENDS_SYSTEM"));
        expectMessage(arena ? "排行榜结果暂时还没出来" : "好友系统暂时还没出来");
        EXPECT_FALSE(shownForm(FormId::PKBackground));
        EXPECT_EQ(world().curState, GameState::Run);
        EXPECT_NE(online().self->UserID, "");
    }
}

TEST_F(ArenaPlay, RegisteringForTheFriendsLeavesNoArenaFormBehind)
{
    reachTown();
    ASSERT_NO_FATAL_FAILURE(registerAt("BTN_FRIENDS_SYSTEM"));
    EXPECT_FALSE(shownForm(FormId::PKBackground) || shownForm(FormId::Waiting) || shownForm(FormId::PlayerRegister));
    EXPECT_FALSE(online().suggestedFriends.empty());
    // The new player has no friends yet, so the ranking holds a single entry, which is the player.
    ASSERT_EQ(online().friendRanks.size(), 1u);
    EXPECT_EQ(online().friendRanks[0]->UserID, online().self->UserID);
}

TEST_F(ArenaPlay, WinsAndLosesAFightAndGoesHome)
{
    ASSERT_NO_FATAL_FAILURE(reachArena());
    for (const bool win : {true, false}) {
        // Read anew in each round, because the fight of the round before has changed it.
        const int score = online().self->getScore();
        win ? press("BTN_PK_RANDOM") : pressInRow(0, "BTN_COMPETE");
        ASSERT_TRUE(shownForm(FormId::PKFound));
        EXPECT_EQ(textOf("LBL_AMY_NAME"), online().opponent->nickname);
        press("BTN_EquipedSword");
        EXPECT_TRUE(shownForm(FormId::WeaponDetail));
        // Gives both fighters the same score, so that the outcome does not hang on which candidate
        // the server offered. It has to happen before the fight starts.
        online().opponent->setScore(score);
        ASSERT_NO_FATAL_FAILURE(startFight());
        EXPECT_FALSE(shownForm(FormId::WeaponDetail));

        const FormId result = win ? FormId::PKWin : FormId::PKLose;
        const auto over = [&] { return shownForm(result) != nullptr; };
        if (win) {
            // Leaves the rival one point of health: with 500 points the change is 1 - 500 = -499.
            // Together with the hero's raised level this lets the automatic player win soon.
            world().pkRival->changeHP(1 - world().pkRival->attributes[Attribute::HP]);
            hero().levelUP(30);
            ASSERT_TRUE(AutoPlayer(driver()).playUntil(over));
        }
        // In the lost round nobody steers the hero, so this waits for the rival to beat him. In
        // the won round the condition already holds.
        ASSERT_TRUE(tickUntil(over)) << driver().state();
        EXPECT_EQ(textOf("ATL_PK_SCORE"), std::to_string(score));
        const int change = online().self->getScore() - score;
        EXPECT_GT(win ? change : -change, 0);
        EXPECT_EQ(textOf(win ? "ATL_PK_SCORE_ADD" : "ATL_PK_SCORE_SUB"), std::to_string(std::abs(change)));
        // The button to go on is held back at first: it is still hidden 110 ticks after the result
        // came up and must be there to press 12 ticks later.
        tick(110);
        EXPECT_FALSE(drawn("BTN_CONTINUE"));
        tick(12);

        // The way back reloads the ranking. When that fails, the result form has to stay usable,
        // so the same button is pressed a second time once the server works again.
        server->answer("TopList", 0);
        press("BTN_CONTINUE");
        expectMessage("排行榜数据加载失败");
        server->mend();
        press("BTN_CONTINUE");
        settle();
        EXPECT_EQ(textOf("ATL_PLAYER_SCORE"), std::to_string(online().self->getScore()));
    }
    // Nine fights at the start less the two fought here; the failed reload in each round costs
    // nothing.
    EXPECT_EQ(textOf("ATL_PK_COUNT"), "7");
    click("BTN_PK_BACK");
    arriveIn(kTownLevel);
    EXPECT_EQ(world().fightMode, FightMode::Normal);
    EXPECT_GT(hero().attributes[Attribute::HP], 0);
}

TEST_F(ArenaPlay, AnOnlinePlayRepeatsExactly)
{
    // The game's own server follows the game's clock and chance, and every reply comes on the same tick.
    const platform::TemporaryFolder saves[2];
    std::string first;
    for (const platform::TemporaryFolder& folder : saves) {
        // The folder has to be set before restart(), so that each of the two plays begins with an
        // empty save of its own.
        m_options.saveFolder = folder.path();
        restart();
        ASSERT_NO_FATAL_FAILURE(reachArena());
        press("BTN_PK_RANDOM");
        ASSERT_TRUE(shownForm(FormId::PKFound));
        const std::string played =
            fmt::format("{} {} {}", online().self->UserID, online().opponent->UserID, driver().state());
        // An empty string marks the first play. The formatted text always holds at least its two
        // blanks, so the second play cannot be taken for the first.
        if (first.empty())
            first = played;
        else
            EXPECT_EQ(played, first);
    }
    // Ends the game while both folders still exist. They are locals of the test body and are gone
    // by the time TearDown() runs.
    quit();
}

TEST_F(ArenaPlay, OnlyAFailedChangeOfTabGoesBackToTheFormerList)
{
    ASSERT_NO_FATAL_FAILURE(reachArena());
    server->answer("FTTopList", 500);
    press("BTN_FT_TOPLIST");
    expectMessage("勇者人数真多呀");
    EXPECT_EQ(online().arenaList, ArenaList::Score);

    server->mend();
    press("BTN_FT_TOPLIST");
    // Set after the press that loads the fighting list, so that they strike the two presses that
    // follow. TopList still works here, so the message after BTN_BACK_TOPLIST shows that this
    // button reloads the list in force and not the score list. Neither failure moves the player
    // off the fighting list.
    server->answer("FTTopList", 0);
    server->answer("nearByPlayer", 401);
    press("BTN_BACK_TOPLIST");
    expectMessage("勇者人数真多呀");
    press("BTN_GPS_NEARBYLIST");
    expectMessage("您的附近暂时没有合适的对手");
    EXPECT_EQ(online().arenaList, ArenaList::Fighting);
    EXPECT_TRUE(drawn("BTN_FT_TOPLIST")->isBright());
    EXPECT_EQ(shownForm(FormId::PKMain)->find<ui::ScrollView>("SV_PK")->innerSize().height, 1344);

    pressInRow(1, "BTN_ADD_FRIEND");
    EXPECT_EQ(server->requestsTo("addFriends"), 1);
    EXPECT_TRUE(shownForm(FormId::MessageBox));
}

TEST_F(ArenaPlay, AStrangersWildIdsStillGiveAFight)
{
    ASSERT_NO_FATAL_FAILURE(reachArena());
    // The doubled braces are fmt's way to write a single one; the lone pair takes the player's own
    // UserID. The entries leave out most fields, so the rows also have to cope with absent ones.
    server->answer("TopList", 200,
                   fmt::format(R"([{{"UserID":"{}"}}, {{"UserID":"x","ID":7,"Icon":99,"Level":3,"CMRank":2}},
                                   {{"CMRank":0}}, {{"FTRank":3}}])",
                               online().self->UserID));
    press("BTN_BACK_TOPLIST");
    EXPECT_TRUE(drawn("LBL_RANK_NONE") && drawn("IMG_RANK_THIRD") && drawn("IMG_2ND"));
    // The player's own row cannot be challenged. The stranger's ID of 7 falls back to the picture
    // of hero 0, and so does the portrait on the next form.
    EXPECT_FALSE(row(0).find("BTN_COMPETE")->isEnabled());
    EXPECT_TRUE(row(1).find("IMG_HERO_ID0")->isVisible());
    pressInRow(1, "BTN_COMPETE");
    EXPECT_TRUE(drawn("IMG_H0_PORTRAIT"));
    // Rates are held in hundredths and shown with the digit font's point and per-cent sign.
    auto& shown = online().opponent->attributes;
    shown[toInt(Attribute::PhysicalAttack)] = 321;
    shown[toInt(Attribute::CritRate)] = 1205;
    shown[toInt(Attribute::BlockRate)] = 7;
    shown[toInt(Attribute::BlockPower)] = 7;
    // The form is closed and shown again so that it takes up the numbers written just before. 1205
    // hundredths become 12.05 per cent, and 7 become 0.07 with the zero filled in, while
    // BlockPower is no rate and stays a plain 7.
    closeForm(FormId::PKFound);
    showForm(FormId::PKFound);
    EXPECT_EQ(std::tuple(textOf("ATL_EQUIP_PHYATK"), textOf("ATL_EQUIP_CRITRATE"), textOf("ATL_EQUIP_PARRYRATE"),
                         textOf("ATL_EQUIP_PARRYDAMAGE")),
              std::tuple("321", "12>05=", "0>07=", "7"));
    // The stranger's reply names no equipment, so the sword's button has nothing to open.
    press("BTN_EquipedSword");
    EXPECT_FALSE(shownForm(FormId::WeaponDetail));
    ASSERT_NO_FATAL_FAILURE(startFight());

    // The way to the sacrifice also holds across the load of the town.
    world().setScriptVar(ScriptVar::ArenaSacrificeButton, 1);
    hero().endArenaFight(ArenaResult::Lost);
    ASSERT_TRUE(tickUntil([] { return drawn("BTN_CONTINUE") != nullptr; }));
    press("BTN_CONTINUE");
    settle();
    click("BTN_SACRIFICE");
    ASSERT_TRUE(driver().untilForm(toInt(FormId::HeroMenu))) << driver().state();
    EXPECT_EQ(world().curSceneID, kTownLevel);
}

TEST_F(ArenaPlay, AFriendFightCostsNoFight)
{
    ASSERT_NO_FATAL_FAILURE(reachArena());
    pressInRow(0, "BTN_COMPETE");
    // Set between finding the opponent and starting the fight, which makes an ordinary challenge
    // count as one among friends. Without it the count would go down by one, as it does for the
    // fights won and lost above.
    online().friendFight = true;
    ASSERT_NO_FATAL_FAILURE(startFight());
    EXPECT_EQ(world().getReceivePKCount(), 9);
    EXPECT_EQ(online().PKTotalCount, 0);
}

TEST_F(ArenaPlay, OneReplyOfCandidatesServesSixPicks)
{
    ASSERT_NO_FATAL_FAILURE(reachArena());
    for (int pick = 0; pick < 6; ++pick) {
        press("BTN_PK_RANDOM");
        ASSERT_TRUE(shownForm(FormId::PKFound));
        press("BTN_PK_BACK");
    }
    // Looking at an opponent and going back uses up one candidate but no fight. Six picks live on
    // the first reply; the seventh press asks again, meets an empty list and still leaves all nine
    // fights.
    EXPECT_EQ(server->requestsTo("randomPKEX"), 1);
    server->answer("randomPKEX", 200, "[]");
    press("BTN_PK_RANDOM");
    expectMessage("勇者也需要休息");
    EXPECT_EQ(world().getReceivePKCount(), 9);
}

TEST_F(ArenaPlay, FightsAreBoughtAtARisingPriceAndRefilledDaily)
{
    ASSERT_NO_FATAL_FAILURE(reachArena());
    world().setReceivePKCount(0);
    // 25 diamonds pay for the first fight at 10 and leave 15. The second would cost 20, so the
    // question does not even come up.
    hero().setDiamond(25);
    press("BTN_PK_RANDOM");
    EXPECT_TRUE(shows("是否花费10钻购买1次竞技次数"));
    press("BTN_YES");
    EXPECT_EQ(hero().getDiamond(), 15);
    EXPECT_EQ(textOf("ATL_PK_COUNT"), "1");
    EXPECT_EQ(textOf("ATL_NEED_DIAMOND"), "20");
    press("BTN_BUY_PKCOUNT");
    EXPECT_FALSE(shownForm(FormId::Question));
    // The fifteenth purchase would cost 150 if the price went on rising by 10, but it is held at
    // 100.
    online().buyPKCount = 14;
    EXPECT_EQ(checkBuyPKNeedDiamond(), 100);

    // The refill is due exactly one day after the stored time: a second earlier changes nothing,
    // at the full day the count returns to 9 and the price to 10. A count of 12, above the daily
    // nine, is not cut down on the next day.
    const std::int64_t dawn = online().pPKRewardLastTime + kSecondsPerDay;
    checkDailyFights(dawn - 1);
    EXPECT_EQ(world().getReceivePKCount(), 1);
    checkDailyFights(dawn);
    EXPECT_EQ(world().getReceivePKCount(), 9);
    EXPECT_EQ(checkBuyPKNeedDiamond(), 10);
    world().setReceivePKCount(12);
    checkDailyFights(dawn + kSecondsPerDay);
    EXPECT_EQ(world().getReceivePKCount(), 12);
}

TEST_F(ArenaPlay, RewardsComeOneAfterTheOtherAndSurviveARestart)
{
    ASSERT_NO_FATAL_FAILURE(reachArena());
    press("BTN_PK_BACK");
    ASSERT_TRUE(GameRecord::sharedGameRecord().saveRMS(record::kGameData));
    const int money = hero().getMoney();
    // RewardGoods is a string that itself holds JSON, hence the escaped quotes. The describing
    // text contains a per-cent sign, %d and braces to show that it reaches the screen as it is and
    // is not used as a format.
    const std::string reward = R"({"NeedReward":1,"weekRank":2,"Describe":"100%d{}奖励","RewardGoods":
        "{\"NETReward\":{\"BASEValue\":{\"Money\":500,\"Diamond\":20,\"Exploit\":30},\"WPArray\":[],\"GDArray\":[]}}"})";
    server->answer("checkReward", 200, reward);
    server->answer("checkPKWeekReward", 200, reward);
    press("BTN_PK");
    settle();
    // Both rewards are waiting, but the weekly one may not appear until the first message has been
    // dismissed. Each gives 500 money and 30 exploit, which makes 1000 and 60 in the end.
    EXPECT_FALSE(shownForm(FormId::PKWeekReward));
    expectMessage("100%d{}奖励");
    EXPECT_EQ(textOf("ATL_REWARD_MONEY"), "500");
    press("BTN_RECEIVE");
    EXPECT_EQ(textOf("ATL_PKMAIN_EXPLOIT"), "60");

    restart();
    enterTown();
    EXPECT_EQ(hero().getMoney(), money + 1000);
    EXPECT_EQ(hero().getExploit(), 60);
}

TEST_F(ArenaPlay, AServersWrongNumbersAndBrokenRepliesTakeNothingAndStoreNothing)
{
    reachTown();
    press("BTN_PK");
    press("BTN_RANDOM_NAME");
    // What is no UserID is no identity, and nothing of it is saved.
    for (const std::string& body :
         {std::string("<html><head><title>502 Bad Gateway</title></head></html>"),
          std::string(R"({"UserID":"12345678"})"), std::string("12345678\0", 9), std::string("\0", 1)}) {
        SCOPED_TRACE(body);
        server->answer("fastregist", 200, body);
        press("BTN_CONFIRM");
        expectMessage("用户注册失败");
        EXPECT_FALSE(shows("html") || shows("UserID"));
        ASSERT_TRUE(shownForm(FormId::PlayerRegister));
        EXPECT_EQ(online().self->UserID, "");
    }
    EXPECT_FALSE(GameRecord::IsFileExist(record::kNetObject));
    server->mend();
    press("BTN_CONFIRM");
    settle();
    ASSERT_TRUE(shownForm(FormId::PKMain)) << driver().state();
    press("BTN_PK_BACK");
    ASSERT_TRUE(GameRecord::sharedGameRecord().saveRMS(record::kGameData));

    // Rewards that take away, or give more than a hero can hold.
    const int money = hero().getMoney();
    const int diamonds = hero().getDiamond();
    const int exploit = hero().getExploit();
    const auto reward = [](std::string_view amounts) {
        // In the format each doubled brace yields one, so the inner triple braces wrap the amounts
        // in a single pair.
        return fmt::format(R"({{"NeedReward":1,"weekRank":2,"Describe":"奖励","RewardGoods":)"
                           R"("{{\"NETReward\":{{\"BASEValue\":{{{}}},\"WPArray\":[],\"GDArray\":[]}}}}"}})",
                           amounts);
    };
    server->answer("checkReward", 200, reward(R"(\"Money\":-500,\"Diamond\":-20,\"Exploit\":-30)"));
    // The two billion still fits a 32-bit int, so the number gets through the parser and has to be
    // refused for its size.
    server->answer("checkPKWeekReward", 200, reward(R"(\"Money\":2000000000,\"Diamond\":500000000)"));
    press("BTN_PK");
    settle();
    tick(kTicksPerSecond);
    ASSERT_TRUE(shownForm(FormId::PKMain)) << driver().state();
    EXPECT_FALSE(shownForm(FormId::MessageBox) || shownForm(FormId::PKWeekReward));
    EXPECT_EQ(std::tuple(hero().getMoney(), hero().getDiamond(), hero().getExploit()),
              std::tuple(money, diamonds, exploit));

    // Replies of the arena screen that say nothing.
    const struct {
        const char *path, *button, *message;
        std::string body;
    } broken[] = {
        {"TopList", "BTN_BACK_TOPLIST", "勇者人数真多呀", "<html>"},
        {"TopList", "BTN_BACK_TOPLIST", "勇者人数真多呀", std::string("[\0]", 3)},
        {"randomPKEX", "BTN_PK_RANDOM", "没有敢应战的勇士耶", R"({"Id":1})"},
    };
    // A broken reply must leave the list that is already shown; its length is compared after each
    // failure.
    const std::size_t players = world().getCURPKList().size();
    for (const auto& [path, button, message, body] : broken) {
        SCOPED_TRACE(path);
        server->answer(path, 200, body);
        press(button);
        expectMessage(message);
        EXPECT_EQ(world().getCURPKList().size(), players);
    }
    server->answer("addFriends", 200, "");
    pressInRow(0, "BTN_ADD_FRIEND");
    expectMessage("好友申请失败，请稍后再试");

    press("BTN_PK_BACK");
    restart();
    enterTown();
    // The values are read again from the save, since a wrong reward might spare the screen and
    // still have been stored.
    EXPECT_EQ(std::tuple(hero().getMoney(), hero().getDiamond(), hero().getExploit()),
              std::tuple(money, diamonds, exploit));
}

TEST_F(ArenaPlay, TheSideButtonsLeadWhereTheySay)
{
    reachTown();
    world().setScriptVar(ScriptVar::ArenaSacrificeButton, 1);
    ASSERT_NO_FATAL_FAILURE(registerAt("BTN_PK"));
    press("BTN_PLAYER_SICON");
    press("BTN_PLAYER_ICON11");
    EXPECT_EQ(drawn("BTN_PLAYER_SICON")->picture(), "icon/JJC/11.png");
    for (const auto& [button, form] : {std::pair{"BTN_RULE", FormId::Rules}, {"BTN_EXPLOIT", FormId::Shopping}}) {
        press(button);
        ASSERT_TRUE(shownForm(form));
        closeForm(form);
    }
    press("BTN_SACRIFICE");
    settle();
    EXPECT_TRUE(shownForm(FormId::HeroMenu));
    // The request that opened the menu has been used up; left at 1 it would still be pending.
    EXPECT_EQ(world().scriptVar(ScriptVar::ArenaSacrificeRequested), 0);
}

TEST_F(ArenaPlay, TheSearchEndsOnTheOpponent)
{
    reachTown();
    // The search form is opened straight from the town, without registering, and has to move on
    // and close by itself.
    showForm(FormId::PKFinding);
    ASSERT_TRUE(driver().untilForm(toInt(FormId::PKFound)));
    EXPECT_FALSE(shownForm(FormId::PKFinding));
}

TEST_F(ArenaPlay, FeedbackNeedsBothFieldsAndOutlastsAFailedUpload)
{
    finishIntro();
    // The upload is made to fail from the start, yet the player is told that the feedback was
    // submitted: the entry is kept with bNeedUpdate set.
    server->answer("updateComplain", 0);
    press("BTN_COMPLAIN");
    press("BTN_COMFIRM");
    expectMessage("投诉意见不能为空");
    typeInto(drawn("BTN_INPUT_COMPLAIN")->worldCenter(), "希望有更多副本");
    press("BTN_COMFIRM");
    expectMessage("联系方式不能为空");
    EXPECT_TRUE(online().complaints->entries.empty());
    // The ampersand and the equals sign separate fields in a form-encoded request, so this text
    // shows that the contact is stored unaltered.
    typeInto(drawn("BTN_INPUT_QQ")->worldCenter(), "a&b=1");
    press("BTN_COMFIRM");
    expectMessage("您的建议已提交");
    EXPECT_FALSE(shownForm(FormId::Complain));
    EXPECT_EQ(server->requestsTo("updateComplain"), 1);

    // Empties the list in memory first, so that the entry found afterwards can come from nothing
    // but the saved record.
    online().complaints->cleanComplain();
    GameRecord::sharedGameRecord().readRMS(record::kFeedback);
    ASSERT_EQ(online().complaints->entries.size(), 1u);
    EXPECT_EQ(online().complaints->entries[0].strQQ, "a&b=1");
    EXPECT_TRUE(online().complaints->bNeedUpdate);
}

} // namespace
} // namespace game
