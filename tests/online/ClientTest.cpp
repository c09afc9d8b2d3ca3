// The client against a scripted server.

#include "core/io/Base64.h"
#include "core/items/Skill.h"
#include "core/save/GameRecord.h"
#include "forms/overlay/frmPromptTips.h"
#include "platform/base/Digest.h"
#include "tests/online/OnlineTest.h"
#include "tests/support/ScriptedServer.h"

#include <httplib.h>

namespace game {
namespace {

// A fixture with a real HTTP server on a free local port. It gives every GET and POST the one
// scripted body and remembers the last request as text. Tests that need an answer for each path
// add a ScriptedServer; a request for which that has no answer still arrives here.
class ClientTest : public OnlineTest {
protected:
    ClientTest()
    {
        const auto answer = [this](const httplib::Request& request, httplib::Response& response,
                                   const std::string& body) {
            // Handlers run on the server's threads while the test reads and scripts from its own,
            // so the three strings are touched only under this lock.
            const std::lock_guard lock(m_mutex);
            // Gives "GET /z/checkNotice.jsp", or "POST /z/checkAllMail.jsp uid=7&UserID=42" with a
            // body. The target keeps the query as it was sent, still escaped.
            m_seen = request.method + " " + request.target + (body.empty() ? "" : " " + body);
            // The path has no query, so a failing name matches whatever the parameters are. The
            // failing answer still carries the scripted body.
            response.status = request.path == "/z/" + m_failing ? 500 : 200;
            response.body = m_body;
        };
        // Captures by value: "answer" is a local of the constructor and would dangle in a handler
        // that held a reference. Its copy holds only the fixture's address.
        m_http.Get(".*", [=](const httplib::Request& in, httplib::Response& out) { answer(in, out, ""); });
        m_http.Post(".*", [=](const httplib::Request& in, httplib::Response& out, const httplib::ContentReader& read) {
            std::string body;
            // The body may come in several pieces. Returning true asks the server for the next
            // one; false would break off the request.
            read([&](const char* bytes, std::size_t count) { return !body.append(bytes, count).empty(); });
            answer(in, out, body);
        });
        // Binding comes before listening because it yields the port, which the address needs.
        m_settings = {.serverUrl = fmt::format("http://127.0.0.1:{}/z", m_http.bind_to_any_port("127.0.0.1")),
                      .salt = "pepper"};
        m_listener = std::jthread([this] { m_http.listen_after_bind(); });
        // Neither a first request nor the stop() of a very short test may come before the server
        // listens.
        while (!m_http.is_running())
            std::this_thread::yield();
    }
    // Ends listen_after_bind(); without it the join of the listener thread would wait forever.
    ~ClientTest() override { m_http.stop(); }

    std::string seen()
    {
        // Must come before the lock: the handler needs the mutex to answer, so waiting for the
        // request while holding it would block both.
        settle();
        const std::lock_guard lock(m_mutex);
        return m_seen;
    }
    // Sets the answer for all requests from now on. The failing path is given without "/z/", as in
    // "updateInfoEncoderEX.jsp", and gets status 500; the default "-" matches no request of these
    // tests.
    void script(std::string body, std::string failingPath = "-")
    {
        const std::lock_guard lock(m_mutex);
        m_body = std::move(body);
        m_failing = std::move(failingPath);
    }

private:
    std::mutex m_mutex;
    std::string m_seen, m_body, m_failing;
    httplib::Server m_http;
    // The last member, so it is destroyed and joined first, while the server, the strings and the
    // mutex it uses still exist.
    std::jthread m_listener;
};

TEST_F(ClientTest, EveryOperationSendsItsBytes)
{
    become("42");
    NetObject& self = *online().self;
    self.uid = online().ownFriendEntry->uid = 7;
    self.setFightingValue(900);
    online().PKTotalCount = 3;
    // Chosen for its escapes: "&" becomes %26, "=" becomes %3D, the character its three UTF-8
    // bytes, and the space in "1 2" a plus sign.
    online().complaints->addNewComplain("a&b=好", "1 2");
    online().playerInfo->data = "{}";
    const NetFriend& own = *online().ownFriendEntry;
    const auto other = makeRef<NetFriend>();
    other->uid = 8;
    other->UserID = "43";
    const std::string me = "uid=7&UserID=42";
    const std::string both = "uid=7&fid=8&UserID=42&FriendID=43";
    // The version is read from the record and not written out, so that a new version does not
    // break the test.
    const std::string versions = fmt::format("version={}&gv=278854", GameRecord::sharedGameRecord().ZoradVersion);
    NetManager& n = net();
    // Given no answers, it lets the requests through to the HTTP server and only keeps them, with
    // the timeout that seen() cannot show.
    ScriptedServer recorder;

    // clang-format off
    const struct {
        // Stored as a function, so that each request goes out in its own turn of the loop and the
        // last one seen is its own.
        std::function<void()> send;
        std::string expected;
        int connectSeconds;
    } cases[] = {
        {[&] { n.getRecommandFriends(heard()); }, "POST /z/friendSystems/recommandFriends.jsp " + me, 30},
        {[&] { n.getFriendInfos(heard(), own, FriendType::Friends); }, "POST /z/friendSystems/getFriendInfo.jsp " + me + "&friendType=2", 30},
        {[&] { n.searchMYFriendInfoBYUserID(heard(), own); }, "POST /z/friendSystems/searchMYFriendInfo.jsp " + me, 30},
        {[&] { n.addAFriend(heard(), "43", 8); }, "POST /z/friendSystems/addFriends.jsp " + both, 30},
        {[&] { n.deleteAFriend(heard(), *other); }, "POST /z/friendSystems/deleteAFriends.jsp " + both, 30},
        {[&] { n.refuseAFriend(heard(), *other); }, "POST /z/friendSystems/refuseAddFriends.jsp " + both, 30},
        {[&] { n.cancelAFriend(heard(), *other); }, "POST /z/friendSystems/cancelAddFriends.jsp " + both, 30},
        {[&] { n.confirmAFriend(heard(), *other); }, "POST /z/friendSystems/confirmAddFriends.jsp " + both, 30},
        {[&] { n.receiveAllMail(heard()); }, "POST /z/mailSystem/receiveAllMail.jsp " + me, 30},
        {[&] { n.checkAllMail(heard()); }, "POST /z/mailSystem/getAllMail.jsp " + me, 30},
        {[&] { n.sendAMail2AllFriend(heard()); }, "POST /z/mailSystem/sendMail2AllFriend.jsp " + me, 30},
        {[&] { n.sendAMail2AFriend(heard(), *other); }, "POST /z/mailSystem/sendMail2AFriend.jsp " + both, 30},
        {[&] { n.searchNetObjectBYUserID(heard(), "1&x=2"); }, "POST /z/searchUser.jsp UserID=1%26x%3D2", 30},
        {[&] { n.updateComplain(heard(), *online().complaints); }, "POST /z/updateComplain.jsp UserID=00000000000000000000000000000001&Complain=PS%3Aa%26b%3D%E5%A5%BD&QQ=PS%3A1+2", 30},
        {[&] { n.updatePlayerInfo(heard(), *online().playerInfo); }, "POST /z/updatePlayerInfo.jsp UserID=42&tele=&data=%7B%7D", 30},
        {[&] { n.getRandomPKObject(heard(), self); }, "POST /z/randomPKEX.jsp? uid=7&userID=42&FightingValue=900&Level=1&PKCount=3", 15},
        {[&] { n.checkUserValid(heard(), self); }, "GET /z/checkUserIDEX.jsp?" + me + "&" + versions, 15},
        {[&] { n.checkPKNoticeFromServer(heard()); }, "GET /z/checkNotice.jsp", 15},
        {[&] { n.checkReward(heard(), self); }, "GET /z/checkReward.jsp?UserID=42&uid=7", 15},
        {[&] { n.CheckPKWeekReward(heard(), self); }, "GET /z/checkPKWeekReward.jsp?" + me, 15},
        {[&] { n.getServerTime(heard()); }, "GET /z/serverTime.jsp", 15},
        {[&] { n.getServerTimeWithForbid(heard(), TimedFeature::Welfare); }, "GET /z/serverTimeWithForbid.jsp?gv=278854&type=5", 15},
        {[&] { n.getDailyReward(heard()); }, "GET /z/serverTime.jsp", 15},
        {[&] { n.getTopList(heard(), self); }, "GET /z/TopList.jsp?uid=7&UserName=42&Index=0", 15},
        {[&] { n.getTopList(heard(), self, ArenaList::Fighting); }, "GET /z/FTTopList.jsp?uid=7&UserName=42&Index=0", 15},
        {[&] { n.getNearByList(heard(), self); }, "GET /z/nearByPlayer.jsp?" + me + "&type=0", 15},
        {[&] { n.fastRegister(heard(), "好&"); }, "GET /z/fastregist.jsp?userName=%E5%A5%BD%26&" + versions, 30},
        {[&] { n.checkVersion(heard(), 9); }, "GET /z/version.jsp?channel=9", 15},
    };
    // clang-format on
    for (const auto& [send, expected, connectSeconds] : cases) {
        send();
        // seen() waits for the request to arrive, so it has to come before the recorder is asked
        // for the last one.
        EXPECT_EQ(seen(), expected);
        // A GET carries "1" for data, which the wire does not show.
        const platform::HttpRequest& sent = recorder.lastRequest();
        EXPECT_EQ(sent.connectTimeoutSeconds, connectSeconds) << expected;
        if (sent.method == platform::HttpMethod::Get) {
            EXPECT_EQ(sent.data, "1") << expected;
        }
    }

    self.nickname = "好";
    self.Info = R"({"a":1})";
    // Must match byte for byte, in the order of its keys too, since both the encoded data and the
    // token are made from it. The player's Info is a text within the JSON, so its quotes are
    // escaped once more.
    const std::string json = R"({"DataObject":{"BASEValue":{"uid":7,"userID":"42","nickName":"好","score":100,)"
                             R"("heroID":0,"level":0,"fightingValue":900,"icon":0,"available":1,"dataInf":"{\"a\":1}",)"
                             R"("deviceID":"00000000000000000000000000000001"}}})";
    std::string hex;
    // Two lowercase digits for each byte, so that a 10 gives "0a".
    for (const char c : EnCodingData(json))
        hex += fmt::format("{:02x}", static_cast<int>(c));
    n.updateInfo(heard(), self);
    // The token is the MD5 of the plain JSON followed by the fixture's salt, not of the encoded
    // data.
    EXPECT_EQ(seen(),
              "POST /z/updateInfoEncoderEX.jsp EncoderData=" + hex + "&Token=" + platform::md5Hex(json + "pepper"));
    EXPECT_EQ(recorder.lastRequest().connectTimeoutSeconds, 15);
}

TEST_F(ClientTest, ABrokenChainSaysWhyAndReturnsToPlay)
{
    become("42");
    // Enters, and gives the box in which the chain has ended, or none when it reached its screen.
    const auto enter = [&](bool arena) -> frmBase* {
        // Starts from Pause, so that a later Run proves that the chain itself let the play go on.
        world().switchToState(GameState::Pause);
        online().suggestionsShown = true;
        // The online state outlives each entry, so what an earlier chain left is put back first.
        online().suggestedFriends.clear();
        arena ? hero().intoPK() : hero().intoFriendSystem();
        settle();
        tick(20);
        EXPECT_FALSE(shownForm(FormId::Waiting));
        // No reply, however broken, may change who the player is.
        EXPECT_EQ(online().self->UserID, "42");
        return shownForm(FormId::MessageBox);
    };
    const auto leaves = [&](bool arena, std::string_view message) {
        const ScriptVar left = arena ? ScriptVar::ArenaLeft : ScriptVar::FriendsLeft;
        // Cleared first, so that the 1000 below must come from this chain and not from the one
        // before.
        world().setScriptVar(left, 0);
        frmBase* box = enter(arena);
        // An ASSERT returns from this lambda only: the remaining cases still run.
        ASSERT_TRUE(box);
        EXPECT_TRUE(shows(message));
        box->onCallBack(FormResult::Yes);
        closeForm(FormId::MessageBox);
        EXPECT_EQ(world().scriptVar(left), 1000);
        EXPECT_EQ(world().curState, GameState::Run);
    };
    const auto goesOn = [&](bool arena) {
        EXPECT_FALSE(enter(arena));
        EXPECT_TRUE(shownForm(arena ? FormId::PKMain : FormId::FriendMain));
        // Whatever opened is closed, or the next entry would find a form of this one and pass by
        // it.
        for (const FormId form : {FormId::PKMain, FormId::PKBackground, FormId::FriendMain})
            closeForm(form);
    };

    // Codes that end a chain. What is not an answer of the user check is told as its failure, never shown.
    const struct {
        bool arena;
        // The body answers every request of the chain. A 1000 alone does not pass: CMScore and id
        // must be there and not negative, and the code must be a number, so "1000" in quotes is
        // refused. Tips replace the usual message with 1005, if they can be read.
        const char *body, *message;
    } codes[] = {
        {true, R"({"returnValue":1002})", "排行榜结果"},
        {true, R"({"returnValue":1003})", "有新版本"},
        {true, R"({"returnValue":1005,"Tips":"维护中"})", "维护中"},
        {true, R"({"returnValue":1005})", "服务器好挤呀"},
        // Tips in GBK, which a box would show empty.
        {true, "{\"returnValue\":1005,\"Tips\":\"\xce\xac\xbb\xa4\"}", "服务器好挤呀"},
        {true, R"({"returnValue":1000,"id":7})", "服务器好挤呀"},
        {true, R"({"returnValue":1000,"CMScore":-5,"id":7})", "服务器好挤呀"},
        {true, R"({"returnValue":1000,"CMScore":100,"id":-7})", "服务器好挤呀"},
        {true, "%s {}\r\n", "服务器好挤呀"},
        {true, "<html><body>502 Bad Gateway</body></html>", "服务器好挤呀"},
        {false, R"({"returnValue":1002})", "服务器好挤呀"},
        {false, R"({"returnValue":"1000","id":7})", "服务器好挤呀"},
    };
    for (const auto& [arena, body, message] : codes) {
        SCOPED_TRACE(body);
        script(body);
        leaves(arena, message);
        // The raw reply must not reach the player, neither as JSON nor as a page of HTML.
        EXPECT_FALSE(shows("returnValue") || shows("html"));
    }

    // Every other request of both chains, with what its failure tells; none where the chain does without it.
    const struct {
        bool arena;
        // A null "failed" marks a request whose failure the chain survives, so that its main form
        // still opens.
        const char *path, *failed;
    } steps[] = {
        {true, "checkUserIDEX", "服务器好挤呀"},
        {true, "checkNotice", nullptr},
        {true, "serverTime", "排行榜结果"},
        {true, "updateInfoEncoderEX", "排行榜结果"},
        {true, "TopList", "排行榜结果"},
        {true, "checkReward", nullptr},
        {true, "checkPKWeekReward", nullptr},
        {false, "checkUserIDEX", "服务器好挤呀"},
        {false, "getFriendInfo", "暂时未查询到结果"},
        {false, "serverTime", "服务器暂未连接成功"},
        {false, "recommandFriends", "服务器暂未连接成功"},
        {false, "searchMYFriendInfo", "暂时未查询到结果"},
    };
    // What each request is answered when it goes well.
    const std::pair<const char*, const char*> answers[] = {
        {"checkUserIDEX", R"({"returnValue":1000,"CMScore":100,"id":7})"},
        {"checkNotice", R"({"needNotice":0})"},
        {"serverTime", "1700000000"},
        {"TopList", "[]"},
        {"checkReward", R"({"NeedReward":0})"},
        {"checkPKWeekReward", R"({"NeedReward":0})"},
        {"getFriendInfo", "[]"},
        {"recommandFriends", "[]"},
        {"searchMYFriendInfo", "{}"},
    };
    // A lost connection, an error, and replies that say nothing: empty, cut by a NUL, or of another shape.
    const std::pair<int, std::string> faults[] = {
        {0, ""}, {500, ""}, {200, ""}, {200, "garbage"}, {200, std::string("[]\0[{}]", 6)}, {200, "<html>"}};
    // Drops the last body of the table above. The upload is missing from the good answers, so in
    // the other steps it comes to the fixture's server and succeeds with status 200 and an empty
    // body.
    script("");
    for (const auto& [arena, path, failed] : steps) {
        for (const auto& [status, body] : faults) {
            SCOPED_TRACE(fmt::format("{} {} {} {}", arena, path, status, body));
            // New for each run, so that the fault of one run does not reach the next: 12 steps
            // with 6 faults give 72 runs.
            ScriptedServer server;
            for (const auto& [answered, answer] : answers)
                server.answer(answered, 200, answer);
            // Comes after the good answers, because it has to replace the one for the same path.
            server.answer(path, status, body);
            // Only the success of the upload counts.
            const bool unread = status == 200 && std::string_view(path) == "updateInfoEncoderEX";
            // Examples: TopList answered with "garbage" ends in its message, and so does an upload
            // with status 500; an upload answered "garbage" with 200 goes on, as does checkNotice
            // with any fault.
            failed && !unread ? leaves(arena, failed) : goesOn(arena);
        }
    }

    // And where nobody listens at all.
    net().configure({.serverUrl = "http://127.0.0.1:1/z", .salt = "pepper"});
    // No ScriptedServer is alive here, so these requests really try to connect and are refused.
    leaves(true, "服务器好挤呀");
    leaves(false, "服务器好挤呀");
}

TEST_F(ClientTest, TheFirstFallIsRatedAndARefusedRetryKeepsIt)
{
    // Every upload fails, the retry too, until the player gives up.
    script("", "updateInfoEncoderEX.jsp");
    world().fightMode = FightMode::Arena;
    hero().intoPKResult(ArenaResult::Lost);
    // Comes too late to count. Had it been rated, the score below would not be 76.
    hero().intoPKResult(ArenaResult::Won);
    settle();
    // A retry sends the upload again, and its failure asks again.
    ASSERT_TRUE(shownForm(FormId::Question));
    // The answer is given to the form before the form is closed, as everywhere in these tests. Yes
    // puts the waiting form back until the second failure arrives.
    shownForm(FormId::Question)->onCallBack(FormResult::Yes);
    closeForm(FormId::Question);
    EXPECT_TRUE(shownForm(FormId::Waiting));
    settle();
    EXPECT_FALSE(shownForm(FormId::Waiting));
    ASSERT_TRUE(shownForm(FormId::Question));
    shownForm(FormId::Question)->onCallBack(FormResult::No);
    closeForm(FormId::Question);
    awaitLevel(kTownLevel);
    // Between equal scores the change is 48 / 2 = 24, so 100 falls to 76, and the exploit is 24 /
    // 48 x 200 = 100. A retry that rated the fight again would give 52.
    EXPECT_EQ(online().self->getScore(), 76);
    EXPECT_EQ(hero().getExploit(), 100);
    EXPECT_EQ(world().fightMode, FightMode::Normal);
    EXPECT_EQ(online().arenaResult, ArenaResult::None);
}

TEST_F(ClientTest, AFightMovesScoreAndExploitByWhatAWinWasWorth)
{
    // Scores up to 1199 have a K of 48; 30000000 lies outside every row.
    const struct {
        int own, other;
        ArenaResult result;
        // The score after the fight, the points it moved and the exploit it earned. The change has
        // no sign, so it is 43 for the win and for the loss of the first two rows. Fractions are
        // cut off: 43.6 gives 43.
        int score, change, gain;
    } fights[] = {
        {100, 500, ArenaResult::Won, 143, 43, 179}, // 48 (1 - 1/11) = 43.6; 43/48 x 200 = 179.2
        {500, 100, ArenaResult::Lost, 457, 43, 16}, // a loss still pays what a win was worth: 4/48 x 200
        {10, 10, ArenaResult::Lost, 0, 24, 100},    // the score stops at 0 and keeps the whole change
        {30000000, 0, ArenaResult::Won, 30000000, 0, 0},
    };
    script("");
    world().fightMode = FightMode::Arena;
    for (const auto& [own, other, result, score, change, gain] : fights) {
        SCOPED_TRACE(own);
        // A result that is already set would make the hero ignore the next one, so each row has to
        // clear it.
        online().arenaResult = ArenaResult::None;
        online().self->setScore(own);
        online().opponent->setScore(other);
        // The exploit grows from row to row, so the check is relative to what he had before this
        // one.
        const int exploit = hero().getExploit();
        hero().intoPKResult(result);
        settle();
        // The form depends on the result, and it must be gone before the next fight ends.
        closeForm(result == ArenaResult::Won ? FormId::PKWin : FormId::PKLose);
        const NetObject& self = *online().self;
        EXPECT_EQ(std::tuple(self.getPreScore(), self.getScore(), self.getChangeScore()),
                  std::tuple(own, score, change));
        EXPECT_EQ(std::tuple(self.getPreExploit(), self.getChangeExploit(), hero().getExploit()),
                  std::tuple(exploit, gain, exploit + gain));
    }
}

TEST_F(ClientTest, AFriendFightEndsOnceAndAFailedWayBackGoesHome)
{
    become("42");
    // Answers the requests without an answer of their own, such as the first getFriendInfo, with
    // an empty list.
    script("[]");
    ScriptedServer server;
    server.answer("serverTime", 200, "1700000000");
    server.answer("searchMYFriendInfo", 200, "{}");
    online().suggestionsShown = true;
    world().fightMode = FightMode::Arena;
    online().friendFight = true;
    // Both fall; the first fall decides.
    hero().endArenaFight(ArenaResult::Won);
    hero().endArenaFight(ArenaResult::Lost);
    settle();
    tick(20);
    // Two results were reported, but only one way back was started.
    EXPECT_EQ(server.requestsTo("getFriendInfo"), 1);
    EXPECT_TRUE(shownForm(FormId::FriendMain));
    closeForm(FormId::FriendMain);

    // Needed to end a second fight, since the first result is otherwise kept.
    online().arenaResult = ArenaResult::None;
    // Now the friend list fails, so the hero is told so and goes to town instead.
    server.answer("getFriendInfo", 500);
    hero().intoFriendPKResult(ArenaResult::Lost);
    settle();
    ASSERT_TRUE(shownForm(FormId::MessageBox));
    shownForm(FormId::MessageBox)->onCallBack(FormResult::Yes);
    closeForm(FormId::MessageBox);
    awaitLevel(kTownLevel);
    EXPECT_EQ(world().scriptVar(ScriptVar::FriendsLeft), 1000);
    EXPECT_EQ(world().fightMode, FightMode::Normal);
    EXPECT_EQ(online().arenaResult, ArenaResult::None);

    // The next arena fight is no friend fight.
    server.answer("checkUserIDEX", 500);
    // The flag is cleared on entering, so it is gone even though the user check fails here.
    hero().intoPK();
    settle();
    EXPECT_FALSE(online().friendFight);
    closeForm(FormId::MessageBox);

    // A fallen hero stands up whole for the next fight, his skills cooling and without fury.
    hero().addfullSP();
    // He first gets full points and ready skills, so that the zero fury and the cooling below must
    // come from the recovery.
    hero().resetSkillCoolDown();
    hero().setDead();
    hero().setFlag(ActorFlag::Removed);
    hero().RecoveryFromPK();
    EXPECT_FALSE(hero().hasFlag(ActorFlag::Finished) || hero().hasFlag(ActorFlag::Removed));
    EXPECT_EQ(hero().getHP(), hero().getMAXHP());
    EXPECT_EQ(hero().state(), ActorState::Stand);
    EXPECT_EQ(hero().fury.value, 0);
    for (const Skill* skill : hero().activeSkills)
        EXPECT_EQ(skill->cooling, skill->coolDownTicks > 0);
}

TEST_F(ClientTest, TheCompeteModeStartsOnlineAtTheServersTime)
{
    // The line end after the number must not spoil the time.
    script("1700000000\r\n");
    frmPromptTips& overlay = *frmPromptTips::mInstance;
    // Stays empty until the overlay calls back, so the comparison with Yes also fails if it never
    // does.
    std::optional<FormResult> heard;
    overlay.addListenerCallBack([&](FormResult result) { heard = result; });
    overlay.prepareCompete();
    EXPECT_TRUE(shownForm(FormId::Waiting));
    EXPECT_EQ(seen(), "GET /z/serverTimeWithForbid.jsp?gv=278854&type=1");
    tick(2);
    EXPECT_FALSE(shownForm(FormId::Waiting));
    EXPECT_EQ(heard, FormResult::Yes);
    EXPECT_TRUE(world().onlineRun);
    EXPECT_EQ(hero().competeEntryTime, std::int64_t{1'700'000'000});
}

TEST_F(ClientTest, FeedbackIsForgottenOnlyWhenTheServerStoredIt)
{
    const struct {
        // Only the code 1000, with white space at most, means stored. A page that begins with it
        // or a longer number does not.
        const char* body;
        bool stored;
    } replies[] = {{"1000\r\n", true},
                   {"1000<html><body>error</body></html>", false},
                   {"1001", false},
                   {"", false},
                   {"10000", false}};
    for (const auto& [body, stored] : replies) {
        SCOPED_TRACE(body);
        online().complaints->addNewComplain("慢", "1");
        script(body);
        frmPromptTips::mInstance->updateNetComplain();
        // These 25 characters end within the path; the body is the matter of another test.
        EXPECT_EQ(seen().substr(0, 25), "POST /z/updateComplain.js");
        tick(2);
        EXPECT_EQ(online().complaints->entries.empty(), stored);
        // Feedback that was not stored stays marked, to be sent again.
        EXPECT_EQ(online().complaints->bNeedUpdate, !stored);
        // A refused reply leaves its entry behind, which would be counted in the next case.
        online().complaints->cleanComplain();
    }
}

TEST_F(ClientTest, ListsAreReadAndSorted)
{
    // Gives the old rank a value that can be told apart, as it must move to previousCMRank when 4
    // arrives.
    online().self->CMRank = 9;
    world().parsePKList(R"([{"ID":1,"Info":"x"},{"CMRank":4},{"FTRank":6}])", true);
    ASSERT_EQ(online().scoreList.size(), 1u);
    // The last two entries hold the player's own ranks, so only the first becomes a row of the
    // list.
    EXPECT_EQ(online().scoreList[0]->heroID, 1);
    EXPECT_EQ(std::tuple(online().self->previousCMRank, online().self->CMRank, online().self->FTRank),
              std::tuple(9, 4, 6));
    // A list holds 20 players; the own ranks follow them in a top list only.
    std::string players;
    for (int index = 0; index < 23; ++index)
        players += fmt::format(R"({{"UserID":"{}","CMRank":{},"FTRank":{}}},)", index, index + 30, index + 40);
    // Cuts the trailing comma, which JSON does not allow.
    world().parsePKList("[" + players.substr(0, players.size() - 1) + "]", true);
    ASSERT_EQ(online().scoreList.size(), 20u);
    EXPECT_EQ(online().scoreList.back()->UserID, "19");
    // The entries after the 20 players count as own ranks: entry 20 gives 20 + 30 = 50 and entry
    // 21 gives 21 + 40 = 61. Entry 22 is not read.
    EXPECT_EQ(std::tuple(online().self->CMRank, online().self->FTRank), std::tuple(50, 61));
    // 46 entries in a list that is no top list: it is cut at 20 as well, but the own ranks stay as
    // they were.
    world().parsePKList("[" + players + players.substr(0, players.size() - 1) + "]", false);
    EXPECT_EQ(online().scoreList.size(), 20u);
    EXPECT_EQ(std::tuple(online().self->CMRank, online().self->FTRank), std::tuple(50, 61));

    ZGame::Friends list;
    // The two ranks give opposite orders, so a sort by the wrong one would show. A and B lack
    // "Available".
    ZGame::parseFriendList(R"([{"UserID":"5","Available":1,"CMRank":5,"FTRank":1},{"UserID":"A"},)"
                           R"({"UserID":"2","Available":1,"CMRank":2,"FTRank":2},{"UserID":"B"}])",
                           list);
    // An object is no list, and the entries read before must survive it.
    ZGame::parseFriendList("{}", list);
    ZGame::sortFriendListBYRank(list, ArenaList::Score);
    std::string order;
    for (const NetFriend* entry : list)
        order += entry->UserID;
    // The available ones come first, by rising CMRank; the other two follow, the later one first.
    EXPECT_EQ(order, "25BA");
}

TEST_F(ClientTest, OnlyRewardsThatAHeroCanHoldAreBelieved)
{
    // RewardGoods is a text that itself holds JSON, hence the escaped quotes. Doubled braces are
    // how fmt writes a single one.
    const auto reward = [](std::string_view amounts, std::string_view lists = R"(\"WPArray\":[],\"GDArray\":[])") {
        return fmt::format(R"({{"NeedReward":1,"weekRank":2,"Describe":"奖励","RewardGoods":)"
                           R"("{{\"NETReward\":{{\"BASEValue\":{{{}}},{}}}}}"}})",
                           amounts, lists);
    };
    std::string pieces = R"(\"WPArray\":[)";
    // Runs from 0 to 100 inclusive, which makes 101 pieces, each of them acceptable by itself.
    for (int piece = 0; piece <= 100; ++piece)
        pieces += R"({\"ID\":2,\"SL\":1},)";
    // Turns the comma after the last piece into the end of the array.
    pieces.back() = ']';
    // The text that the box shows: one that is missing, empty, not a text, cut by a NUL or in GBK is none.
    const auto described = [](std::string_view describe) {
        // The argument brings its own comma, so that leaving it out still gives valid JSON and
        // only the text is missing.
        return fmt::format(
            R"({{"NeedReward":1,"weekRank":2,{}"RewardGoods":"{{\"NETReward\":{{\"BASEValue\":{{}}}}}}"}})", describe);
    };
    const struct {
        std::string reply;
        // Several rows stand on both sides of a limit: 100000000 of Money passes and 100000001
        // does not; 9999999 of Exploit passes and 10000000 does not.
        bool believed;
    } cases[] = {
        {described(R"("Describe":"奖励",)"), true},
        {described(""), false},
        {described(R"("Describe":"",)"), false},
        {described(R"("Describe":5,)"), false},
        {described(R"("Describe":{"text":"奖励"},)"), false},
        {described(R"("Describe":"a\u0000b",)"), false},
        {described("\"Describe\":\"\xbd\xb1\xc0\xf8\","), false},
        {reward(R"(\"Money\":100000000,\"Diamond\":100000000,\"Exploit\":9999999)"), true},
        {reward(R"(\"Money\":-500)"), false},
        {reward(R"(\"Diamond\":-1)"), false},
        {reward(R"(\"Exploit\":-30)"), false},
        {reward(R"(\"StrengthAttributeCount\":-2)"), false},
        {reward(R"(\"Money\":100000001)"), false},
        {reward(R"(\"Exploit\":10000000)"), false},
        {reward(R"(\"Money\":2.5)"), false},
        {reward(R"(\"Money\":\"500\")"), false},
        {reward(R"(\"Money\":5)", R"(\"GDArray\":[{\"ID\":1,\"Count\":-4}])"), false},
        {reward(R"(\"Money\":5)", R"(\"WPArray\":[{\"ID\":2,\"SL\":21}])"), false},
        {R"({"NeedReward":1,"weekRank":-1,"RewardGoods":"{\"NETReward\":{}}"})", false},
        {R"({"NeedReward":1,"Describe":"奖励","RewardGoods":"<html>"})", false},
        {reward(R"(\"StrengthAttributeCount\":1000)"), true},
        {reward(R"(\"StrengthAttributeCount\":2147483647)"), false},
        {reward(R"(\"Money\":5)", pieces), false},
    };
    NetReward& record = *online().reward;
    for (const auto& [reply, believed] : cases) {
        SCOPED_TRACE(reply);
        // One record serves all cases, so the amounts of a believed reply must not be left for the
        // zero check of the next.
        record.cleanData();
        EXPECT_EQ(record.parseJSONData(reply), believed);
        EXPECT_EQ(record.NeedReward, believed);
        if (!believed) {
            // A refused reply leaves nothing half read: with Money 5 and a bad weapon, the Money
            // is 0 too.
            EXPECT_EQ(std::tuple(record.Money, record.Diamond, record.Exploit, record.StrengthAttributeCount),
                      std::tuple(0, 0, 0, 0));
            EXPECT_TRUE(record.goods.empty() && record.weapons.empty());
        }
    }
}

TEST(Replies, AreBelievedInTheirOwnShapeOnly)
{
    const auto ok = [](std::string body) { return platform::HttpResponse{.status = 200, .body = std::move(body)}; };
    EXPECT_EQ(replySeconds(ok("1700000000\r\n")), std::int64_t{1'700'000'000});
    EXPECT_EQ(replySeconds(ok(" 42 ")), std::int64_t{42});
    // Only digits count, with white space around them at most. The last text has 20 digits and
    // exceeds 64 bits.
    for (const char* time : {"", "-5", "17e8", "1700000000x", "<html>", "{}", "99999999999999999999"})
        EXPECT_EQ(replySeconds(ok(time)), std::nullopt) << time;
    // The length is given because a plain literal would end at the NUL and read as a good 17.
    EXPECT_EQ(replySeconds(ok(std::string("17\0", 3))), std::nullopt);
    EXPECT_EQ(replySeconds({.status = 500, .body = "17"}), std::nullopt);

    const auto action = replyAction(ok(R"({"result":1000,"describe":"好"})"));
    // Must stop here when it is empty, since the next line dereferences it.
    ASSERT_TRUE(action);
    EXPECT_TRUE(action->done());
    // Both parts are needed: the result as a number, and a text that is not empty and has no NUL.
    for (const char* answer :
         {R"({"result":1000})", R"({"describe":"好"})", R"({"result":"1000","describe":"好"})",
          R"({"result":1000,"describe":""})", R"({"result":1000,"describe":"a\u0000b"})", R"([1000])", "1000"})
        EXPECT_FALSE(replyAction(ok(answer))) << answer;

    EXPECT_FALSE(replyAction(ok("{\"result\":1000,\"describe\":\"\xba\xc3\"}")));
    // Believed means readable, not successful: a code other than 1000 passes too. The percent sign
    // is plain text.
    EXPECT_TRUE(replyAction(ok(R"({"result":1001,"describe":"已经是好友了 100%"})")));

    for (const char* code : {"1000", "1000\r\n", " 1000 "})
        EXPECT_TRUE(isReplyCode(ok(code), 1000)) << code;
    // The whole text is compared, not its value: "01000" and "+1000" would be equal as numbers.
    for (const char* code : {"1000<html>", "01000", "10000", "1001", "", "+1000", "1000.0"})
        EXPECT_FALSE(isReplyCode(ok(code), 1000)) << code;
    EXPECT_FALSE(isReplyCode({.status = 500, .body = "1000"}, 1000));

    for (const char* id : {"10000000", "99999999", "200001"})
        EXPECT_TRUE(isUserId(id)) << id;
    // An id is digits only, without a leading zero; 19 digits are too many.
    for (const char* id : {"", "0", "012345", "<html>", R"({"UserID":"1"})", "12 34", "-1", "1234567890123456789"})
        EXPECT_FALSE(isUserId(id)) << id;
}

TEST(Replies, ANoticeIsShownOnlyInATextThatCanBeDrawn)
{
    const struct {
        std::string body;
        bool shown;
    } replies[] = {
        {R"({"needNotice":1,"content":"周末双倍积分"})", true},
        {R"({"needNotice":1,"content":""})", false},
        {R"({"needNotice":1,"content":7})", false},
        {R"({"needNotice":1,"content":"a\u0000b"})", false},
        {"{\"needNotice\":1,\"content\":\"\xd6\xdc\xc4\xa9\"}", false},
        {R"([{"needNotice":1,"content":"周末"}])", false},
    };
    NetNotice notice;
    for (const auto& [body, shown] : replies) {
        SCOPED_TRACE(body);
        // Starts with an old text, so that a refused notice must clear it and not merely leave it.
        notice.content = "旧的";
        notice.readReply({.status = 200, .body = body});
        EXPECT_EQ(notice.needNotice, shown);
        EXPECT_EQ(!notice.content.empty(), shown);
    }
}

TEST(Rating, FollowsTheEloExpectation)
{
    // Each row holds own score, other score, K, win and loss. With 100 against 500 the expectation
    // is 1 / (1 + 10) = 1/11: a win gives 32 x 10/11 = 29.09, cut to 29, a loss 32 / 11 = 2.9, cut
    // to 2. So the two need not add up to K. In the row with INT_MIN the difference does not fit
    // an int.
    const int cases[][5] = {{100, 100, 32, 16, 16},  {100, 500, 32, 29, 2},   {500, 100, 32, 2, 29},
                            {1000, 1200, 20, 15, 4}, {1500, 1000, 16, 0, 15}, {100, INT_MIN, 32, 0, 32}};
    for (const auto& [own, other, k, win, loss] : cases) {
        EXPECT_EQ(ZHero::computePKScore(own, other, ArenaResult::Won, k), win);
        EXPECT_EQ(ZHero::computePKScore(own, other, ArenaResult::Lost, k), loss);
    }
}

TEST(Digest, MatchesRfc1321)
{
    EXPECT_EQ(platform::md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(platform::md5Hex("a"), "0cc175b9c0f1b6a831c399e269772661");
    EXPECT_EQ(platform::md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(platform::md5Hex("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
    EXPECT_EQ(platform::md5Hex("abcdefghijklmnopqrstuvwxyz"), "c3fcd3d76192e4007dfb496cca67e13b");
    // With 62 characters the padding and the length no longer fit the first block of 64 bytes, so
    // a second one is needed.
    EXPECT_EQ(platform::md5Hex("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"),
              "d174ab98d277d9f5a5611c2c9f419d9f");
    // 80 characters, so that the data itself runs over into a second block.
    std::string eighty;
    for (int i = 0; i < 8; ++i)
        eighty += "1234567890";
    EXPECT_EQ(platform::md5Hex(eighty), "57edf4a22be3c955ac49da2e2107b67a");
}

} // namespace
} // namespace game
