#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace server {

/// The computer-made players, within the compiled content.
constexpr const char* kPlayersAsset = "/server/players.json";

/// How long a client may take over its exchange. A connection that takes longer is closed, so that slow and idle
/// clients hold no worker for long.
struct Patience {
    /// From the connection to the first byte of the request.
    std::chrono::milliseconds toBegin{5000};
    /// From the connection to the last byte of the request, its body included.
    std::chrono::milliseconds toSend{10000};
    /// From the moment a worker takes the connection up to the last byte of the reply.
    std::chrono::milliseconds toFinish{20000};
};

struct Options {
    std::string databaseFile;
    /// The players with whom a new database starts.
    std::string playersFile;
    std::string salt;
    std::string host = "127.0.0.1";
    /// 0 takes a free one.
    int port = 0;
    /// Seconds since 1970. The server's threads call it.
    std::function<std::int64_t()> clock;
    std::uint64_t seed = 0;
    /// Leaves the database alone until the first request, so that a game that stays offline pays nothing for it.
    bool opensOnDemand = false;
    Patience patience;
};

/// The game server, on threads of its own for as long as this object lives. See docs/protocol.md.
class Server {
public:
    /// Null, with the reason in `error`, when it cannot listen or open its database.
    static std::unique_ptr<Server> start(Options options, std::string& error);
    /// A game's own server: on a free loopback port, with a random salt and its database among the saves.
    static std::unique_ptr<Server> startEmbedded(const std::string& assetFolder, const std::string& saveFolder,
                                                 std::function<std::int64_t()> clock, std::uint64_t seed,
                                                 std::string& error);

    virtual ~Server() = default;
    /// The base URL for clients.
    virtual std::string url() const = 0;
    virtual const std::string& salt() const = 0;
};

} // namespace server
