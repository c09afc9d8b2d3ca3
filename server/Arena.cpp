// Rank lists, opponents and rewards.

#include "server/Service.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

namespace server {
namespace {

constexpr int kListLength = 20;
/// How many places above and below a player count as near.
constexpr int kNearbyPlaces = 5;
// candidates() fetches this many of the closest players and leaves it to keepSome to bring them
// down to kCandidateCount.
constexpr int kCandidatePool = 6;
constexpr std::size_t kCandidateCount = 4;
constexpr int kDaysPerWeek = 7;
/// 1970 began on a Thursday, and a week begins on Monday.
constexpr int kFirstWeekday = 3;

struct Prize {
    int money;
    int diamonds;
    int exploit;
};
constexpr Prize kDailyPrize{2000, 5, 50};

// One step of the weekly table. It covers the ranks after the lastRank of the step before, up to
// and including its own.
struct WeekPrize {
    std::int64_t lastRank;
    Prize prize;
};
// Must stay sorted by lastRank for the binary search in closeFinishedWeek. The last step reaches
// the largest possible rank, so the search finds a step for every rank and its result can be used
// without a check.
constexpr WeekPrize kWeekPrizes[] = {
    {1, {50'000, 200, 3000}}, {2, {40'000, 150, 2400}}, {3, {30'000, 100, 2000}},
    {10, {20'000, 60, 1200}}, {20, {10'000, 40, 800}},  {std::numeric_limits<std::int64_t>::max(), {5000, 20, 400}}};

// Builds the JSON from the inside out. Finished JSON goes in through raw; the result is stored in
// the rewards table as text, and handOut later passes it on unchanged.
std::string goodsText(const Prize& prize)
{
    JsonObject amounts;
    amounts.add("Money", prize.money).add("Diamond", prize.diamonds).add("Exploit", prize.exploit);
    amounts.add("StrengthAttributeCount", 0);
    JsonObject reward;
    reward.raw("BASEValue", amounts.text()).raw("WPArray", "[]").raw("GDArray", "[]");
    return JsonObject().raw("NETReward", reward.text()).text();
}

} // namespace

// "ID" is the number of the hero, not an id of the player. "Info" is the text that upload()
// stored.
JsonObject Service::arenaEntry(const Row& player)
{
    return describe(player).add("ID", player.number("hero")).add("Info", player.text("info"));
}

std::vector<JsonObject> Service::arenaEntries(const Rows& players)
{
    std::vector<JsonObject> entries;
    std::ranges::transform(players, std::back_inserter(entries), arenaEntry);
    return entries;
}

// Both bounds are included, and they may lie outside the ranking: nearby() asks for -2 to 8 around
// place 3. The flag picks the rank column, which the query names "place" for the filter and the
// order.
Rows Service::placesBetween(bool byFighting, std::int64_t first, std::int64_t last)
{
    return m_db.query("SELECT *, iif(?, fightingRank, scoreRank) AS place FROM standings "
                      "WHERE available AND place BETWEEN ? AND ? ORDER BY place",
                      {byFighting ? 1 : 0, first, last});
}

// After the players come two more objects, the asker's own score rank and then the fighting rank,
// whichever list was asked for. An unknown asker still gets the list, with 0 for both.
std::string Service::topList(const Form& form, bool byFighting)
{
    const std::optional<Row> self = findPlayer(form.text("UserName"));
    std::vector<JsonObject> entries = arenaEntries(placesBetween(byFighting, 1, kListLength));
    entries.push_back(JsonObject().add("CMRank", self ? self->number("scoreRank") : 0));
    entries.push_back(JsonObject().add("FTRank", self ? self->number("fightingRank") : 0));
    return jsonArray(entries);
}

std::string Service::nearby(const Form& form)
{
    const bool byFighting = form.number("type", 0, 1) == 1;
    // Type 1 asks for the ranking by fighting, type 0 for the one by score. From place 12, the
    // query below covers places 7 to 17, the asker's own among them.
    const std::int64_t place = asker(form).number(byFighting ? "fightingRank" : "scoreRank");
    const Rows players = placesBetween(byFighting, place - kNearbyPlaces, place + kNearbyPlaces);
    // Place 0 stands for no place in the ranking. A single row is no neighbour either, since the
    // asker's own place lies within the range.
    if (place == 0 || players.size() <= 1)
        throw Refusal{status::kNobodyNear, "nobody is near"};
    return jsonArray(arenaEntries(players));
}

std::string Service::candidates(const Form& form)
{
    // The distance is taken from the value in the request, not from the stored one. The uid
    // settles ties, so equal distances give a stable order.
    Rows players = m_db.query("SELECT * FROM standings WHERE available AND uid != ? "
                              "ORDER BY abs(fighting - ?), uid LIMIT ?",
                              {asker(form, "userID").number("uid"),
                               form.number("FightingValue", 0, std::numeric_limits<int>::max()), kCandidatePool});
    keepSome(players, kCandidateCount);
    // Without an opponent the body is empty, not an empty array.
    return players.empty() ? "" : jsonArray(arenaEntries(players));
}

// An unknown player gives an object with nothing but a false searchResult.
std::string Service::search(const Form& form)
{
    const std::optional<Row> player = findPlayer(form.text("UserID"));
    return (player ? arenaEntry(*player) : JsonObject()).flag("searchResult", player.has_value()).text();
}

// Does its work on the first call in a new week and returns early on later ones. If several weeks
// have gone by, they are closed as one, with the ranks of the moment.
void Service::closeFinishedWeek()
{
    // Day 0, a Thursday, gives (0 + 3) / 7 = 0. Day 4, the first Monday, gives 7 / 7 = 1, and so
    // do the days up to Sunday, day 10.
    const std::int64_t week = (today() + kFirstWeekday) / kDaysPerWeek;
    // A missing setting reads as week 0, so a new database goes on and stores the current week.
    if (week <= m_db.number("SELECT value FROM settings WHERE name = 'week'"))
        return;
    // The rows are fetched in full before the first INSERT. This must come before the UPDATE
    // below, which clears the playedThisWeek flag that picks the winners.
    for (const Row& player : m_db.query("SELECT uid, scoreRank FROM standings WHERE playedThisWeek")) {
        const std::int64_t rank = player.number("scoreRank");
        // Finds the first step whose lastRank is not below the rank: rank 3 gets the third step,
        // rank 4 the one up to 10, rank 21 the last.
        const Prize& prize = std::ranges::lower_bound(kWeekPrizes, rank, {}, &WeekPrize::lastRank)->prize;
        m_db.change("INSERT INTO rewards(uid, description, goods, weekRank) VALUES(?, ?, ?, ?)",
                    {player.number("uid"), fmt::format("上周竞技场排名第{}名", rank), goodsText(prize), rank});
    }
    // Registered players start again from the same score, whether they played or not;
    // computer-made ones keep theirs.
    m_db.change("UPDATE players SET score = ?, playedThisWeek = 0 WHERE NOT computer", {kStartingScore});
    m_db.change("INSERT OR REPLACE INTO settings VALUES('week', ?)", {week});
}

std::string Service::reward(const Form& form)
{
    const std::int64_t uid = asker(form).number("uid");
    // Test and mark are one statement, so a second request on the same day changes no row and adds
    // no reward. Days that were missed are not made up for, because rewardDay moves straight to
    // today.
    if (m_db.change("UPDATE players SET rewardDay = ?1 WHERE uid = ?2 AND rewardDay < ?1", {today(), uid})) {
        const std::string description = fmt::format("欢迎回到竞技场！今日奖励：金币{}、钻石{}、功勋{}。",
                                                    kDailyPrize.money, kDailyPrize.diamonds, kDailyPrize.exploit);
        // Leaves weekRank to the default of the column. That has to be 0 and not NULL, or the
        // comparison in handOut would not find the reward.
        m_db.change("INSERT INTO rewards(uid, description, goods) VALUES(?, ?, ?)",
                    {uid, description, goodsText(kDailyPrize)});
    }
    // Gives the oldest daily reward that is waiting, which need not be the one just added.
    return handOut(uid, false);
}

// Adds nothing itself; the rewards it hands out are written by closeFinishedWeek.
std::string Service::weekReward(const Form& form)
{
    return handOut(asker(form).number("uid"), true);
}

std::string Service::handOut(std::int64_t uid, bool weekly)
{
    // Taking and deleting are one statement, so a reward goes out once. A weekRank above 0 marks a
    // weekly reward. When none is waiting, min(id) is NULL, which equals no id, and the result is
    // empty.
    const Rows due = m_db.query("DELETE FROM rewards WHERE id = "
                                "(SELECT min(id) FROM rewards WHERE uid = ? AND (weekRank > 0) = ?) RETURNING *",
                                {uid, weekly ? 1 : 0});
    JsonObject reply;
    reply.add("NeedReward", due.empty() ? 0 : 1);
    // Runs at most once, as the query picks a single id. Without a reward the reply is just
    // NeedReward 0.
    for (const Row& reward : due) {
        reply.add("weekRank", reward.number("weekRank")).add("Describe", reward.text("description"));
        reply.add("RewardGoods", reward.text("goods"));
    }
    return reply.text();
}

} // namespace server
