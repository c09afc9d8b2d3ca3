#pragma once

#include "platform/backend/Clocks.h"
#include "platform/backend/Host.h"
#include "platform/backend/TemporaryFolder.h"
#include "platform/base/Log.h"
#include "platform/base/SilentAudioDevice.h"

#include <utility>

namespace platform {

class Renderer;

struct HeadlessOptions {
    std::string assetFolder = defaultAssetFolder();
    /// Empty: a temporary folder that dies with the host.
    std::string saveFolder;
    std::int64_t seed = 1;
    /// Seconds since 1970; by default a Wednesday noon, UTC.
    std::int64_t startSeconds = 1'717'588'800;
    bool offline = false;
    /// Waits for the server before each frame, so that replies come on the same frame in every run.
    bool waitsForReplies = true;
    /// Lines from this level up are kept in `logLines`.
    LogLevel keptLevel = LogLevel::Info;
    /// Kept lines from this level up also go to standard error.
    std::optional<LogLevel> printedLevel = LogLevel::Error;
};

/// A host with no display and no sound, on a virtual clock: for tests, previews and the driver. It runs as fast as
/// the processor allows and repeats exactly. A scene can be run with or without an application:
///
///     HeadlessHost host;
///     Director::shared().runScene(scene);
///     host.step(10);
///     savePng(host.screenshot(), "scene.png");
class HeadlessHost {
public:
    static constexpr std::chrono::milliseconds kFrameTime{25};

    explicit HeadlessHost(HeadlessOptions options = {});
    ~HeadlessHost();

    bool launch(std::unique_ptr<Application> application);
    /// False once the game has asked to leave or has failed; `step` then does nothing.
    bool isRunning() const { return m_host->isRunning(); }
    void step(int frames = 1);
    int frameCount() const { return m_frameCount; }
    void setInBackground(bool inBackground) { m_host->setInBackground(inBackground); }

    /// The screen at `scale` pixels a point. The first call starts OpenGL; if that fails, the image is empty and an
    /// error is logged.
    Image screenshot(float scale = 1);
    /// The labels' texts on the screen, in drawing order. Needs no OpenGL.
    std::vector<std::string> drawnTexts();

    /// With the save folder filled in.
    const HeadlessOptions& options() const { return m_options; }
    VirtualClock& clock() { return m_clock; }
    SilentAudioDevice& audio() { return m_audio; }
    NativeBridge& bridge() { return m_host->bridge(); }

    const std::vector<std::string>& logLines() const { return m_logLines; }
    /// The lines logged with `logError`.
    const std::vector<std::string>& errors() const { return m_errors; }
    /// The same, and forgets them: for a test that expects some.
    std::vector<std::string> takeErrors() { return std::exchange(m_errors, {}); }
    void clearLog();

private:
    void writeLog(LogLevel level, std::string_view line);

    HeadlessOptions m_options;
    std::optional<TemporaryFolder> m_temporaryFolder;
    VirtualClock m_clock;
    SilentAudioDevice m_audio;
    std::unique_ptr<Renderer> m_renderer;
    std::optional<Host> m_host;
    std::vector<std::string> m_logLines;
    std::vector<std::string> m_errors;
    int m_frameCount = 0;
};

} // namespace platform
