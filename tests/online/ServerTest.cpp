// The real client against the real server.

#include "tests/online/OnlineTest.h"
#include "tests/support/Process.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using namespace std::chrono_literals;

// Requests go out through net() and heard() keeps only the latest reply, so a test settles one
// request before it sends the next. member() and rowCount() settle by themselves; with nothing
// pending they read the same reply again.
class ServerTest : public OnlineTest {
protected:
    /// Registers, uploads, and goes on as that player.
    RefPtr<NetFriend> join(std::string_view name)
    {
        net().fastRegister(heard(), name);
        // Holds nothing but the UserID. Tests keep it to name this player after a later join() or
        // become() has changed who the client is.
        const auto player = makeRef<NetFriend>();
        player->UserID = settle().body;
        // The new identity must be in place before the upload below, which sends online().self.
        become(player->UserID);
        online().self->updateMYInfos();
        net().updateInfo(heard(), *online().self);
        EXPECT_EQ(settle().status, 200);
        return player;
    }
    // The fallback of -1 is none of the values that the tests expect, so a missing member shows up
    // in their equality checks.
    int member(std::string_view name) { return platform::JsonDocument(settle().body)[name].asInt(-1); }
    int rowCount()
    {
        EXPECT_EQ(settle().status, 200);
        // The temporary document lives until the end of the full expression, long enough for the
        // view that root() gives.
        return platform::JsonDocument(settle().body).root().size();
    }
};

// Only intoPK() is called here; each reply sends the next request, and settle() returns when the
// chain has run dry. The checks then read what the replies left in online().
TEST_F(ServerTest, TheArenaChainBringsRivalsAndRanks)
{
    join("小明");
    hero().intoPK();
    settle();
    EXPECT_FALSE(shownForm(FormId::MessageBox));
    EXPECT_TRUE(online().notice->needNotice);
    // Whole minutes are compared, so that seconds passing during the chain do not matter: 120 and
    // 179 both give 2.
    EXPECT_EQ(online().serverTime / 60, m_options.startSeconds / 60);
    EXPECT_GT(online().self->CMRank, 20);
    // Stops the test here, because the loop below would check nothing in an empty list.
    ASSERT_EQ(online().scoreList.size(), 20u);
    for (NetObject* rival : online().scoreList) {
        rival->parseData();
        EXPECT_EQ(rival->weapons.size(), 5u);
        // 莉娅's ten and her auxiliary moon veil.
        EXPECT_EQ(rival->activeSkills.size(), rival->heroID == 0 ? 12u : 11u);
    }
    net().getRandomPKObject(heard(), *online().self);
    EXPECT_EQ(rowCount(), 4);
    net().getNearByList(heard(), *online().self);
    EXPECT_GT(rowCount(), 5);
}

TEST_F(ServerTest, RewardsAreHandedOutOnce)
{
    join("小明");
    driver().host().clock().advance(7 * 24h);
    // The first pass finds both rewards due, the second finds neither, since asking has already
    // handed them out.
    for (const int due : {1, 0}) {
        net().checkReward(heard(), *online().self);
        EXPECT_EQ(member("NeedReward"), due);
        net().CheckPKWeekReward(heard(), *online().self);
        EXPECT_EQ(member("NeedReward"), due);
        // Nothing is pending after member(), so this parses the same weekly reply that was just
        // checked.
        online().weekReward->parseJSONData(settle().body);
    }
    // Read after both passes: parsing the second reply, whose NeedReward is 0, must leave the
    // amount from the first.
    EXPECT_EQ(online().weekReward->Money, 5000);
}

// The client is one player at a time, and become() switches sides. 乙 applies to 甲, 甲 confirms and
// sends a gift, and 乙 then collects it and ends the friendship.
TEST_F(ServerTest, TwoPlayersBecomeFriendsAndExchangeGifts)
{
    const auto first = join("甲");
    const auto second = join("乙");
    // The client is 乙 here, as the last to join, so 甲 receives the application.
    net().addAFriend(heard(), first->UserID, 0);
    EXPECT_EQ(member("result"), 1000);
    net().confirmAFriend(heard(), *first);
    EXPECT_NE(member("result"), 1000) << "nobody confirms their own application";

    become(first->UserID);
    net().searchMYFriendInfoBYUserID(heard(), *first);
    EXPECT_EQ(member("ApplyFromCount"), 1);
    net().confirmAFriend(heard(), *second);
    EXPECT_EQ(member("result"), 1000);
    // The same gift sent twice without moving the clock: the first is accepted with 1000, the
    // repeat is answered with 1001.
    for (const int result : {1000, 1001}) {
        net().sendAMail2AFriend(heard(), *second);
        EXPECT_EQ(member("result"), result);
    }

    become(second->UserID);
    net().addAFriend(heard(), "200001", 0);
    settle();
    net().sendAMail2AllFriend(heard());
    settle();
    net().checkAllMail(heard());
    // One row is the gift that 甲 sent above, the other comes from 200001.
    EXPECT_EQ(rowCount(), 2) << "the computer-made friend returns the gift";
    // The first collection takes both gifts, so the second finds none left and gets 1001.
    for (const int result : {1000, 1001}) {
        net().receiveAllMail(heard());
        EXPECT_EQ(member("result"), result);
    }
    net().deleteAFriend(heard(), *first);
    EXPECT_EQ(member("result"), 1000);
    hero().intoFriendSystem();
    settle();
    // With 甲 deleted, only 200001 remains.
    EXPECT_EQ(online().friends.size(), 1u);
    EXPECT_EQ(online().friendRanks.size(), 2u);
    EXPECT_EQ(online().suggestedFriends.size(), 6u);
}

// Thirty friends who each return a gift on two days make 60 gifts. One collection covers 30 of
// them, so the listings read 30, 30 and 0.
TEST_F(ServerTest, GiftsBeyondAFriendListWaitForTheNextCollection)
{
    join("丙");
    for (int computer = 200001; computer <= 200030; ++computer) {
        net().addAFriend(heard(), std::to_string(computer), 0);
        ASSERT_EQ(member("result"), 1000) << computer;
    }
    for (int day = 0; day < 2; ++day) {
        net().sendAMail2AllFriend(heard());
        settle();
        // A friend accepts one gift until time moves on, so without this step the second round of
        // sending would bring nothing new.
        driver().host().clock().advance(24h);
    }
    std::vector<int> listed;
    for (int round = 0; round < 3; ++round) {
        net().checkAllMail(heard());
        listed.push_back(rowCount());
        // Collecting must be answered before the next listing, or that listing would still count
        // the gifts being taken.
        net().receiveAllMail(heard());
        settle();
    }
    EXPECT_THAT(listed, testing::ElementsAre(30, 30, 0));
}

TEST_F(ServerTest, RepliesHaveTheTypesThatTheClientReads)
{
    using platform::JsonView;
    // Checks each named member with a JsonView predicate. The element comes from a plain function
    // pointer, which the two lambdas below can become only because they capture nothing.
    const auto expectTypes = [&](std::string_view reply, JsonView (*element)(const platform::JsonDocument&),
                                 std::initializer_list<std::pair<const char*, bool (JsonView::*)() const>> members) {
        // Named, so that it outlives the view taken from it.
        const platform::JsonDocument document(reply);
        const JsonView found = element(document);
        for (const auto& [name, isOfType] : members)
            EXPECT_TRUE((found[name].*isOfType)()) << name << " in " << reply;
    };
    const auto whole = [](const platform::JsonDocument& document) { return document.root(); };
    const auto first = [](const platform::JsonDocument& document) { return document.root().at(0); };

    // Who has uploaded nothing has the starting score, and the server knows him by his UserID alone.
    net().fastRegister(heard(), "新人");
    become(settle().body);
    net().checkUserValid(heard(), *online().self);
    // This and the next two checks read one reply, since no request is sent between them.
    EXPECT_EQ(member("CMScore"), 100);
    EXPECT_EQ(member("returnValue"), 1000);
    EXPECT_GT(member("id"), 0);

    join("小明");
    net().addAFriend(heard(), "200001", 0);
    settle();
    net().searchNetObjectBYUserID(heard(), "200001");
    expectTypes(settle().body, whole,
                {{"searchResult", &JsonView::isBool},
                 {"Available", &JsonView::isInt},
                 {"Info", &JsonView::isText},
                 {"ID", &JsonView::isInt},
                 {"CMRank", &JsonView::isInt}});
    net().searchNetObjectBYUserID(heard(), "1");
    // The fallback is true, so a reply without the member fails the check and does not pass as
    // false.
    EXPECT_FALSE(platform::JsonDocument(settle().body)["searchResult"].asBool(true));
    // The reply is a list. 200001 was added above, so there is a first row to look at.
    net().getFriendInfos(heard(), *online().ownFriendEntry, FriendType::Friends);
    expectTypes(settle().body, first,
                {{"sendMailstate", &JsonView::isBool}, {"HeroID", &JsonView::isInt}, {"Available", &JsonView::isInt}});
    net().searchMYFriendInfoBYUserID(heard(), *online().ownFriendEntry);
    expectTypes(settle().body, whole, {{"HasNewMail", &JsonView::isBool}, {"Available", &JsonView::isInt}});
    net().checkPKNoticeFromServer(heard());
    expectTypes(settle().body, whole, {{"needNotice", &JsonView::isInt}, {"content", &JsonView::isText}});
    driver().host().clock().advance(24h);
    net().checkReward(heard(), *online().self);
    expectTypes(settle().body, whole,
                {{"NeedReward", &JsonView::isInt}, {"weekRank", &JsonView::isInt}, {"RewardGoods", &JsonView::isText}});
}

// Runs the server as a separate process, first with settings it must refuse and then properly, and
// points the client at the address it prints.
TEST_F(ServerTest, TheProgramNeedsTheSaltThatThePlayersUse)
{
    const platform::TemporaryFolder folder;
    const auto run = [&](std::string_view salt, std::string_view listen) {
        return std::make_unique<support::Process>(fmt::format("env ZORAD_SALT={} {} --db {}/zorad.db --listen {}", salt,
                                                              ZORAD_SERVER, folder.path(), listen));
    };
    // Each case spoils one setting, and the message on the error output must name it. The second
    // gives a port without a host.
    for (const auto& [salt, listen, reason] :
         {std::tuple{"", "127.0.0.1:0", "ZORAD_SALT"}, {"pepper", "8470", "--listen"}}) {
        const auto refused = run(salt, listen);
        EXPECT_EQ(refused->wait(), EXIT_FAILURE) << reason;
        EXPECT_THAT(refused->errors(), testing::HasSubstr(reason));
    }

    // Port 0 lets the system pick a free one, so the real port is known only from the printed
    // address.
    const auto server = run("pepper", "127.0.0.1:0");
    // The newline shows that the whole address has arrived; reading earlier could cut the port
    // short.
    ASSERT_TRUE(support::eventually([&] { return server->output().ends_with('\n'); })) << server->errors();
    std::string url = server->output();
    // Drops the newline, which would break both the match of the entire string and the address
    // used below.
    url.pop_back();
    EXPECT_THAT(url, testing::MatchesRegex("http://127\\.0\\.0\\.1:[0-9]+/zorad"));
    net().configure({.serverUrl = url, .salt = "pepper"});
    join("小明");
    net().searchNetObjectBYUserID(heard(), "200001");
    EXPECT_TRUE(platform::JsonDocument(settle().body)["searchResult"].asBool());
    // Only the client's salt changes. The upload is then refused with 403, although the server and
    // the player are the same.
    net().configure({.serverUrl = url, .salt = "salt"});
    net().updateInfo(heard(), *online().self);
    EXPECT_EQ(settle().status, 403);
    EXPECT_EQ(server->stop(), EXIT_SUCCESS);
}

TEST_F(ServerTest, HostileRequestsAreRefused)
{
    using enum platform::HttpMethod;
    // Sent past NetManager, which would not build such requests. They cover an unknown path, a
    // wrong method, missing or malformed fields, an oversized body and refused credentials.
    const std::tuple<platform::HttpMethod, std::string, std::string, int> cases[] = {
        {Get, "nothing.jsp", "", 404},
        {Get, "searchUser.jsp", "", 405},
        {Post, "searchUser.jsp", "x=1", 400},
        {Post, "searchUser.jsp", "UserID=%z", 400},
        {Post, "searchUser.jsp", "UserID=" + std::string(200'000, '1'), 413},
        {Post, "friendSystems/getFriendInfo.jsp", "UserID=200001&friendType=3", 400},
        {Post, "mailSystem/getAllMail.jsp", "UserID='+OR+1%3D1+--", 403},
        {Post, "updateInfoEncoderEX.jsp", "EncoderData=6&Token=00", 400},
        {Post, "updateInfoEncoderEX.jsp", "EncoderData=6533303d&Token=" + std::string(32, '0'), 403},
    };
    for (const auto& [method, path, data, status] : cases) {
        platform::HttpClient::shared().send({method, net().getServerIP() + "/" + path, data}, heard().handler);
        // The data is cut to 50 characters to keep the body of over 200,000 out of the failure
        // message.
        EXPECT_EQ(settle().status, status) << path << " " << data.substr(0, 50);
    }
    // A refused name is answered with 10000 where the UserID would otherwise stand, so join()
    // would take it for an id. The byte \xff can never occur in UTF-8.
    for (const char* name : {"", " ", "一二三四五", "\xff", "a\nb"}) {
        net().fastRegister(heard(), name);
        EXPECT_EQ(settle().body, "10000");
    }
}

} // namespace
} // namespace game
