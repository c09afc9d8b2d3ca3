/*
 * Runs a `Host` without display or sound, on a virtual clock that moves by a fixed step for each
 * frame. Log lines are gathered here through a sink that lasts from the start of construction
 * until the inner host is gone. Pictures and texts are obtained by rendering the current scene
 * into a fresh draw list, which does not advance time.
 */
#include "platform/backend/HeadlessHost.h"

#include "platform/backend/Renderer.h"
#include "platform/base/Chance.h"
#include "platform/base/Failure.h"
#include "platform/scene/Application.h"
#include "platform/scene/Director.h"
#include "platform/scene/DrawList.h"

#include <filesystem>

namespace platform {

HeadlessHost::HeadlessHost(HeadlessOptions options)
    : m_options(std::move(options)), m_clock(m_options.startSeconds * 1000, m_options.seed)
{
    // Set before the host is made, so that what is logged during its construction is kept too.
    setLogSink([this](LogLevel level, std::string_view line) { writeLog(level, line); }, m_options.keptLevel);
    if (m_options.saveFolder.empty())
        m_options.saveFolder = m_temporaryFolder.emplace().path();
    m_host.emplace(Host::Setup{.assetFolder = m_options.assetFolder,
                               .saveFolder = m_options.saveFolder,
                               .deviceId = fmt::format("{:032x}", static_cast<std::uint64_t>(m_options.seed)),
                               .offline = m_options.offline},
                   m_clock, m_audio);
    // The clock, the device id and the chance generator all start from the options, so equal
    // options give equal runs.
    chance::seed(m_options.seed);

    std::error_code error;
    std::filesystem::create_directories(m_options.saveFolder, error);
    // This has to come after the host is made, because its constructor clears any failure. From
    // here on `launch` returns false and `step` does nothing.
    if (error)
        fail("cannot make the save folder {}: {}", m_options.saveFolder, error.message());
}

HeadlessHost::~HeadlessHost()
{
    // The host's end may still log, so the sink, which writes into this object, is taken away only
    // afterwards.
    m_host.reset();
    setLogSink(nullptr);
}

bool HeadlessHost::launch(std::unique_ptr<Application> application)
{
    return isRunning() && m_host->launch(std::move(application));
}

void HeadlessHost::step(int frames)
{
    for (int frame = 0; frame < frames && isRunning(); ++frame) {
        if (m_options.waitsForReplies)
            m_host->waitForReplies();
        // The clock moves before the frame runs, so the frame sees its own time: 10 frames take
        // 250 milliseconds. Time and count go on in the background too, where `runFrame` does
        // nothing.
        m_clock.advance(kFrameTime);
        ++m_frameCount;
        m_host->runFrame(std::chrono::duration<float>(kFrameTime).count());
    }
}

Image HeadlessHost::screenshot(float scale)
{
    std::string error;
    // A failed start leaves this null, so the next call tries again and logs again.
    if (!m_renderer)
        m_renderer = Renderer::createOffscreen(error);
    if (!m_renderer) {
        logError("{}", error);
        return {};
    }
    DrawList list;
    Director::shared().render(list);
    return m_renderer->capture(list, scale);
}

std::vector<std::string> HeadlessHost::drawnTexts()
{
    DrawList list;
    // Must come before rendering, which is when the texts are noted.
    list.setNotesTexts(true);
    Director::shared().render(list);
    std::vector<std::string> texts;
    for (const DrawList::Text& text : list.texts())
        texts.push_back(text.text);
    return texts;
}

void HeadlessHost::clearLog()
{
    m_logLines.clear();
    m_errors.clear();
}

void HeadlessHost::writeLog(LogLevel level, std::string_view line)
{
    m_logLines.emplace_back(line);
    if (level == LogLevel::Error)
        m_errors.emplace_back(line);
    if (m_options.printedLevel && level >= *m_options.printedLevel)
        fmt::print(stderr, "{}\n", line);
}

} // namespace platform
