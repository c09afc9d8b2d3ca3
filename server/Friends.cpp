// Friendships and gifts. A computer-made player accepts every application and returns every gift at once.

#include "server/Service.h"

namespace server {
namespace {

// Also the number of gifts that listGifts shows at a time.
constexpr int kMaxFriends = 30;
// suggestions() fetches this many rows and passes them to keepSome with kSuggestionCount.
constexpr int kSuggestionPool = 12;
constexpr std::size_t kSuggestionCount = 6;
constexpr const char* kNoSuchApplication = "这条好友申请已经不存在了";

/// By the request's "friendType".
constexpr const char* kFriendQueries[] = {
    "SELECT * FROM standings WHERE uid IN (SELECT receiver FROM applications WHERE sender = ?) ORDER BY uid",
    "SELECT * FROM standings WHERE uid IN (SELECT sender FROM applications WHERE receiver = ?) ORDER BY uid",
    "SELECT * FROM standings WHERE uid IN (SELECT friend FROM friendships WHERE uid = ?) ORDER BY uid"};

// Success and failure share one shape: a code for the game and a message for the player.
std::string result(int code, const char* message)
{
    return JsonObject().add("result", code).add("describe", message).text();
}

std::string done(const char* message)
{
    return result(codes::kDone, message);
}

std::string notDone(const char* message)
{
    return result(codes::kNotDone, message);
}

} // namespace

// The asker comes first, then the other player, or 0 if there is no such player. A 0 matches no
// friendship or application, so most callers need no test of their own.
std::pair<std::int64_t, std::int64_t> Service::bothPlayers(const Form& form)
{
    const std::optional<Row> other = findPlayer(form.text("FriendID"));
    return {asker(form).number("uid"), other ? other->number("uid") : 0};
}

// The flag sendMailstate tells whether the viewer can give to this player today: they must be
// friends, and no gift of today may be stored. It uses the same sender, receiver and day as
// give(), so the two must change together. For suggestions it is false, as they leave out friends.
std::string Service::friendArray(std::int64_t viewer, const Rows& players)
{
    std::vector<JsonObject> entries;
    for (const Row& player : players) {
        const std::int64_t uid = player.number("uid");
        const bool canGive =
            areFriends(viewer, uid) &&
            !m_db.number("SELECT 1 FROM gifts WHERE sender = ? AND receiver = ? AND day = ?", {viewer, uid, today()});
        entries.push_back(describe(player).add("HeroID", player.number("hero")).flag("sendMailstate", canGive));
    }
    return jsonArray(entries);
}

// One lookup is enough, because befriend stores a friendship in both directions.
bool Service::areFriends(std::int64_t uid, std::int64_t other)
{
    return m_db.number("SELECT 1 FROM friendships WHERE uid = ? AND friend = ?", {uid, other});
}

// An unknown uid gives 0 and so counts as not computer-made.
bool Service::isComputer(std::int64_t uid)
{
    return m_db.number("SELECT computer FROM players WHERE uid = ?", {uid});
}

// The direction matters: the one who applied comes first. True if there was such an application.
bool Service::dropApplication(std::int64_t sender, std::int64_t receiver)
{
    return m_db.change("DELETE FROM applications WHERE sender = ? AND receiver = ?", {sender, receiver});
}

bool Service::hasApplied(std::int64_t sender, std::int64_t receiver)
{
    return m_db.number("SELECT 1 FROM applications WHERE sender = ? AND receiver = ?", {sender, receiver});
}

// Both limits are tested before anything is written, so an application survives a full list and
// can be confirmed once there is room.
std::string Service::befriend(std::int64_t uid, std::int64_t other)
{
    const auto isFull = [this](std::int64_t player) {
        // A player with 30 friends is full, so there is no 31st. Computer-made players have no
        // limit.
        return !isComputer(player) &&
               m_db.number("SELECT count(*) FROM friendships WHERE uid = ?", {player}) >= kMaxFriends;
    };
    if (isFull(uid))
        return notDone("您的好友已满");
    if (isFull(other))
        return notDone("对方的好友已满");
    // Removes nothing when the other is a computer-made player, who is befriended without having
    // applied.
    dropApplication(other, uid);
    // Two rows, one for each direction; areFriends and the friend list look at one side only, and
    // unfriend deletes both.
    m_db.change("INSERT INTO friendships VALUES(?1, ?2), (?2, ?1)", {uid, other});
    return done("你们已经成为好友啦");
}

std::string Service::suggestions(const Form& form)
{
    const Row self = asker(form);
    // Real players come before computer-made ones, then those closest in level. Friends and
    // players the asker has already applied to are left out, but not those who have applied to the
    // asker.
    Rows players = m_db.query("SELECT * FROM standings WHERE available AND uid != ?1 "
                              "AND uid NOT IN (SELECT friend FROM friendships WHERE uid = ?1) "
                              "AND uid NOT IN (SELECT receiver FROM applications WHERE sender = ?1) "
                              "ORDER BY computer, abs(level - ?2), uid LIMIT ?3",
                              {self.number("uid"), self.number("level"), kSuggestionPool});
    keepSome(players, kSuggestionCount);
    return friendArray(self.number("uid"), players);
}

std::string Service::friends(const Form& form)
{
    // The upper bound follows the size of the table, so a new query there is accepted without a
    // change here. Type 0 lists applications sent, 1 those received, 2 the friends.
    const char* query = kFriendQueries[form.number("friendType", 0, std::size(kFriendQueries) - 1)];
    const std::int64_t uid = asker(form).number("uid");
    return friendArray(uid, m_db.query(query, {uid}));
}

std::string Service::counters(const Form& form)
{
    const Row self = asker(form);
    // The statements passed in must take the uid as their single parameter.
    const auto count = [&](const char* sql) { return m_db.number(sql, {self.number("uid")}); };
    return JsonObject()
        .add("Available", self.number("available"))
        .add("CMRank", self.number("scoreRank"))
        .add("FTRank", self.number("fightingRank"))
        .add("ApplyToCount", count("SELECT count(*) FROM applications WHERE sender = ?"))
        .add("ApplyFromCount", count("SELECT count(*) FROM applications WHERE receiver = ?"))
        .flag("HasNewMail", count("SELECT count(*) FROM gifts WHERE receiver = ? AND NOT collected") > 0)
        .text();
}

std::string Service::apply(const Form& form)
{
    const auto [uid, other] = bothPlayers(form);
    // Needed before the steps below, which would otherwise store an application to uid 0.
    if (!other)
        return notDone("没有找到这位玩家");
    if (other == uid)
        return notDone("不能添加自己为好友");
    if (areFriends(uid, other))
        return notDone("对方已经是您的好友了");
    // Two players who apply to each other become friends at once, so applications in both
    // directions do not wait side by side.
    if (isComputer(other) || hasApplied(other, uid))
        return befriend(uid, other);
    // No row is changed when the same application is already stored.
    if (!m_db.change("INSERT OR IGNORE INTO applications VALUES(?, ?)", {uid, other}))
        return notDone("已经申请过了，请等待对方同意");
    return done("好友申请已发送");
}

// The application must have come from the other player; the asker's own does not count. befriend
// removes it.
std::string Service::confirm(const Form& form)
{
    const auto [uid, other] = bothPlayers(form);
    return hasApplied(other, uid) ? befriend(uid, other) : notDone(kNoSuchApplication);
}

// Here the other player is the sender and the asker the receiver; cancel() has it the other way
// round. If 5 applied to 8, both 8 refusing and 5 cancelling drop the pair (5, 8).
std::string Service::refuse(const Form& form)
{
    const auto [uid, other] = bothPlayers(form);
    return dropApplication(other, uid) ? done("已拒绝好友申请") : notDone(kNoSuchApplication);
}

std::string Service::cancel(const Form& form)
{
    const auto [uid, other] = bothPlayers(form);
    return dropApplication(uid, other) ? done("已撤销好友申请") : notDone(kNoSuchApplication);
}

std::string Service::unfriend(const Form& form)
{
    const auto [uid, other] = bothPlayers(form);
    // Removes both directions in one statement, so no one-sided friendship is left.
    const bool were =
        m_db.change("DELETE FROM friendships WHERE (uid, friend) IN (VALUES(?1, ?2), (?2, ?1))", {uid, other});
    return were ? done("已删除好友") : notDone("对方不是您的好友");
}

// False if this sender has already given to this receiver today. The stored row is what blocks the
// second gift, so it must last until the day is over.
bool Service::give(std::int64_t sender, std::int64_t receiver)
{
    constexpr const char* kInsert = "INSERT OR IGNORE INTO gifts(sender, receiver, day, collected) VALUES(?, ?, ?, ?)";
    // A computer-made player collects nothing, so a gift to one is stored as already collected.
    const bool computer = isComputer(receiver);
    if (!m_db.change(kInsert, {sender, receiver, today(), computer ? 1 : 0}))
        return false;
    // The gift in return waits uncollected for the sender. It is reached only after a new gift, so
    // it comes once a day as well.
    if (computer)
        m_db.change(kInsert, {receiver, sender, today(), 0});
    return true;
}

std::string Service::giveToOne(const Form& form)
{
    const auto [uid, other] = bothPlayers(form);
    // Also catches a player who was not found, since nobody is a friend of uid 0.
    if (!areFriends(uid, other))
        return notDone("对方不是您的好友");
    return give(uid, other) ? done("礼物已送出") : notDone("今天已经送过礼物了");
}

std::string Service::giveToAll(const Form& form)
{
    const std::int64_t uid = asker(form).number("uid");
    bool gave = false;
    for (const Row& row : m_db.query("SELECT friend FROM friendships WHERE uid = ?", {uid}))
        gave |= give(uid, row.number("friend"));
    return gave ? done("礼物已送给所有好友") : notDone("今天没有可以赠送的好友了");
}

std::string Service::listGifts(const Form& form)
{
    // The client pays for every entry of the list, and takes no list longer than a friend list: the oldest gifts
    // are listed and marked, and the rest wait for the next collection.
    const std::int64_t uid = asker(form).number("uid");
    // Old marks must go first, or gifts from an earlier listing could add to the new ones and push
    // the list past its limit.
    m_db.change("UPDATE gifts SET listed = 0 WHERE receiver = ? AND NOT collected", {uid});
    // With 35 gifts waiting, the 30 oldest are marked and 5 stay for later. The sender decides
    // between gifts of the same day.
    m_db.change("UPDATE gifts SET listed = 1 WHERE rowid IN (SELECT gifts.rowid FROM gifts JOIN players "
                "ON players.uid = sender WHERE receiver = ? AND NOT collected ORDER BY day, sender LIMIT ?)",
                {uid, std::int64_t{kMaxFriends}});
    // Reads back the marked gifts in the same order. A row stands for a gift, so a sender appears
    // once for each day with a gift still waiting.
    return friendArray(uid, m_db.query("SELECT standings.* FROM gifts JOIN standings ON uid = sender "
                                       "WHERE receiver = ? AND listed AND NOT collected ORDER BY day, uid",
                                       {uid}));
}

std::string Service::collectGifts(const Form& form)
{
    // The client pays for the gifts that it was shown, so one that has come since must wait.
    const int count = m_db.change("UPDATE gifts SET collected = 1 WHERE receiver = ? AND listed AND NOT collected",
                                  {asker(form).number("uid")});
    // Clears old collected gifts of all players. Those of today stay, because give() and
    // friendArray need them to tell that today's gift has been sent. The count above was taken
    // before this, so it is not affected.
    m_db.change("DELETE FROM gifts WHERE collected AND day < ?", {today()});
    return count > 0 ? done("礼物领取成功") : notDone("没有可以领取的礼物");
}

} // namespace server
