#pragma once

#include "core/app/Launch.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <optional>

// What the command lines of `zorad` and `zorad-drive` have in common.

namespace desktop {

constexpr int kExitBadOption = 2;

inline void addServerOptions(CLI::App& app, game::Settings& settings)
{
    const auto toBaseUrl = [](std::string url) {
        while (url.ends_with('/'))
            url.pop_back();
        if (!url.starts_with("http://") && !url.starts_with("https://"))
            throw CLI::ValidationError("the URL must look like http://HOST:PORT/PATH");
        return url;
    };
    CLI::Option* server = app.add_option("--server", settings.serverUrl, "The game server to play with");
    server->type_name("URL")->transform(toBaseUrl);
    app.add_flag("--offline", settings.offline, "Play without any server")->excludes(server);
    app.callback([&settings] {
        if (settings.serverUrl.empty())
            return;
        const char* salt = std::getenv("ZORAD_SALT");
        if (!salt || !*salt)
            throw CLI::ValidationError("--server needs the server's salt in the environment variable ZORAD_SALT");
        settings.salt = salt;
    });
}

/// An exit code when the program is done already: after the help, the version, or one line about a bad option.
inline std::optional<int> parseCommandLine(CLI::App& app, int argc, const char* const* argv)
{
    app.set_version_flag("--version", app.get_name() + " " ZORAD_VERSION);
    try {
        app.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& request) {
        return app.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", app.get_name(), error.what());
        return kExitBadOption;
    }
}

} // namespace desktop
