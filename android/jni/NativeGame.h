#pragma once

#include "android/jni/JniBridge.h"
#include "core/app/Launch.h"
#include "platform/backend/Clocks.h"
#include "platform/backend/Host.h"

namespace platform {
class Renderer;
}

namespace android {

/// The game inside a Java shell, from the first native init until the shell destroys it.
class NativeGame {
public:
    NativeGame(JavaVM& machine, const platform::Host::Setup& setup, const game::Settings& settings);
    ~NativeGame();

    platform::Host& host() { return m_host; }
    /// The size of the shell's surface in pixels. The screen is stretched over all of it.
    void setViewSize(platform::Size size) { m_viewSize = size; }
    /// The screen point under a pixel of the surface, whose y runs down.
    platform::Point toScreen(platform::Point pixel) const;
    /// Makes a new graphics context. Textures load themselves into it as they are drawn.
    void restoreContext();
    /// The screen as it stands; empty when there is no OpenGL.
    platform::Image draw();

private:
    platform::SystemClock m_clock;
    std::unique_ptr<platform::AudioDevice> m_audio;
    JniBridge m_bridge;
    std::unique_ptr<platform::Renderer> m_renderer;
    platform::Host m_host;
    platform::Size m_viewSize;
};

} // namespace android
