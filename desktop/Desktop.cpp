/*
 * Starts the desktop program and plays until the window loop ends. Options, assets and the save
 * folder are checked first, each with an early exit and one line on stderr. Then come log, window,
 * sound, clock and, if wanted, an embedded game server, whose address and salt go into the
 * settings before the application is created from them. Missing sound or a missing server only
 * lowers the service; a missing window ends the program.
 */
#include "desktop/Desktop.h"

#include "desktop/LogFile.h"
#include "desktop/MainLoop.h"
#include "desktop/Options.h"
#include "desktop/SaveFolder.h"
#include "platform/backend/Clocks.h"
#include "platform/backend/Host.h"
#include "platform/backend/Mixer.h"
#include "platform/backend/Window.h"
#include "platform/base/Failure.h"
#include "platform/base/Log.h"
#include "platform/base/SilentAudioDevice.h"
#include "platform/scene/Application.h"
#include "server/Server.h"

#include <malloc.h>

#include <filesystem>

namespace desktop {
namespace {

using namespace platform;

constexpr Size kWindowSize{1200, 720};
/// Blocks from this size on are mapped on their own, and go back to the system when freed.
constexpr int kMappedBlockBytes = 256 * 1024;
// Every asset folder has the font.
constexpr const char* kLandmarkAsset = "/fontlib/thght.ttf";

int refuse(std::string_view reason)
{
    fmt::print(stderr, "zorad: {}\n", reason);
    return EXIT_FAILURE;
}

std::unique_ptr<AudioDevice> openAudio()
{
    std::string error;
    if (std::unique_ptr<AudioDevice> mixer = openMixer(error))
        return mixer;
    logWarning("no sound device: {}", error);
    fmt::print(stderr, "zorad: warning: no sound device, playing without sound\n");
    return std::make_unique<SilentAudioDevice>();
}

} // namespace

int run(int argc, const char* const* argv, const ApplicationFactory& createApplication)
{
    // Decoded pictures and sounds come and go by the megabyte. By default the allocator would soon keep such blocks
    // in its heap once freed, where they stay resident for good.
    mallopt(M_MMAP_THRESHOLD, kMappedBlockBytes);
    Options options;
    // A value here means that the program is done, which includes a mere request for help.
    if (const std::optional<int> exitCode = parseOptions(argc, argv, options))
        return *exitCode;
    // With the error code a path that cannot be examined counts as missing instead of throwing.
    if (std::error_code code; !std::filesystem::exists(options.assetFolder + kLandmarkAsset, code))
        return refuse(fmt::format("no assets in {}: build them with ./play, or give --assets", options.assetFolder));

    std::string error;
    // Claimed before the log opens, because LogFile renames the old log in this folder. A refused
    // start leaves that log alone.
    const std::optional<SaveFolder> saveFolder = SaveFolder::claim(options.saveFolder, error);
    if (!saveFolder)
        return refuse(error);
    // Opened ahead of window, sound and server, so that their warnings reach the file.
    const LogFile log(options.saveFolder, options.verbose);
    const std::unique_ptr<Window> window = Window::open({"Zorad", kWindowSize, options.fullscreen}, error);
    if (!window)
        return refuse(error);
    const std::unique_ptr<AudioDevice> audio = openAudio();

    // Declared before the server, whose time callback holds a reference to it; locals are
    // destroyed in reverse order, so the clock outlives the server.
    SystemClock clock;
    std::unique_ptr<server::Server> ownServer;
    // Neither --offline nor a given --server starts an embedded one. The reference writes through
    // to options, which the host and the application read below.
    if (game::Settings& settings = options.settings; !settings.offline && settings.serverUrl.empty()) {
        ownServer = server::Server::startEmbedded(
            options.assetFolder, options.saveFolder, [&clock] { return clock.nowMilliseconds() / 1000; },
            clock.launchSeed(), error);
        if (ownServer) {
            settings.serverUrl = ownServer->url();
            settings.salt = ownServer->salt();
        } else {
            logWarning("no game server: {}", error);
            fmt::print(stderr, "zorad: warning: {}, playing offline\n", error);
            settings.offline = true;
        }
    }
    // Made after the server settings are final, since it copies or reads the offline choice here.
    Host host({options.assetFolder, options.saveFolder, saveFolder->deviceId(), options.settings.offline}, clock,
              *audio);
    if (host.launch(createApplication(options.settings)))
        runMainLoop(*window, host);
    // A failure recorded during launch or play becomes the message and the exit code.
    return failure() ? refuse(*failure()) : EXIT_SUCCESS;
}

} // namespace desktop
