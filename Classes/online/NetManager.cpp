/*
 * Builds the requests to the game server and sends them. An operation collects its fields in a
 * Form, which encodes them, and hands it to get, post or postAbout; these put the base URL in
 * front and end in send, which gives the request and the reply's handler to the shared HttpClient.
 * Replies are not looked at here. configure has to come before the first request, because the URL
 * and the salt are empty until then. Some operations also read the world's online state, which
 * must exist by that time.
 */
#include "online/NetManager.h"

#include "actors/hero/ZHero.h"
#include "core/SharedInstance.h"
#include "core/ZTools.h"
#include "core/app/Launch.h"
#include "core/io/Base64.h"
#include "core/io/JsonArchive.h"
#include "core/save/GameRecord.h"
#include "core/world/ZGame.h"
#include "online/OnlineState.h"
#include "platform/base/Analytics.h"
#include "platform/base/Digest.h"
#include "platform/base/Services.h"

namespace game {
namespace {

using platform::HttpClient;
using platform::HttpMethod;

// Connect time-outs.
constexpr int kShortSeconds = 15;
constexpr int kLongSeconds = 30;

constexpr int kGameVersion = TeachingInfos::kZoradVersion;

// Dereferenced without a check, so the own entry must be in place before a request that speaks for
// the player.
const NetFriend& ownEntry()
{
    return *world().online->ownFriendEntry;
}

std::string deviceId()
{
    return platform::services().analytics->deviceId();
}

// The version kept in the save record, as opposed to kGameVersion, which is built in. Registration
// and the user check send both, as `version` and `gv`.
int savedVersion()
{
    return GameRecord::sharedGameRecord().ZoradVersion;
}

// The characters that form encoding leaves alone. Plain range checks do not depend on the locale,
// and every byte of a multi-byte UTF-8 character fails them and is escaped.
bool passesUnchanged(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_' ||
           c == '.' || c == '*';
}

// The time-out belongs to the shared client and not to the request. It is therefore set before
// each sending; without that, a request would run with the limit of the one before it.
void send(NetReply reply, platform::HttpRequest request, int connectSeconds)
{
    HttpClient& client = HttpClient::shared();
    client.setConnectTimeout(connectSeconds);
    client.send(std::move(request), std::move(reply.handler));
}

} // namespace

/// A form text: key=value pairs in the order of adding, with every value percent-encoded.
class NetManager::Form {
public:
    // Serves any type with `uid` and `UserID`, here NetFriend and NetObject. The result is a copy,
    // since add returns a reference to a temporary that ends with the statement.
    template <class Player>
    static Form identifying(const Player& who)
    {
        return Form().add("uid", who.uid).add("UserID", who.UserID);
    }

    // Digits and a minus sign pass the encoding unchanged.
    Form& add(std::string_view key, int value) { return add(key, std::to_string(value)); }

    // The key is written as it is, so it must need no encoding itself. On an empty form, key k
    // with the value "a b&" gives k=a+b%26, and the next pair starts with an ampersand.
    Form& add(std::string_view key, std::string_view value)
    {
        m_text += fmt::format("{}{}=", m_text.empty() ? "" : "&", key);
        // Works on bytes, so é, which is C3 A9 in UTF-8, becomes %C3%A9. The cast to unsigned char
        // below keeps bytes above 127 from being formatted as negative numbers.
        for (const char c : value) {
            if (passesUnchanged(c))
                m_text += c;
            else if (c == ' ')
                m_text += '+';
            else
                m_text += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
        return *this;
    }

    const std::string& text() const { return m_text; }

private:
    std::string m_text;
};

NetManager& NetManager::sharedNetManager()
{
    return SharedInstance<NetManager>::get();
}

void NetManager::purgeNetManager()
{
    SharedInstance<NetManager>::purge();
}

void NetManager::init()
{
    HttpClient::shared();
}

void NetManager::configure(const Settings& settings)
{
    m_serverUrl = settings.serverUrl;
    m_salt = settings.salt;
}

void NetManager::get(NetReply reply, std::string_view path, const Form& query, int connectSeconds)
{
    // The question mark appears only with fields: serverTime.jsp goes out bare, and channel 3
    // makes version.jsp?channel=3.
    std::string url = fmt::format("{}/{}{}{}", getServerIP(), path, query.text().empty() ? "" : "?", query.text());
    send(std::move(reply), {HttpMethod::Get, std::move(url), "1"}, connectSeconds);
}

// The form travels as the body, so the URL stays free of the fields.
void NetManager::post(NetReply reply, std::string_view path, const Form& data, int connectSeconds)
{
    send(std::move(reply), {HttpMethod::Post, fmt::format("{}/{}", getServerIP(), path), data.text()}, connectSeconds);
}

// Common to the requests from the player about one other player. `uid` and `UserID` name the
// asker, `fid` and `FriendID` the other; swapping them would turn the request round.
void NetManager::postAbout(NetReply reply, std::string_view path, std::string_view friendUserID, int fid)
{
    const NetFriend& own = ownEntry();
    post(std::move(reply), path,
         Form().add("uid", own.uid).add("fid", fid).add("UserID", own.UserID).add("FriendID", friendUserID),
         kLongSeconds);
}

void NetManager::getRecommandFriends(NetReply reply)
{
    post(std::move(reply), "friendSystems/recommandFriends.jsp", Form::identifying(ownEntry()), kLongSeconds);
}

// The identity comes from `who` and not from the own entry. The type goes out as its number, with
// Friends as 2, so the order of the enum is part of the protocol.
void NetManager::getFriendInfos(NetReply reply, const NetFriend& who, FriendType type)
{
    post(std::move(reply), "friendSystems/getFriendInfo.jsp", Form::identifying(who).add("friendType", toInt(type)),
         kLongSeconds);
}

void NetManager::searchMYFriendInfoBYUserID(NetReply reply, const NetFriend& who)
{
    post(std::move(reply), "friendSystems/searchMYFriendInfo.jsp", Form::identifying(who), kLongSeconds);
}

// Takes the ID and the number separately, so the caller needs no NetFriend for the player.
void NetManager::addAFriend(NetReply reply, std::string_view friendUserID, int fid)
{
    postAbout(std::move(reply), "friendSystems/addFriends.jsp", friendUserID, fid);
}

void NetManager::deleteAFriend(NetReply reply, const NetFriend& other)
{
    postAbout(std::move(reply), "friendSystems/deleteAFriends.jsp", other.UserID, other.uid);
}

void NetManager::refuseAFriend(NetReply reply, const NetFriend& other)
{
    postAbout(std::move(reply), "friendSystems/refuseAddFriends.jsp", other.UserID, other.uid);
}

void NetManager::cancelAFriend(NetReply reply, const NetFriend& other)
{
    postAbout(std::move(reply), "friendSystems/cancelAddFriends.jsp", other.UserID, other.uid);
}

void NetManager::confirmAFriend(NetReply reply, const NetFriend& other)
{
    postAbout(std::move(reply), "friendSystems/confirmAddFriends.jsp", other.UserID, other.uid);
}

void NetManager::receiveAllMail(NetReply reply)
{
    post(std::move(reply), "mailSystem/receiveAllMail.jsp", Form::identifying(ownEntry()), kLongSeconds);
}

void NetManager::checkAllMail(NetReply reply)
{
    post(std::move(reply), "mailSystem/getAllMail.jsp", Form::identifying(ownEntry()), kLongSeconds);
}

// Only the sender is named; the recipients are left to the server.
void NetManager::sendAMail2AllFriend(NetReply reply)
{
    post(std::move(reply), "mailSystem/sendMail2AllFriend.jsp", Form::identifying(ownEntry()), kLongSeconds);
}

void NetManager::sendAMail2AFriend(NetReply reply, const NetFriend& other)
{
    postAbout(std::move(reply), "mailSystem/sendMail2AFriend.jsp", other.UserID, other.uid);
}

// Carries the ID searched for and nothing about who is asking.
void NetManager::searchNetObjectBYUserID(NetReply reply, std::string_view userID)
{
    post(std::move(reply), "searchUser.jsp", Form().add("UserID", userID), kLongSeconds);
}

void NetManager::fastRegister(NetReply reply, std::string_view userName)
{
    get(std::move(reply), "fastregist.jsp",
        Form().add("userName", userName).add("version", savedVersion()).add("gv", kGameVersion), kLongSeconds);
}

void NetManager::checkUserValid(NetReply reply, const NetObject& who)
{
    get(std::move(reply), "checkUserIDEX.jsp",
        Form::identifying(who).add("version", savedVersion()).add("gv", kGameVersion), kShortSeconds);
}

// The token in updateInfo is computed over this very text, so a changed field, name or order
// changes the token too.
std::string NetManager::GeneraterUpdateInfo(const NetObject& who)
{
    return JsonArchive::write([&](JsonArchive& json) {
        // Takes the string by value, which gives json.field a modifiable copy and leaves `who`
        // untouched.
        const auto text = [&](std::string_view key, std::string value) { json.field(key, value); };
        json.object("DataObject", [&] {
            json.object("BASEValue", [&] {
                json.number("uid", who.uid);
                text("userID", who.UserID);
                text("nickName", who.nickname);
                json.number("score", who.getScore());
                json.number("heroID", who.heroID);
                json.number("level", who.level);
                json.number("fightingValue", who.getFightingValue());
                json.number("icon", who.icon);
                // A fixed 1, not read from `who`.
                json.number("available", 1);
                text("dataInf", who.Info);
                text("deviceID", deviceId());
            });
        });
    });
}

void NetManager::updateInfo(NetReply reply, const NetObject& who)
{
    // Built once and used twice: the upload and the token must come from the same text, and a
    // second build might differ if a value had changed.
    const std::string json = GeneraterUpdateInfo(who);
    const std::string base64 = EnCodingData(json);
    // The base64 characters are written out once more as hexadecimal, whose digits need no
    // percent-encoding in the form.
    const std::string encoded = ZTools::toHexadecimal(std::vector<std::uint8_t>(base64.begin(), base64.end()));
    logDebug("{}", base64);
    logDebug("{}", encoded);
    // The digest covers the plain JSON followed by the salt, not the encoded data.
    post(std::move(reply), "updateInfoEncoderEX.jsp",
         Form().add("EncoderData", encoded).add("Token", platform::md5Hex(json + m_salt)), kShortSeconds);
}

// The device's ID fills UserID, so feedback needs no account. The queue is not checked for being
// empty here; updateNetComplain looks at bNeedUpdate first.
void NetManager::updateComplain(NetReply reply, const NetComplain& queue)
{
    post(std::move(reply), "updateComplain.jsp",
         Form().add("UserID", deviceId()).add("Complain", queue.getComplain()).add("QQ", queue.getQQ()), kLongSeconds);
}

void NetManager::updatePlayerInfo(NetReply reply, const PlayerInfo& info)
{
    const NetObject& self = *world().online->self;
    // A player whose account is not available is identified by the device instead.
    const std::string userID = self.isAvailable() ? self.UserID : deviceId();
    post(std::move(reply), "updatePlayerInfo.jsp",
         Form().add("UserID", userID).add("tele", info.phone).add("data", info.data), kLongSeconds);
}

void NetManager::checkVersion(NetReply reply, int channel)
{
    get(std::move(reply), "version.jsp", Form().add("channel", channel), kShortSeconds);
}

void NetManager::getTopList(NetReply reply, const NetObject& who, std::optional<ArenaList> list)
{
    // value_or evaluates its argument even when a list is given, so the online state has to exist
    // in both cases.
    const ArenaList wanted = list.value_or(world().online->arenaList);
    // Other lists have no page here. Nothing is sent and the handler never runs, so a caller that
    // waits for the reply must not pass one.
    if (wanted != ArenaList::Score && wanted != ArenaList::Fighting)
        return;
    get(std::move(reply), wanted == ArenaList::Score ? "TopList.jsp" : "FTTopList.jsp",
        Form().add("uid", who.uid).add("UserName", who.UserID).add("Index", 0), kShortSeconds);
}

// One page serves every list and tells them apart by the number in `type`, so unlike getTopList
// this sends a request for any value.
void NetManager::getNearByList(NetReply reply, const NetObject& who, std::optional<ArenaList> list)
{
    get(std::move(reply), "nearByPlayer.jsp",
        Form::identifying(who).add("type", toInt(list.value_or(world().online->arenaList))), kShortSeconds);
}

// Draws on three sources: identity and fighting value from `who`, the level from the world's hero
// and the count from the online state. The ID's key is `userID` here, `UserName` in getTopList and
// `UserID` in Form::identifying; the spelling belongs to each page and cannot be unified on this
// side alone.
void NetManager::getRandomPKObject(NetReply reply, const NetObject& who)
{
    Form data;
    data.add("uid", who.uid).add("userID", who.UserID).add("FightingValue", who.getFightingValue());
    data.add("Level", world().hero->level).add("PKCount", world().online->PKTotalCount);
    post(std::move(reply), "randomPKEX.jsp?", data, kShortSeconds);
}

void NetManager::checkPKNoticeFromServer(NetReply reply)
{
    get(std::move(reply), "checkNotice.jsp", {}, kShortSeconds);
}

void NetManager::checkReward(NetReply reply, const NetObject& who)
{
    get(std::move(reply), "checkReward.jsp", Form().add("UserID", who.UserID).add("uid", who.uid), kShortSeconds);
}

void NetManager::CheckPKWeekReward(NetReply reply, const NetObject& who)
{
    get(std::move(reply), "checkPKWeekReward.jsp", Form::identifying(who), kShortSeconds);
}

void NetManager::getServerTime(NetReply reply)
{
    get(std::move(reply), "serverTime.jsp", {}, kShortSeconds);
}

// The same request as getServerTime: no reward is asked for, and the reply holds what that page
// returns.
void NetManager::getDailyReward(NetReply reply)
{
    getServerTime(std::move(reply));
}

// `type` carries the enum's number, so ChapterAward goes out as 4. The values of TimedFeature skip
// 3 and must not be renumbered.
void NetManager::getServerTimeWithForbid(NetReply reply, TimedFeature feature)
{
    get(std::move(reply), "serverTimeWithForbid.jsp", Form().add("gv", kGameVersion).add("type", toInt(feature)),
        kShortSeconds);
}

} // namespace game
