#pragma once

#include "core/Engine.h"
#include "online/Replies.h"
#include "platform/base/Http.h"
#include "server/Codes.h"

#include <optional>
#include <string_view>

namespace game {

class NetFriend;
class NetObject;
enum class ArenaList;
struct NetComplain;
struct PlayerInfo;
struct Settings;

/// Who hears a reply, written `{this, &frmExample::exampleCallBack}`. The request keeps the target alive, so a form
/// hears its reply even when it has closed by then.
struct NetReply {
    template <class Target, class Class>
    NetReply(Target* target, void (Class::*member)(const platform::HttpResponse&))
        : handler([kept = RefPtr<Target>(target), member](const auto& reply) { (*kept.*member)(reply); })
    {
    }
    explicit NetReply(platform::HttpClient::ReplyHandler function) : handler(std::move(function)) {}

    platform::HttpClient::ReplyHandler handler;
};

enum class FriendType { ApplicationsSent, ApplicationsReceived, Friends };
/// The feature that asks for the server's time.
enum class TimedFeature { TimeLimitedBoss = 0, Compete = 1, Tower = 2, ChapterAward = 4, Welfare = 5 };

/// The codes in the server's replies.
namespace net_code = server::codes;

/// The client of the game server; docs/protocol.md has the wire formats. Each operation sends one request and returns.
/// The waiting form, the network check and every failure are the caller's business.
class NetManager {
public:
    static NetManager& sharedNetManager();
    static void purgeNetManager();

    void init();
    /// Takes the server's base URL and the salt.
    void configure(const Settings& settings);
    const std::string& getServerIP() const { return m_serverUrl; }

    // ---- Friends and mail. `other` is the subject; the asker is the own friend entry.

    void getRecommandFriends(NetReply reply);
    void getFriendInfos(NetReply reply, const NetFriend& who, FriendType type);
    void searchMYFriendInfoBYUserID(NetReply reply, const NetFriend& who);
    void addAFriend(NetReply reply, std::string_view friendUserID, int fid);
    void deleteAFriend(NetReply reply, const NetFriend& other);
    void refuseAFriend(NetReply reply, const NetFriend& other);
    void cancelAFriend(NetReply reply, const NetFriend& other);
    void confirmAFriend(NetReply reply, const NetFriend& other);
    void receiveAllMail(NetReply reply);
    void checkAllMail(NetReply reply);
    void sendAMail2AllFriend(NetReply reply);
    void sendAMail2AFriend(NetReply reply, const NetFriend& other);
    void searchNetObjectBYUserID(NetReply reply, std::string_view userID);

    // ---- The account

    /// `userName` is UTF-8.
    void fastRegister(NetReply reply, std::string_view userName);
    void checkUserValid(NetReply reply, const NetObject& who);
    void updateInfo(NetReply reply, const NetObject& who);
    /// The JSON text that `updateInfo` encodes and signs.
    static std::string GeneraterUpdateInfo(const NetObject& who);
    void updateComplain(NetReply reply, const NetComplain& queue);
    void updatePlayerInfo(NetReply reply, const PlayerInfo& info);
    void checkVersion(NetReply reply, int channel);

    // ---- The arena. No `list` stands for the world's current one.

    void getTopList(NetReply reply, const NetObject& who, std::optional<ArenaList> list = {});
    void getNearByList(NetReply reply, const NetObject& who, std::optional<ArenaList> list = {});
    void getRandomPKObject(NetReply reply, const NetObject& who);
    void checkPKNoticeFromServer(NetReply reply);
    void checkReward(NetReply reply, const NetObject& who);
    void CheckPKWeekReward(NetReply reply, const NetObject& who);

    // ---- The server's time

    void getServerTime(NetReply reply);
    void getDailyReward(NetReply reply);
    void getServerTimeWithForbid(NetReply reply, TimedFeature feature);

private:
    class Form;

    void get(NetReply reply, std::string_view path, const Form& query, int connectSeconds);
    void post(NetReply reply, std::string_view path, const Form& data, int connectSeconds);
    void postAbout(NetReply reply, std::string_view path, std::string_view friendUserID, int fid);

    std::string m_serverUrl;
    std::string m_salt;
};

inline NetManager& net()
{
    return NetManager::sharedNetManager();
}

} // namespace game
