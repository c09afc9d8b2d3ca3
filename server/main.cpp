/*
 * Reads the options and ZORAD_SALT, starts the server and sleeps until SIGINT or SIGTERM arrives.
 * Mistakes in the address or the salt, and a failed start, go through `refuse` to the error stream
 * and end the program with a failure code. After a successful start the server's URL is printed to
 * standard output.
 */
#include "server/Server.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <csignal>
#include <ctime>
#include <filesystem>
#include <random>

namespace {

constexpr int kLastPort = 65535;

int refuse(std::string_view reason)
{
    fmt::print(stderr, "zorad-server: {}\n", reason);
    return EXIT_FAILURE;
}

// Splits at the last colon, so the host may hold colons itself: "::1:8470" gives "::1" and 8470.
// ":8470" fails for want of a host. `options` may be partly filled when this returns false.
bool takeAddress(const std::string& address, server::Options& options)
{
    const std::size_t colon = address.rfind(':');
    options.host = address.substr(0, colon);
    return colon != std::string::npos && colon > 0 &&
           CLI::detail::lexical_cast(address.substr(colon + 1), options.port) && options.port >= 0 &&
           options.port <= kLastPort;
}

std::string defaultAssetFolder()
{
    std::error_code error;
    // A program at /opt/zorad/bin/zorad-server gets /opt/zorad/assets. If the link cannot be read,
    // the path is empty and the result is the relative "assets".
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "assets";
}

} // namespace

// CLI11 throws only for a mistake in the table of options, which the first run shows.
int main(int argc, char** argv) // NOLINT(bugprone-exception-escape)
{
    server::Options options{.clock = [] { return std::time(nullptr); }, .seed = std::random_device()()};
    std::string address = "127.0.0.1:8470";
    std::string assetFolder = defaultAssetFolder();

    CLI::App app("The game server of Zorad, for several players on a trusted network.", "zorad-server");
    app.footer("The environment variable ZORAD_SALT must hold the same text here and for every player.");
    app.set_version_flag("--version", "zorad-server " ZORAD_VERSION);
    app.add_option("--db", options.databaseFile, "The database; made when missing")->type_name("FILE")->required();
    app.add_option("--listen", address, "Port 0 takes a free one")->type_name("HOST:PORT")->capture_default_str();
    app.add_option("--assets", assetFolder, "The compiled content, for a new database's players")->type_name("DIR");
    CLI11_PARSE(app, argc, argv);

    if (!takeAddress(address, options))
        return refuse("--listen needs HOST:PORT");
    const char* salt = std::getenv("ZORAD_SALT");
    if (!salt || !*salt)
        return refuse("set ZORAD_SALT to a secret text, the same here and for every player");
    options.salt = salt;
    options.playersFile = assetFolder + server::kPlayersAsset;

    // Blocked before any thread starts, so that only the wait below hears them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Threads inherit the mask of the thread that starts them, and sigwait needs its signals
    // blocked.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    std::string error;
    const auto running = server::Server::start(options, error);
    if (!running)
        return refuse(error);
    fmt::print("{}\n", running->url());
    // Output to a pipe is buffered, so without the flush a program waiting for the URL would not
    // see it while the server runs.
    std::fflush(stdout);
    int signal = 0;
    sigwait(&stopSignals, &signal);
    return EXIT_SUCCESS;
}
