#include "desktop/MainLoop.h"

#include "core/Engine.h"
#include "desktop/Input.h"
#include "platform/backend/Host.h"
#include "platform/backend/Window.h"
#include "platform/scene/Director.h"
#include "platform/scene/DrawList.h"
#include "platform/scene/TextField.h"

#include <thread>

namespace desktop {
namespace {

using namespace platform;
using namespace std::chrono_literals;
using Time = std::chrono::steady_clock;

/// After a stall the game goes on where it was, instead of leaping.
constexpr Time::duration kLongestFrame = 100ms;
constexpr auto kMinimizedWait = 500ms;
constexpr int kMostFramesPerSecond = 144;

/// Sleeps away what is left of each frame, whether or not the display makes the program wait.
class FramePacer {
public:
    /// Answers the seconds since the frame before.
    float awaitFrame(int framesPerSecond)
    {
        const Time::duration period = Time::duration(1s) / framesPerSecond;
        // A late frame may be made up for by the next one, but no more.
        const Time::time_point before = std::exchange(m_due, std::max(m_due + period, Time::now() - period));
        std::this_thread::sleep_until(m_due);
        // The planned times, not the measured ones: their jitter would cost ticks when a frame is as long as a tick.
        return std::chrono::duration<float>(std::min(m_due - before, kLongestFrame)).count();
    }

private:
    Time::time_point m_due = Time::now();
};

/// False when the player has closed the window.
bool handleEvents(Window& window, Host& host, Input& input)
{
    using Kind = WindowEvent::Kind;
    while (const std::optional<WindowEvent> event = window.pollEvent()) {
        if (event->kind == Kind::Quit)
            return false;
        input.handle(*event);
        if (event->kind == Kind::Minimized || event->kind == Kind::Restored)
            host.setInBackground(event->kind == Kind::Minimized);
        if (event->kind == Kind::KeyDown && event->text == "F11" && !event->isRepeat)
            window.toggleFullscreen();
    }
    return true;
}

std::optional<Rect> editedFieldBounds()
{
    const TextField* field = Director::shared().keyboard().field();
    return field ? std::optional(boundsOf(field->localBounds(), field->toWorldTransform())) : std::nullopt;
}

} // namespace

void runMainLoop(Window& window, Host& host)
{
    Input input;
    FramePacer pacer;
    DrawList list;
    while (host.isRunning()) {
        // Never fewer frames than ticks, since a frame runs at most one tick.
        const float seconds = pacer.awaitFrame(
            std::clamp(window.affordableFramesPerSecond(), game::kTicksPerSecond, kMostFramesPerSecond));
        if (!handleEvents(window, host, input))
            return;
        if (host.isInBackground()) {
            window.waitForEvent(kMinimizedWait);
            continue;
        }

        input.update();
        host.runFrame(seconds);
        if (!host.isRunning())
            return;
        window.setTextInput(editedFieldBounds());
        Director::shared().render(list);
        window.present(list);
    }
}

} // namespace desktop
