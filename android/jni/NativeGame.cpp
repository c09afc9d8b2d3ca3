/*
 * Runs the game for a Java shell: construction opens the sound, installs the Java bridge and
 * launches the application. Afterwards the shell maps its pixels to screen points and asks for
 * pictures, which an offscreen renderer draws.
 */
#include "android/jni/NativeGame.h"

#include "platform/backend/Mixer.h"
#include "platform/backend/Renderer.h"
#include "platform/base/Failure.h"
#include "platform/base/Log.h"
#include "platform/base/SilentAudioDevice.h"
#include "platform/scene/Application.h"
#include "platform/scene/Director.h"
#include "platform/scene/DrawList.h"

namespace android {
namespace {

using namespace platform;

std::unique_ptr<AudioDevice> openSoundOrSilence()
{
    std::string error;
    if (std::unique_ptr<AudioDevice> device = openMixer(error))
        return device;
    logWarning("{}", error);
    return std::make_unique<SilentAudioDevice>();
}

} // namespace

NativeGame::NativeGame(JavaVM& machine, const Host::Setup& setup, const game::Settings& settings)
    : m_audio(openSoundOrSilence()), m_bridge(machine), m_host(setup, m_clock, *m_audio)
{
    // Set before the launch, so that the application finds the bridge from its first step.
    services().bridge = &m_bridge;
    m_host.launch(game::createApplication(settings));
}

// Defined here because the header only declares Renderer, and unique_ptr needs the whole type to
// delete it.
NativeGame::~NativeGame() = default;

Point NativeGame::toScreen(Point pixel) const
{
    // The view size must not be zero. Pixel y 0 gives the full screen height, the bottom edge
    // gives 0.
    return {pixel.x / m_viewSize.width * Director::kScreenSize.width,
            (1 - pixel.y / m_viewSize.height) * Director::kScreenSize.height};
}

void NativeGame::restoreContext()
{
    if (m_renderer && !m_renderer->restoreContext())
        fail("cannot start OpenGL again");
}

Image NativeGame::draw()
{
    std::string error;
    // Made at the first draw and tried again at the next one if that failed.
    if (!m_renderer)
        m_renderer = Renderer::createOffscreen(error);
    if (!m_renderer) {
        fail("{}", error);
        return {};
    }
    DrawList list;
    Director::shared().render(list);
    return m_renderer->capture(list, 1);
}

} // namespace android
