/*
 * Drives the friends screens by touch against a server: suggestions, search, applications, gifts,
 * rankings and fights. The helpers work on two levels: join, applyTo and become set up players and
 * friendships by direct requests, while press, pressInRow and search go through the widgets as a
 * player would. One running game can thus speak for several players in turn. Where a reply has to
 * fail or be nonsense, a ScriptedServer answers the chosen path until it is mended or destroyed.
 * Most actions end in a message box, which expectMessage checks and closes so that the next touch
 * reaches the screen.
 */
#include "core/save/GameRecord.h"
#include "core/text/CursorTextField.h"
#include "online/NetManager.h"
#include "online/OnlineState.h"
#include "platform/ui/Ui.h"
#include "server/Server.h"
#include "tests/plays/ClickPlay.h"
#include "tests/support/ScriptedServer.h"

#include <filesystem>
#include <fstream>

namespace game {
namespace {

constexpr std::string_view kTabList = "SV_FRIENDS_TYPE";
constexpr std::string_view kRankList = "SV_FRIENDS_RANK";
constexpr std::string_view kNoNetwork = "联系不到女神";

class FriendsPlay : public ClickPlay {
protected:
    static OnlineState& online() { return *world().online; }

    // Opens the friends feature by its script variable rather than by playing up to it, and then
    // lets the town run two ticks to take notice.
    void reachTown()
    {
        startIn(kTownLevel);
        tick(2 * kTicksPerSecond);
        world().setScriptVar(ScriptVar::FriendsOpen, 1);
        tick(2);
    }
    void awaitReplies()
    {
        // Runs the game until no request is pending, so the code after it can rely on the replies.
        ASSERT_TRUE(tickUntil([] { return platform::HttpClient::shared().pendingCount() == 0; }));
    }
    /// Registers and goes on as that player, without the screens.
    std::string join(const std::string& name)
    {
        // The reply's body is the new player's id, and become stores it. The name and hero are
        // uploaded only after that reply, because the update goes out under the id.
        net().fastRegister(NetReply([](const auto& reply) { become(reply.body); }), name);
        awaitReplies();
        online().self->nickname = online().ownFriendEntry->nickname = name;
        online().self->updateMYInfos();
        net().updateInfo(NetReply([](const auto&) {}), *online().self);
        awaitReplies();
        return online().self->UserID;
    }
    // The id is held in two places, the player's own record and the entry used in friend lists,
    // and both have to change together.
    static void become(const std::string& userId) { online().self->UserID = online().ownFriendEntry->UserID = userId; }
    void applyTo(const std::string& userId)
    {
        net().addAFriend(NetReply([](const auto&) {}), userId, 0);
        awaitReplies();
    }

    void openFriends()
    {
        // Marks the suggestions as already shown, since otherwise they would open in front of the
        // friends screen.
        online().suggestionsShown = true;
        press("BTN_FRIENDS_SYSTEM");
        settle();
        ASSERT_TRUE(shownForm(FormId::FriendMain)) << driver().state();
    }
    /// The friends are computer-made players, all ranked above the hero.
    void openWithFriends(int count)
    {
        reachTown();
        join("暮光骑士");
        // A count of 3 applies to 200010, 200011 and 200012.
        for (int index = 0; index < count; ++index)
            applyTo(std::to_string(200010 + index));
        openFriends();
    }

    // Reads the rows as they stand now. A list may be rebuilt by an action, so callers fetch the
    // rows again instead of keeping the pointers. The list has to be on screen.
    static std::vector<ui::Widget*> rows(std::string_view list) { return drawn(list)->widgets(); }
    void pressInRow(std::string_view list, int index, std::string_view button)
    {
        ASSERT_TRUE(driver().tap(rows(list).at(index)->find(button)->worldCenter()));
        settle();
    }
    void search(std::string_view userId)
    {
        std::vector<CursorTextField*> fields;
        // The input field is found by its type among the siblings of its button, and exactly one
        // is expected there.
        for (Node* child : drawn("BTN_INPUT_USERID")->parent()->children()) {
            if (auto* field = dynamic_cast<CursorTextField*>(child))
                fields.push_back(field);
        }
        ASSERT_EQ(fields.size(), 1u);
        // Cleared first, so that the text of an earlier search does not mix with the new one.
        fields[0]->setInputText("");
        press("BTN_INPUT_USERID");
        ASSERT_TRUE(driver().type(userId)) << driver().problem();
        press("BTN_SEARCH_FRIEND");
    }
    void expectMessage(std::string_view text)
    {
        EXPECT_TRUE(shows(text)) << text << driver().state();
        // The waiting form must be gone as well; one left open would hold up the player after the
        // answer.
        EXPECT_FALSE(shownForm(FormId::Waiting));
        ASSERT_TRUE(shownForm(FormId::MessageBox));
        press("BTN_BG");
    }
};

TEST_F(FriendsPlay, SuggestionsOpenOnceAndLeadToCardsAndFriends)
{
    reachTown();
    join("暮光骑士");
    press("BTN_FRIENDS_SYSTEM");
    tick(kTicksPerSecond);
    ASSERT_TRUE(shownForm(FormId::SuggestFriend));
    pressInRow("SV_FRIEND", 1, "BTN_BACKGROUND");
    ASSERT_TRUE(shownForm(FormId::SearchedFriend));
    EXPECT_EQ(textOf("ATL_PLAYER_USERID"), online().suggestedFriends[1]->UserID);
    EXPECT_FALSE(shownForm(FormId::SearchedFriend)->find("BTN_ADD_FRIEND")->isEnabled());
    press("BTN_ITEMS0");
    EXPECT_TRUE(shownForm(FormId::WeaponDetail));
    press("BTN_EXIT");
    EXPECT_FALSE(shownForm(FormId::WeaponDetail));

    // Copied, because the refresh below replaces the suggestions.
    const std::string chosen = online().suggestedFriends[0]->UserID;
    pressInRow("SV_FRIEND", 0, "BTN_ADD_FRIEND");
    expectMessage("成为好友");
    // The new friend keeps the place in the list for now; the refresh is what has to leave that
    // player out.
    EXPECT_EQ(rows("SV_FRIEND").size(), 6u);
    press("BTN_REFRESH");
    EXPECT_EQ(std::ranges::count(online().suggestedFriends, chosen, &NetFriend::UserID), 0);
    // The first exit closes the suggestions, the second the friends screen beneath them.
    press("BTN_EXIT");
    press("BTN_EXIT");
    EXPECT_FALSE(shownForm(FormId::FriendMain));
    EXPECT_EQ(world().scriptVar(ScriptVar::FriendsLeft), kScriptVarDone);
    EXPECT_EQ(world().curState, GameState::Run);

    press("BTN_FRIENDS_SYSTEM");
    tick(kTicksPerSecond);
    EXPECT_FALSE(shownForm(FormId::SuggestFriend));
    EXPECT_EQ(rows(kTabList).size(), 1u);
}

TEST_F(FriendsPlay, ACardWithoutEquipmentKeepsItsEmptyCellsWhichOnlyClick)
{
    reachTown();
    const RefPtr<NetObject> stranger = makeRef<NetObject>();
    stranger->nickname = "空手的旅人";
    // The card is opened directly with an object that has nothing but a nickname, so every
    // equipment cell is empty.
    showForm(FormId::SearchedFriend, stranger.get());
    settle();
    EXPECT_TRUE(drawn("IMG_DATA_NONE"));
    const auto clicks = [this] { return driver().host().audio().playCount("effect/Hit1.ogg"); };
    for (int slot = 0; slot < NetObject::kSlotCount; ++slot) {
        // Nothing opens on an empty cell, so the click sound is the evidence that the touch
        // arrived: one more play for each cell.
        const int before = clicks();
        press(fmt::format("BTN_ITEMS{}", slot));
        EXPECT_EQ(clicks(), before + 1) << "cell " << slot;
        EXPECT_FALSE(shownForm(FormId::WeaponDetail));
    }
    EXPECT_TRUE(shownForm(FormId::SearchedFriend));
}

TEST_F(FriendsPlay, TheSearchChecksWhatWasTyped)
{
    openWithFriends(0);
    const std::pair<std::string, std::string_view> cases[] = {{"", "用户ID不能为空"},
                                                              {online().self->UserID, "不能添加自己为好友"},
                                                              {"12a", "请输入有效的用户ID"},
                                                              {"999", "未查询到该用户"}};
    // The first three inputs are refused for their own sake: empty, the player's own id, and not a
    // number. The last is well formed but belongs to nobody.
    for (const auto& [typed, message] : cases) {
        search(typed);
        expectMessage(message);
    }

    ScriptedServer server;
    server.answer("searchUser", 200, R"({"searchResult":true,"UserID":"999","Icon":99,"CMRank":3})");
    // The same id is now found, through a reply with an icon of 99 and hardly any other fields.
    // The card must still draw its labels and cells.
    search("999");
    EXPECT_TRUE(drawn("LBL_PLAYER_LEVEL") && drawn("LBL_PLAYER_FTRANK") && drawn("IMG_DATA_NONE"));
    EXPECT_EQ(textOf("ATL_PLAYER_CMRANK"), "3");
    EXPECT_TRUE(drawn("BTN_ITEMS2"));
    // Only the search is scripted, so the application gets the ordinary answer that there is no
    // such player, and the card stays open.
    press("BTN_ADD_FRIEND");
    expectMessage("没有找到这位玩家");
    EXPECT_TRUE(shownForm(FormId::SearchedFriend));
}

TEST_F(FriendsPlay, ApplicationsAreWithdrawnRefusedAndAccepted)
{
    reachTown();
    const std::string asked = join("甲");
    const std::string me = join("我");
    // The last join made this player the current one, so the application goes out from here. The
    // loop below switches to two others who apply in return, which is why become(me) has to
    // follow.
    applyTo(asked);
    for (const char* name : {"乙", "丙"}) {
        join(name);
        applyTo(me);
    }
    become(me);
    openFriends();

    ui::Widget* mark = drawn("BTN_APPLY_TO")->find("IMG_NEW_TIPS");
    EXPECT_TRUE(mark->isVisible());
    press("BTN_APPLY_TO");
    EXPECT_FALSE(mark->isVisible());
    // Withdrawing asks first: the answer no keeps the row, yes removes it.
    press("BTN_APPLY_CANCEL");
    press("BTN_NO");
    EXPECT_EQ(rows(kTabList).size(), 1u);
    press("BTN_APPLY_CANCEL");
    press("BTN_YES");
    expectMessage("已撤销");
    EXPECT_TRUE(rows(kTabList).empty());

    press("BTN_APPLY_FROM");
    pressInRow(kTabList, 0, "BTN_APPLY_REFUSE");
    expectMessage("已拒绝");
    // Row 0 is now the second applicant, as the refused one has left the list. The friend's name
    // below confirms that the right one was accepted.
    pressInRow(kTabList, 0, "BTN_APPLY_AGREE");
    expectMessage("成为好友");
    press("BTN_MYFRIEND");
    ASSERT_EQ(rows(kTabList).size(), 1u);
    EXPECT_EQ(rows(kTabList)[0]->find("LBL_PLAYER_NAME")->text(), "丙");
    EXPECT_TRUE(drawn("BTN_GIVE_ALL"));
    press("BTN_DEL_FRIEND");
    press("BTN_YES");
    expectMessage("已删除");
    EXPECT_TRUE(rows(kTabList).empty());
    // With the last friend gone there is nobody to give to, and the button goes too.
    EXPECT_FALSE(drawn("BTN_GIVE_ALL"));
}

TEST_F(FriendsPlay, GiftsComeBackAndArePaidOnce)
{
    openWithFriends(3);
    pressInRow(kTabList, 1, "BTN_GIVE_MONEY");
    expectMessage("礼物已送出");
    EXPECT_FALSE(rows(kTabList)[1]->find("BTN_GIVE_MONEY")->isEnabled());
    press("BTN_GIVE_ALL");
    expectMessage("所有好友");
    // Once everyone has had a gift, neither the common button nor the one in the rows is offered.
    EXPECT_FALSE(drawn("BTN_GIVE_ALL") || drawn("BTN_GIVE_MONEY"));

    const int gold = hero().getMoney();
    const int diamonds = hero().getDiamond();
    ScriptedServer server;
    server.answer("receiveAllMail", 500);
    press("BTN_GIVE_SYSTEM");
    press("BTN_RECEIVE");
    expectMessage("领取失败，请稍后再试");
    server.mend();
    press("BTN_GIVE_SYSTEM");
    // The failed collection must not have used up the gifts: all three are still there.
    EXPECT_EQ(rows("SV_MAIL").size(), 3u);
    press("BTN_RECEIVE");
    expectMessage("领取成功");
    // Each gift brings 500 gold and 5 diamonds, so three make 1500 and 15.
    EXPECT_EQ(hero().getMoney(), gold + 1500);
    EXPECT_EQ(hero().getDiamond(), diamonds + 15);
    EXPECT_TRUE(GameRecord::IsFileExist(record::kJournal));

    press("BTN_GIVE_SYSTEM");
    expectMessage("还没有好友赠送的礼物哟");
}

TEST_F(FriendsPlay, RepliesThatNoServerSendsAreToldAsFailuresAndPayNothing)
{
    openWithFriends(2);
    press("BTN_GIVE_ALL");
    expectMessage("所有好友");
    const int gold = hero().getMoney();
    const int diamonds = hero().getDiamond();
    // Reads the journal byte for byte, so that any write caused by a bad reply shows up in the
    // comparison. A file that cannot be opened reads as empty.
    const auto journal = [this] {
        std::ifstream file(std::filesystem::path(m_options.saveFolder) / record::kJournal, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    const std::string saved = journal();
    ScriptedServer server;

    // More gifts than a friend list holds.
    std::string gifts = R"({"UserID":"200010","NickName":"x","Icon":1})";
    // One gift before the loop and 999 in it make 1000. The JSON is valid, so it is the number
    // that has the whole list refused.
    for (int gift = 1; gift < 1000; ++gift)
        gifts += R"(,{"UserID":"200010","NickName":"x","Icon":1})";
    server.answer("getAllMail", 200, "[" + gifts + "]");
    press("BTN_GIVE_SYSTEM");
    expectMessage("暂时未查询到结果");
    EXPECT_FALSE(shownForm(FormId::MailMain));
    server.answer("getAllMail", 200, "<html><body>Bad Gateway</body></html>");
    press("BTN_GIVE_SYSTEM");
    expectMessage("暂时未查询到结果");
    EXPECT_FALSE(shownForm(FormId::MailMain));
    server.mend();

    // Collecting the two real gifts, answered by what is no answer.
    const std::string collected[] = {"",
                                     std::string("\0", 1),
                                     std::string(R"({"result":1000,"describe":"x"})", 28),
                                     "<html>500</html>",
                                     R"({"result":1000})",
                                     R"({"result":1000,"describe":""})",
                                     R"([{"result":1000,"describe":"领取成功"}])"};
    // The bodies range from nothing and a single zero byte, through JSON cut to 28 of its 30
    // characters, to JSON that parses but has no describe text or wraps the object in an array.
    // None of them may count as a success.
    for (const std::string& body : collected) {
        SCOPED_TRACE(body);
        server.answer("receiveAllMail", 200, body);
        press("BTN_GIVE_SYSTEM");
        // Both gifts must still be listed in every round, or an earlier bad reply has consumed
        // them.
        ASSERT_EQ(rows("SV_MAIL").size(), 2u);
        press("BTN_RECEIVE");
        expectMessage("领取失败，请稍后再试");
        // The text of a broken reply must not be shown to the player.
        EXPECT_FALSE(shows("html"));
    }
    EXPECT_EQ(std::tuple(hero().getMoney(), hero().getDiamond()), std::tuple(gold, diamonds));
    EXPECT_EQ(journal(), saved);

    // A row's action, and a search.
    server.answer("deleteAFriends", 200, std::string("{\0}", 3));
    pressInRow(kTabList, 0, "BTN_DEL_FRIEND");
    press("BTN_YES");
    expectMessage("删除好友失败，请稍后再试");
    // The row stays until the server has confirmed the deletion.
    EXPECT_EQ(rows(kTabList).size(), 2u);
    server.answer("searchUser", 200, "");
    search("200011");
    expectMessage("暂时未查询到结果");
    server.answer("getFriendInfo", 200, R"({"UserID":"200010"})");
    press("BTN_APPLY_FROM");
    expectMessage("暂时未查询到结果");
    // The button of the chosen tab is the one that is not bright. The failed switch therefore
    // leaves the player on the friends tab.
    EXPECT_FALSE(drawn("BTN_MYFRIEND")->isBright());

    server.mend();
    press("BTN_GIVE_SYSTEM");
    press("BTN_RECEIVE");
    expectMessage("领取成功");
    // Two gifts are paid once, 1000 gold and 10 diamonds, whatever the failed attempts before were
    // answered.
    EXPECT_EQ(std::tuple(hero().getMoney(), hero().getDiamond()), std::tuple(gold + 1000, diamonds + 10));
}

TEST_F(FriendsPlay, TheRankingListsThePlayerOnceAndListsShrinkAgain)
{
    openWithFriends(5);
    // Five friends and the player make six rows. The friends all rank higher, so the last row is
    // the player's own, and it offers no fight.
    ASSERT_EQ(rows(kRankList).size(), 6u);
    EXPECT_TRUE(rows(kRankList)[2]->find("IMG_3RD")->isVisible());
    EXPECT_EQ(rows(kRankList)[3]->find("ALT_MINGCI")->text(), "4");
    EXPECT_FALSE(rows(kRankList)[5]->find("BTN_PK")->isEnabled());
    {
        // The scripted server lives only in this block, so the same button gets a proper answer
        // after it.
        ScriptedServer server;
        server.answer("getFriendInfo", 200, "garbage");
        press("BTN_TURN_LEFT");
        expectMessage("暂时未查询到结果");
    }
    EXPECT_TRUE(drawn("IMG_CM_LIST") && !drawn("IMG_FT_LIST"));
    EXPECT_EQ(rows(kRankList).size(), 6u);
    press("BTN_TURN_LEFT");
    EXPECT_TRUE(drawn("IMG_FT_LIST") && !drawn("IMG_CM_LIST"));

    press("BTN_EXIT");
    openFriends();
    press("BTN_APPLY_TO");
    const auto* list = dynamic_cast<ui::ScrollView*>(drawn(kTabList));
    // The list has just held five friends and is now empty. Its inner height must fall back to the
    // visible height, or the player could scroll through blank space.
    EXPECT_EQ(list->innerSize().height, list->contentSize().height);
}

TEST_F(FriendsPlay, FailedRequestsAreToldAndChangeNothing)
{
    openWithFriends(1);
    ScriptedServer server;
    // The flag checksNetwork marks the actions that look for a network before they send anything.
    // Without a network they show kNoNetwork, while the others still fail with their own message.
    const struct {
        const char *button, *path, *message;
        bool checksNetwork;
    } cases[] = {
        {"BTN_APPLY_FROM", "getFriendInfo", "暂时未查询到结果", false},
        {"BTN_TURN_RIGHT", "getFriendInfo", "暂时未查询到结果", false},
        {"BTN_GIVE_SYSTEM", "getAllMail", "暂时未查询到结果", true},
        {"BTN_GIVE_MONEY", "sendMail2AFriend", "赠送失败，请稍后再试", true},
        {"BTN_GIVE_ALL", "sendMail2AllFriend", "赠送失败，请稍后再试", true},
        {"BTN_PK", "searchUser", "好友数据读取失败，稍后再试", true},
    };
    // One fight is left, so the fight button goes on to its request instead of offering to sell
    // one.
    world().setReceivePKCount(1);
    for (const bool network : {true, false}) {
        host().bridge().setNetworkAvailable(network);
        for (const auto& [button, path, message, checksNetwork] : cases) {
            server.answer(path, 0);
            press(button);
            expectMessage(checksNetwork && !network ? kNoNetwork : message);
        }
    }
    // Two presses but one request: in the round without a network the check stops the second
    // before it is sent.
    EXPECT_EQ(server.requestsTo("getAllMail"), 1);
    host().bridge().setNetworkAvailable(true);
    server.answer("deleteAFriends", 200, "garbage");
    press("BTN_DEL_FRIEND");
    press("BTN_YES");
    expectMessage("删除好友失败，请稍后再试");
    EXPECT_TRUE(drawn("BTN_GIVE_MONEY") && drawn("IMG_CM_LIST"));
    EXPECT_FALSE(drawn("BTN_MYFRIEND")->isBright());

    online().friends[0]->CMRank = 0;
    pressInRow(kTabList, 0, "BTN_BACKGROUND");
    expectMessage("好友竞技场暂无数据");
}

TEST_F(FriendsPlay, AFightIsBoughtAndCalledOff)
{
    openWithFriends(1);
    // Sets the diamonds to exactly 9, one short of the price of 10, and no purchase is offered.
    // One more makes the question appear, and paying leaves 0.
    hero().addDiamond(9 - hero().getDiamond(), false);
    press("BTN_PK");
    EXPECT_FALSE(shownForm(FormId::Question));
    hero().addDiamond(1, false);
    press("BTN_PK");
    EXPECT_TRUE(shows("是否花费10钻购买1次竞技次数"));
    press("BTN_YES");
    EXPECT_EQ(hero().getDiamond(), 0);
    EXPECT_EQ(world().getReceivePKCount(), 1);

    // Moves away from the first tab and the first ranking, so that the checks after the fight is
    // called off can tell a restored screen from a freshly opened one.
    press("BTN_APPLY_FROM");
    press("BTN_TURN_LEFT");
    press("BTN_PK");
    settle();
    EXPECT_FALSE(shownForm(FormId::FriendMain));
    EXPECT_EQ(online().opponent->UserID, "200010");
    press("BTN_PK_BACK");
    settle();
    ASSERT_TRUE(shownForm(FormId::FriendMain));
    EXPECT_FALSE(drawn("BTN_APPLY_FROM")->isBright());
    EXPECT_TRUE(drawn("IMG_FT_LIST"));
    search("200020");
    EXPECT_TRUE(shownForm(FormId::SearchedFriend));
}

TEST_F(FriendsPlay, TwoSavesOnOneServerBefriendGiveAndFight)
{
    const platform::TemporaryFolder shared;
    const platform::TemporaryFolder first;
    const platform::TemporaryFolder second;
    std::string error;
    const auto server = server::Server::start({.databaseFile = shared.path() + "/server.db",
                                               .playersFile = m_options.assetFolder + server::kPlayersAsset,
                                               .salt = "pepper",
                                               .clock = [now = m_options.startSeconds] { return now; }},
                                              error);
    ASSERT_TRUE(server) << error;
    m_settings = {.serverUrl = server->url(), .salt = "pepper"};
    // Plays on as the owner of the given save by restarting the game with that folder and a new
    // seed. A save that already has a player goes straight to the friends; a new one first picks a
    // random name and is registered.
    const auto visitAs = [&](const platform::TemporaryFolder& saves) {
        m_options.saveFolder = saves.path();
        ++m_options.seed;
        restart();
        reachTown();
        if (online().self->isAvailable())
            return openFriends();
        online().suggestionsShown = true;
        for (const char* button : {"BTN_FRIENDS_SYSTEM", "BTN_RANDOM_NAME", "BTN_CONFIRM"})
            press(button);
        tick(kTicksPerSecond);
        ASSERT_TRUE(shownForm(FormId::FriendMain)) << driver().state();
    };

    ASSERT_NO_FATAL_FAILURE(visitAs(first));
    const std::string firstId = online().self->UserID;
    // Only a visit to the arena uploads a hero whom friends can fight.
    world().setScriptVar(ScriptVar::ArenaOpen, 1);
    press("BTN_EXIT");
    press("BTN_PK");
    awaitReplies();
    ASSERT_NO_FATAL_FAILURE(visitAs(second));
    search(firstId);
    press("BTN_ADD_FRIEND");
    expectMessage("申请已发送");
    // Unlike after a failed application, the card closes by itself.
    EXPECT_FALSE(shownForm(FormId::SearchedFriend));

    ASSERT_NO_FATAL_FAILURE(visitAs(first));
    press("BTN_APPLY_FROM");
    press("BTN_APPLY_AGREE");
    expectMessage("成为好友");
    press("BTN_MYFRIEND");
    press("BTN_GIVE_MONEY");
    expectMessage("礼物已送出");

    ASSERT_NO_FATAL_FAILURE(visitAs(second));
    EXPECT_TRUE(drawn("BTN_GIVE_SYSTEM")->find("IMG_NEW_TIPS")->isVisible());
    const int gold = hero().getMoney();
    press("BTN_GIVE_SYSTEM");
    press("BTN_RECEIVE");
    expectMessage("领取成功");
    // A single gift has arrived, so 500 gold is added.
    EXPECT_EQ(hero().getMoney(), gold + 500);

    world().setReceivePKCount(1);
    // Leaves the friends tab before the fight. After a fight that was fought out the screen is
    // expected on the friends tab, whereas a cancelled fight returns to the tab it came from.
    press("BTN_APPLY_TO");
    press("BTN_PK");
    settle();
    EXPECT_EQ(online().opponent->UserID, firstId);
    click("BTN_PK_OK");
    // The hero only stands there, and falls.
    ASSERT_TRUE(tickUntil([] { return shownForm(FormId::FriendMain) != nullptr; }, 20000)) << driver().state();
    settle();
    EXPECT_FALSE(drawn("BTN_MYFRIEND")->isBright());
    EXPECT_EQ(world().getReceivePKCount(), 1);
    click("BTN_EXIT");
    arriveIn(kTownLevel);
    // The fight mode and the arena result have to be reset on the way back to town, or the next
    // level would start with them.
    EXPECT_EQ(world().fightMode, FightMode::Normal);
    EXPECT_EQ(online().arenaResult, ArenaResult::None);
    // Ends the game while the server and the save folders, which are locals of this test, still
    // exist.
    quit();
}

} // namespace
} // namespace game
