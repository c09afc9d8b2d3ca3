/*
 * Answers the game's operations from a SQLite database. The constructor creates and fills a new
 * database; after that, `answer` picks a handler by path and runs it in one transaction, once a
 * finished week has been closed. The other functions are helpers for looking up players and
 * settings, counting days, choosing rows at random and building the JSON for a player.
 */
#include "server/Service.h"

#include <algorithm>
#include <ctime>
#include <fstream>

namespace server {
namespace {

constexpr std::int64_t kSecondsPerDay = 86'400;
constexpr std::int64_t kDayStartSeconds = 6 * 3600;

// In `standings`, `info = ''` sorts players without a snapshot last, so they take no place from
// the others, and the factor `info != ''` turns their rank into 0. With scores A 120, B 150
// without a snapshot and C 100, the score ranks are A 1, C 2, B 0. Equal values are ordered by
// uid, so no two available players share a rank. The key of `gifts` allows one gift a day from a
// sender to the same receiver.
constexpr const char* kSchema = R"(
CREATE TABLE players(
    uid INTEGER PRIMARY KEY, userId TEXT NOT NULL UNIQUE, nickname TEXT NOT NULL, icon INTEGER NOT NULL DEFAULT 4,
    hero INTEGER NOT NULL DEFAULT 0, level INTEGER NOT NULL DEFAULT 0, fighting INTEGER NOT NULL DEFAULT 0,
    score INTEGER NOT NULL, info TEXT NOT NULL DEFAULT '', computer INTEGER NOT NULL DEFAULT 0,
    playedThisWeek INTEGER NOT NULL DEFAULT 0, rewardDay INTEGER NOT NULL DEFAULT 0);
-- Only a player who has uploaded a snapshot is available, and has ranks.
CREATE VIEW standings AS SELECT *, info != '' AS available,
    (info != '') * row_number() OVER (ORDER BY info = '', score DESC, uid) AS scoreRank,
    (info != '') * row_number() OVER (ORDER BY info = '', fighting DESC, uid) AS fightingRank FROM players;
CREATE TABLE applications(sender INTEGER, receiver INTEGER, PRIMARY KEY(sender, receiver));
-- Each friendship is here twice, once from each side.
CREATE TABLE friendships(uid INTEGER, friend INTEGER, PRIMARY KEY(uid, friend));
CREATE TABLE gifts(sender INTEGER, receiver INTEGER, day INTEGER, listed INTEGER NOT NULL DEFAULT 0,
    collected INTEGER NOT NULL DEFAULT 0, PRIMARY KEY(receiver, sender, day));
CREATE TABLE rewards(id INTEGER PRIMARY KEY, uid INTEGER NOT NULL, description TEXT NOT NULL, goods TEXT NOT NULL,
    weekRank INTEGER NOT NULL DEFAULT 0);
CREATE TABLE complaints(time INTEGER, device TEXT, complaint TEXT, contact TEXT);
CREATE TABLE reports(userId TEXT PRIMARY KEY, phone TEXT, data TEXT);
CREATE TABLE settings(name TEXT PRIMARY KEY, value NOT NULL);
INSERT INTO settings VALUES('notice', '欢迎来到竞技场！每周一早上六点结算排名并发放奖励。');
PRAGMA user_version = 1;
)";

} // namespace

Service::Service(const Options& options) : m_options(options), m_db(options.databaseFile), m_chance(options.seed)
{
    // A new SQLite file reports `user_version` 0 and the schema's last statement sets it to 1, so
    // later starts skip both steps. The commit is reached only after the schema and the computer
    // players are in, because a half-filled database marked as version 1 would never be completed.
    Database::Transaction transaction(m_db);
    if (m_db.number("PRAGMA user_version") == 0) {
        m_db.script(kSchema);
        addComputerPlayers();
    }
    transaction.commit();
}

void Service::addComputerPlayers()
{
    std::ifstream file(m_options.playersFile);
    std::string players;
    // With NUL as the delimiter, one call reads the whole JSON text. An empty file fails here just
    // like a missing one.
    if (!std::getline(file, players, '\0'))
        throw std::runtime_error("cannot read " + m_options.playersFile);
    // `json_each` yields one row per element of the array, and SQLite assigns the uids. A key
    // missing from an element gives NULL, which the NOT NULL columns reject instead of using their
    // defaults; one bad or duplicate player therefore fails the whole insert.
    m_db.change("INSERT INTO players(userId, nickname, icon, hero, level, fighting, score, info, computer) "
                "SELECT value->>'userId', value->>'nickname', value->>'icon', value->>'hero', value->>'level', "
                "value->>'fighting', value->>'score', value->>'info', 1 FROM json_each(?)",
                {players});
}

std::string Service::answer(Method method, std::string_view path, const Form& form)
{
    struct Route {
        std::string_view path;
        Method method;
        std::string (Service::*handler)(const Form&);
    };
    using enum Method;
    // Paths are relative to the server's base path and compared exactly, case included. A new
    // operation needs a row here to be reachable.
    static constexpr Route kRoutes[] = {
        {"fastregist.jsp", Get, &Service::registerPlayer},
        {"checkUserIDEX.jsp", Get, &Service::checkUser},
        {"updateInfoEncoderEX.jsp", Post, &Service::upload},
        {"updateComplain.jsp", Post, &Service::complain},
        {"updatePlayerInfo.jsp", Post, &Service::storePlayerInfo},
        {"version.jsp", Get, &Service::version},
        {"checkNotice.jsp", Get, &Service::notice},
        {"serverTime.jsp", Get, &Service::time},
        {"serverTimeWithForbid.jsp", Get, &Service::timeForFeature},
        {"TopList.jsp", Get, &Service::scoreList},
        {"FTTopList.jsp", Get, &Service::fightingList},
        {"nearByPlayer.jsp", Get, &Service::nearby},
        {"randomPKEX.jsp", Post, &Service::candidates},
        {"searchUser.jsp", Post, &Service::search},
        {"checkReward.jsp", Get, &Service::reward},
        {"checkPKWeekReward.jsp", Get, &Service::weekReward},
        {"friendSystems/recommandFriends.jsp", Post, &Service::suggestions},
        {"friendSystems/getFriendInfo.jsp", Post, &Service::friends},
        {"friendSystems/searchMYFriendInfo.jsp", Post, &Service::counters},
        {"friendSystems/addFriends.jsp", Post, &Service::apply},
        {"friendSystems/confirmAddFriends.jsp", Post, &Service::confirm},
        {"friendSystems/refuseAddFriends.jsp", Post, &Service::refuse},
        {"friendSystems/cancelAddFriends.jsp", Post, &Service::cancel},
        {"friendSystems/deleteAFriends.jsp", Post, &Service::unfriend},
        {"mailSystem/sendMail2AFriend.jsp", Post, &Service::giveToOne},
        {"mailSystem/sendMail2AllFriend.jsp", Post, &Service::giveToAll},
        {"mailSystem/getAllMail.jsp", Post, &Service::listGifts},
        {"mailSystem/receiveAllMail.jsp", Post, &Service::collectGifts},
    };

    const Route* route = std::ranges::find(kRoutes, path, &Route::path);
    if (route == std::end(kRoutes))
        throw Refusal{status::kNotFound, "no such operation"};
    if (route->method != method)
        throw Refusal{status::kWrongMethod, "wrong method"};
    // Begun only after the route checks, so a refused path or method leaves the database alone.
    // The week is closed first, so that the handler sees the new week's scores. A handler that
    // throws skips the commit, for its own changes and the closing alike.
    Database::Transaction transaction(m_db);
    closeFinishedWeek();
    std::string body = (this->*route->handler)(form);
    transaction.commit();
    return body;
}

std::optional<Row> Service::findPlayer(const std::string& userId)
{
    // `userId` is unique, so there is one row at most. The filter applies to the finished view, so
    // the ranks still count all the players.
    Rows rows = m_db.query("SELECT * FROM standings WHERE userId = ?", {userId});
    return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
}

Row Service::asker(const Form& form, const std::string& key)
{
    std::optional<Row> player = findPlayer(form.text(key));
    if (!player)
        throw Refusal{status::kForbidden, "unknown player"};
    return std::move(*player);
}

std::string Service::setting(const std::string& name)
{
    // The `value` column has no declared type and may hold numbers as well as text, hence the
    // cast. A missing setting and an empty one both come back as "".
    const Rows rows = m_db.query("SELECT CAST(value AS TEXT) AS value FROM settings WHERE name = ?", {name});
    return rows.empty() ? "" : rows.front().text("value");
}

std::int64_t Service::today() const
{
    const std::time_t now = m_options.clock();
    std::tm local{};
    localtime_r(&now, &local);
    // Shifts the time to local, then back by six hours, so that the number changes at 06:00. At
    // 05:59 local time on 2 January 1970 the sum is 107,940 - 21,600 = 86,340, which gives day 0;
    // a minute later it is 86,400, which gives day 1.
    return (now + local.tm_gmtoff - kDayStartSeconds) / kSecondsPerDay;
}

void Service::keepSome(Rows& rows, std::size_t count)
{
    // Shuffling everything before cutting gives each row the same chance and leaves the kept ones
    // in random order. The minimum keeps `resize` from adding blank rows: 3 rows with a count of 5
    // stay 3.
    std::ranges::shuffle(rows, m_chance);
    rows.resize(std::min(rows.size(), count));
}

JsonObject Service::describe(const Row& player)
{
    // Pairs of reply member and column. `available`, `scoreRank` and `fightingRank` exist only in
    // the view, so the row must come from `standings`, not from `players`.
    static constexpr std::pair<const char*, const char*> kMembers[] = {
        {"Id", "uid"},           {"UserID", "userId"},      {"NickName", "nickname"},      {"Available", "available"},
        {"Icon", "icon"},        {"Level", "level"},        {"FightingValue", "fighting"}, {"Score", "score"},
        {"CMRank", "scoreRank"}, {"FTRank", "fightingRank"}};
    JsonObject json;
    for (const auto& [member, column] : kMembers)
        json.add(member, player.columns.at(column));
    return json;
}

} // namespace server
