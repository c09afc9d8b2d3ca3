#pragma once

#include "server/Server.h"
#include "server/Wire.h"

#include <random>

namespace server {

constexpr int kStartingScore = 100;

/// The server's rules: it turns a request into the body of its reply. One thread at a time may use it.
class Service {
public:
    /// Opens the database, and fills a new one. `options` must outlive the service.
    explicit Service(const Options& options);

    /// One transaction. Throws a `Refusal` for a request that it does not take.
    std::string answer(Method method, std::string_view path, const Form& form);

private:
    void addComputerPlayers();
    /// A row of the view `standings`.
    std::optional<Row> findPlayer(const std::string& userId);
    /// The player who asks; an unknown one is refused.
    Row asker(const Form& form, const std::string& key = "UserID");
    std::string setting(const std::string& name);
    /// Days since 1970. A day begins at six in the morning, as the game's does.
    std::int64_t today() const;
    /// Keeps `count` of the rows, by chance.
    void keepSome(Rows& rows, std::size_t count);
    /// The members that every reply about a player has.
    static JsonObject describe(const Row& player);

    // Accounts.cpp
    std::string registerPlayer(const Form& form);
    std::string checkUser(const Form& form);
    std::string upload(const Form& form);
    std::string complain(const Form& form);
    std::string storePlayerInfo(const Form& form);
    std::string version(const Form& form);
    std::string notice(const Form& form);
    std::string time(const Form& form);
    std::string timeForFeature(const Form& form);

    // Arena.cpp
    static JsonObject arenaEntry(const Row& player);
    static std::vector<JsonObject> arenaEntries(const Rows& players);
    Rows placesBetween(bool byFighting, std::int64_t first, std::int64_t last);
    /// Once a new week has begun: awards the last one's ranks, and starts the scores afresh.
    void closeFinishedWeek();
    std::string topList(const Form& form, bool byFighting);
    std::string scoreList(const Form& form) { return topList(form, false); }
    std::string fightingList(const Form& form) { return topList(form, true); }
    std::string nearby(const Form& form);
    std::string candidates(const Form& form);
    std::string search(const Form& form);
    std::string reward(const Form& form);
    std::string weekReward(const Form& form);
    std::string handOut(std::int64_t uid, bool weekly);

    // Friends.cpp
    /// The asker's uid, and that of the player meant; 0 for an unknown one.
    std::pair<std::int64_t, std::int64_t> bothPlayers(const Form& form);
    std::string friendArray(std::int64_t viewer, const Rows& players);
    bool areFriends(std::int64_t uid, std::int64_t other);
    bool isComputer(std::int64_t uid);
    bool hasApplied(std::int64_t sender, std::int64_t receiver);
    bool dropApplication(std::int64_t sender, std::int64_t receiver);
    std::string befriend(std::int64_t uid, std::int64_t other);
    bool give(std::int64_t sender, std::int64_t receiver);
    std::string suggestions(const Form& form);
    std::string friends(const Form& form);
    std::string counters(const Form& form);
    std::string apply(const Form& form);
    std::string confirm(const Form& form);
    std::string refuse(const Form& form);
    std::string cancel(const Form& form);
    std::string unfriend(const Form& form);
    std::string giveToOne(const Form& form);
    std::string giveToAll(const Form& form);
    std::string listGifts(const Form& form);
    std::string collectGifts(const Form& form);

    const Options& m_options;
    Database m_db;
    std::mt19937_64 m_chance;
};

} // namespace server
