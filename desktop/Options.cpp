/*
 * Sets the default folders, then has CLI11 write what the command line gives straight into the
 * caller's `Options`.
 */
#include "desktop/Options.h"

#include "desktop/CommandLine.h"
#include "platform/backend/Host.h"

namespace desktop {
namespace {

constexpr const char* kControls = R"(The mouse is a finger. Keys:
  W A S D, arrows   walk          J, Space   attack
  K L U I O P       skills        1 2 3 4    potions
  F                 fury          E          talk
  Esc               pause         F11        full screen)";

std::string defaultSaveFolder()
{
    // A relative path is passed over, and so is an empty one, which starts with its terminator.
    // "/data" gives "/data/zorad".
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return std::string(data) + "/zorad";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/zorad";
    // `SaveFolder::claim` turns an empty path into an error, unless --save-dir has replaced it by
    // then.
    return {};
}

} // namespace

std::optional<int> parseOptions(int argc, const char* const* argv, Options& options)
{
    // The defaults come before the options are added, because `capture_default_str` takes the
    // value of that moment for the help text.
    options.assetFolder = platform::defaultAssetFolder();
    options.saveFolder = defaultSaveFolder();

    CLI::App app("Zorad, a side-scrolling action role-playing game.", "zorad");
    app.footer(kControls);
    app.add_flag("--fullscreen", options.fullscreen, "Start on the full screen");
    app.add_option("--save-dir", options.saveFolder, "Where the saves and the log go")
        ->type_name("DIR")
        ->capture_default_str();
    app.add_option("--assets", options.assetFolder, "The compiled content")->type_name("DIR");
    addServerOptions(app, options.settings);
    app.add_flag("--verbose", options.verbose, "Log everything, and to the terminal too");
    return parseCommandLine(app, argc, argv);
}

} // namespace desktop
