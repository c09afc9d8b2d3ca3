// The chains of requests that lead into the arena and to the friends screen. The hero hears their replies, because it
// outlives the forms that come and go meanwhile.

#include "actors/hero/ZHero.h"

#include "core/audio/MusicInfo.h"
#include "core/bridge/SMSInfo.h"
#include "core/save/GameRecord.h"
#include "core/world/ZGame.h"
#include "forms/frmManager.h"
#include "online/NetManager.h"
#include "online/OnlineState.h"
#include "platform/base/Json.h"

namespace game {
namespace {

using platform::HttpResponse;
using platform::JsonDocument;

// These six texts are UTF-8; giveUp turns them into GbkText before the message box gets them.
constexpr std::string_view kNoNetwork = "嗯……联系不到女神耶，试试把网络打开吧";
constexpr std::string_view kServerBusy = "服务器好挤呀，咱们休息一会儿再来吧";
constexpr std::string_view kRankingNotReady = "排行榜结果暂时还没出来，咱们先去刷副本吧";
constexpr std::string_view kNewerVersion = "有新版本耶，赶紧更新看看吧";
constexpr std::string_view kNothingFound = "暂时未查询到结果";
constexpr std::string_view kNotConnected = "服务器暂未连接成功，请稍后再试";

// Looks the state up through the world on each call, so no reference is kept between two replies.
OnlineState& online()
{
    return *world().online;
}

/// Ends a chain with a message box, whose dismissal leaves the feature.
void giveUp(ZHero& hero, std::string_view reason, void (ZHero::*leave)(FormResult))
{
    // The no-network checks come here before Waiting was opened, so this close also runs when no
    // such form is up.
    closeForm(FormId::Waiting);
    // The listener is bound to the hero, so leaving still works after the screens of the chain are
    // gone.
    showForm(FormId::MessageBox, GbkText::fromUtf8(reason))->addListenerCallBack(&hero, leave);
}

void giveUpArena(ZHero& hero, std::string_view reason)
{
    giveUp(hero, reason, &ZHero::exitPK);
}

void giveUpFriends(ZHero& hero, std::string_view reason)
{
    giveUp(hero, reason, &ZHero::exitFriendSystem);
}

// Both chains end here for a player who is not registered. The branch set by intoPK or
// intoFriendSystem still tells which feature was asked for.
void openRegistration()
{
    closeForm(FormId::Waiting);
    // The background goes first because the registration lies on top of it.
    showForm(FormId::PKBackground);
    showForm(FormId::PlayerRegister);
}

/// The user check's reply, when it has a code.
std::optional<JsonDocument> readUserCheck(const HttpResponse& reply)
{
    std::optional<JsonDocument> check = replyObject(reply);
    // A reply that is no object, or whose returnValue is not an integer, gives nullopt. Callers
    // may therefore read the code with asInt without testing its type.
    if (!check || !(*check)["returnValue"].isInt())
        return std::nullopt;
    return check;
}

/// Takes the uid of a known player; false when the check gave none.
bool takeUid(const JsonDocument& check)
{
    const std::optional<int> uid = requiredAmount(check["id"]);
    if (!uid)
        return false;
    // The arena requests send self and the friends requests send ownFriendEntry, so both must
    // carry the same uid. Neither is touched when the check has no usable id.
    online().self->uid = online().ownFriendEntry->uid = *uid;
    return true;
}

} // namespace

// ---- Into the arena

void ZHero::intoPK()
{
    // frmPKFound reads this flag: left over from a friend fight, it would keep an arena fight from
    // being counted and lead its back button to the friends screen.
    online().friendFight = false;
    online().branch = OnlineBranch::Arena;
    if (!online().self->isAvailable())
        return openRegistration();
    if (!SMSInfo::sharedSMSInfo().isNetWorkConnected())
        return giveUpArena(*this, kNoNetwork);
    // Waiting stays open across the whole chain. CheckPKWeekRewardCallBack closes it on success,
    // and giveUp or openRegistration on the other ways out.
    showForm(FormId::Waiting);
    net().checkUserValid({this, &ZHero::CheckPKUserValidCallBack}, *online().self);
}

void ZHero::CheckPKUserValidCallBack(const HttpResponse& reply)
{
    const std::optional<JsonDocument> read = readUserCheck(reply);
    if (!read)
        return giveUpArena(*this, kServerBusy);
    const JsonDocument& check = *read;
    switch (check["returnValue"].asInt()) {
    case net_code::kDone: {
        const std::optional<int> score = requiredAmount(check["CMScore"]);
        // The score is tested first, so a reply without one ends the chain before takeUid has
        // changed a uid.
        if (!score || !takeUid(check))
            return giveUpArena(*this, kServerBusy);
        online().self->setScore(*score);
        // This request runs beside the chain: CheckNoticeFromServer only stores the notice and
        // starts nothing, so the arena opens whether or not it arrives. The chain itself goes on
        // with the server's time.
        net().checkPKNoticeFromServer({this, &ZHero::CheckNoticeFromServer});
        return net().getServerTime({this, &ZHero::CheckEnterPKTimeFromServer});
    }
    case net_code::kNotRegistered:
        return openRegistration();
    case net_code::kRankingNotReady:
        return giveUpArena(*this, kRankingNotReady);
    case net_code::kNewerVersion:
        return giveUpArena(*this, kNewerVersion);
    case net_code::kMaintenance: {
        // The text needs a name because giveUpArena takes only a view; the string lives until the
        // call has converted it. A text that cannot be shown is replaced by kServerBusy.
        const std::string tips = check["Tips"].asText();
        return giveUpArena(*this, isShownText(tips) ? tips : kServerBusy);
    }
    default:
        return giveUpArena(*this, kServerBusy);
    }
}

void ZHero::CheckNoticeFromServer(const HttpResponse& reply)
{
    online().notice->readReply(reply);
}

void ZHero::CheckEnterPKTimeFromServer(const HttpResponse& reply)
{
    // Without the server's time the chain stops, since frmPKMain later compares days by it in
    // checkDailyFights.
    const std::optional<std::int64_t> now = replySeconds(reply);
    if (!now)
        return giveUpArena(*this, kRankingNotReady);
    online().serverTime = *now;
    // The player's figures are refreshed before they are saved and uploaded, so the record and the
    // server get the same state.
    online().self->updateMYInfos();
    GameRecord::sharedGameRecord().saveRMS(record::kNetObject);
    net().updateInfo({this, &ZHero::HideUploadDataCallBack}, *online().self);
}

void ZHero::HideUploadDataCallBack(const HttpResponse& reply)
{
    // The ranking is requested only after the upload succeeded, so it is not fetched while the
    // server still lacks the new figures.
    if (!reply.succeeded())
        return giveUpArena(*this, kRankingNotReady);
    // frmPKMain picks the list it opens with from this value.
    online().arenaList = ArenaList::Score;
    net().getTopList({this, &ZHero::getTopListCallBack}, *online().self);
}

void ZHero::getTopListCallBack(const HttpResponse& reply)
{
    const std::optional<std::string> list = wholeReply(reply);
    // An incomplete reply and a list that cannot be parsed end the chain alike.
    if (!list || !world().parsePKList(*list, true))
        return giveUpArena(*this, kRankingNotReady);
    net().checkReward({this, &ZHero::CheckRewardCallBack}, *online().self);
}

void ZHero::CheckRewardCallBack(const HttpResponse& reply)
{
    // No reward, or none that can be believed, leaves the chain going.
    if (const std::optional<std::string> text = wholeReply(reply))
        online().reward->parseJSONData(*text);
    net().CheckPKWeekReward({this, &ZHero::CheckPKWeekRewardCallBack}, *online().self);
}

// Last link of the arena chain. The weekly reward is only stored here; frmPKMain pays it out once
// its own boxes come up, and a failed reply still opens the arena.
void ZHero::CheckPKWeekRewardCallBack(const HttpResponse& reply)
{
    closeForm(FormId::Waiting);
    if (const std::optional<std::string> text = wholeReply(reply))
        online().weekReward->parseJSONData(*text);
    MusicInfo::sharedMusicInfo().playMusicWithFadeInAndOut(kLevelMusic);
    showForm(FormId::PKBackground);
    showForm(FormId::PKMain);
}

// Runs when the message box of a failed arena chain is dismissed, whatever the answer was.
void ZHero::exitPK(FormResult)
{
    world().setScriptVar(ScriptVar::ArenaLeft, kScriptVarDone);
    world().switchToState(GameState::Run);
}

// ---- To the friends screen

void ZHero::intoFriendSystem()
{
    online().branch = OnlineBranch::Friends;
    if (!online().ownFriendEntry->isAvailable())
        return openRegistration();
    if (!SMSInfo::sharedSMSInfo().isNetWorkConnected())
        return giveUpFriends(*this, kNoNetwork);
    showForm(FormId::Waiting);
    net().checkUserValid({this, &ZHero::CheckFriendSystemUserValidCallBack}, *online().self);
}

// Enters the friends chain after a fight, at the friend list and without a new user check. The
// first call stores its result; a second fall finds arenaResult set and returns, until frmPKFound
// resets it for the next fight.
void ZHero::intoFriendPKResult(ArenaResult result)
{
    // Both fighters may fall; the first fall decides.
    if (online().arenaResult != ArenaResult::None)
        return;
    CleanMySelf();
    // Set before the request, because exitFriendSystem decides by it how to leave, even when the
    // chain fails.
    online().arenaResult = result;
    showForm(FormId::Waiting);
    net().getFriendInfos({this, &ZHero::checkFriendRankCallBack}, *online().ownFriendEntry, FriendType::Friends);
}

void ZHero::CheckFriendSystemUserValidCallBack(const HttpResponse& reply)
{
    const std::optional<JsonDocument> check = readUserCheck(reply);
    // A reply without a code counts as 0. Neither kNotRegistered nor kDone may be 0, since takeUid
    // below dereferences check.
    const int code = check ? (*check)["returnValue"].asInt() : 0;
    if (code == net_code::kNotRegistered)
        return openRegistration();
    if (code != net_code::kDone || !takeUid(*check))
        return giveUpFriends(*this, kServerBusy);
    net().getFriendInfos({this, &ZHero::checkFriendRankCallBack}, *online().ownFriendEntry, FriendType::Friends);
}

void ZHero::checkFriendRankCallBack(const HttpResponse& reply)
{
    const std::optional<std::string> text = wholeReply(reply);
    if (!text || !ZGame::parseFriendList(*text, online().friends))
        return giveUpFriends(*this, kNothingFound);
    online().friendViewBeforeFight.reset();
    // The same text fills a second, separate list. It has just been parsed successfully for
    // friends, so the result is not tested again.
    ZGame::parseFriendList(*text, online().friendRanks);
    online().ownFriendEntry->updateMYInfos();
    net().getDailyReward({this, &ZHero::CheckEnterFriendTimeFromServer});
}

void ZHero::CheckEnterFriendTimeFromServer(const HttpResponse& reply)
{
    // Of the reply to getDailyReward, only the server's seconds are used.
    const std::optional<std::int64_t> now = replySeconds(reply);
    if (!now)
        return giveUpFriends(*this, kNotConnected);
    online().serverTime = *now;
    // Suggestions from an earlier visit are kept, which saves the request; both ways meet in
    // CheckSuggestFriendWithoutSearch.
    if (online().suggestedFriends.empty())
        net().getRecommandFriends({this, &ZHero::CheckSuggestFriendCallBack});
    else
        CheckSuggestFriendWithoutSearch();
}

void ZHero::CheckSuggestFriendCallBack(const HttpResponse& reply)
{
    const std::optional<std::string> text = wholeReply(reply);
    if (!text || !ZGame::parseFriendList(*text, online().suggestedFriends))
        return giveUpFriends(*this, kNotConnected);
    CheckSuggestFriendWithoutSearch();
}

void ZHero::CheckSuggestFriendWithoutSearch()
{
    net().searchMYFriendInfoBYUserID({this, &ZHero::updateMYFriendInfoCallBack}, *online().ownFriendEntry);
}

void ZHero::updateMYFriendInfoCallBack(const HttpResponse& reply)
{
    const std::optional<std::string> text = wholeReply(reply);
    if (!text || !parseMYFriends(*text))
        return giveUpFriends(*this, kNothingFound);
    closeForm(FormId::Waiting);
    // parseMYFriends has already written the new ranks to the own entry when the player joins the
    // ranking.
    world().addSelfToFriendRanks(ArenaList::Score);
    showForm(FormId::FriendMain);
}

void ZHero::exitFriendSystem(FormResult)
{
    world().setScriptVar(ScriptVar::FriendsLeft, kScriptVarDone);
    // After a friend fight the hero still stands in the arena level and has to leave it; otherwise
    // the game just runs on.
    if (online().arenaResult != ArenaResult::None)
        leaveArenaLevel();
    else
        world().switchToState(GameState::Run);
}

bool ZHero::parseMYFriends(std::string_view text)
{
    const JsonDocument counters(text);
    // Text that is no object is refused before a field of the own entry changes.
    if (!counters.root().isObject())
        return false;
    NetFriend& own = *online().ownFriendEntry;
    own.Available = counters["Available"].asInt() != 0;
    own.CMRank = counters["CMRank"].asInt();
    own.FTRank = counters["FTRank"].asInt();
    own.hasApplicationsSent = counters["ApplyToCount"].asInt() > 0;
    own.hasApplicationsReceived = counters["ApplyFromCount"].asInt() > 0;
    own.hasNewMail = counters["HasNewMail"].asBool();
    return true;
}

void ZHero::updateMYRank(std::string_view text)
{
    NetObject& self = *online().self;
    // Moves the old rank aside in the same step: with CMRank 12 and a reply of 9, previousCMRank
    // becomes 12 and CMRank 9. A second call with the same reply would make both 9.
    self.previousCMRank = std::exchange(self.CMRank, JsonDocument(text)["CMRank"].asInt());
}

} // namespace game
