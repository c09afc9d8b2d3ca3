/*
 * Opens an SDL window, turns SDL's events into WindowEvents and passes draw lists on to the
 * renderer of that window. Window::open chooses the video driver and sets the hints before it
 * starts SDL's video, and only then creates the window and its renderer. Mouse positions and the
 * text field are converted through the same screen area, and flipped, because y grows upwards on
 * the screen but downwards in the window. Polling also tells the renderer about exposure, size
 * changes and a lost context, none of which the caller gets to see.
 */
#include "platform/backend/Window.h"

#include "platform/backend/QuietTerminal.h"
#include "platform/backend/Renderer.h"
#include "platform/base/Failure.h"
#include "platform/scene/Director.h"

#include <SDL.h>

#ifdef __SANITIZE_ADDRESS__
// SDL never closes down the desktop's message bus.
extern "C" __attribute__((weak, visibility("default"))) const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1\n";
}

// The leak checker's record of dynamic thread storage goes stale once the OpenGL driver's threads have come and gone,
// and its stop-the-world thread then crashes at exit; the driver's thread storage holds no owner of ours.
extern "C" __attribute__((weak, visibility("default"))) const char* __lsan_default_options()
{
    return "print_suppressions=0:intercept_tls_get_addr=0";
}
#endif

namespace platform {
namespace {

using Kind = WindowEvent::Kind;

constexpr Size kScreenSize = Director::kScreenSize;
constexpr int kUsualFramesPerSecond = 60;

// A variable that is set but empty counts as not set.
bool isSet(const char* variable)
{
    const char* value = SDL_getenv(variable);
    return value && *value;
}

/// Left to itself, SDL would fall back on a driver that shows nothing.
bool chooseVideoDriver()
{
    const bool hasX11 = isSet("DISPLAY");
    const bool hasWayland = isSet("WAYLAND_DISPLAY");
    // With both displays present X11 is tried first, then Wayland. With neither, a driver named in
    // SDL_VIDEODRIVER is still accepted.
    if (hasX11 || hasWayland)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, !hasWayland ? "x11" : hasX11 ? "x11,wayland" : "wayland");
    return hasX11 || hasWayland || isSet("SDL_VIDEODRIVER");
}

// Created only after SDL's video has started, and its destructor shuts that down again. A window
// whose `create` failed halfway is cleaned up in the same way, so each member may still be null
// there.
class SdlWindow : public Window {
public:
    SdlWindow() = default;
    ~SdlWindow() override
    {
        // Members die after the destructor's body, so without this the renderer would outlive the
        // window it draws into.
        m_renderer.reset();
        if (m_window)
            SDL_DestroyWindow(m_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool create(const Options& options, std::string& error);

    std::optional<WindowEvent> pollEvent() override;
    void waitForEvent(std::chrono::milliseconds limit) override
    {
        // Given no place to put the event, SDL leaves it in the queue, where pollEvent finds it.
        SDL_WaitEventTimeout(nullptr, static_cast<int>(limit.count()));
    }
    void present(const DrawList& list) override { m_renderer->present(list); }
    int affordableFramesPerSecond() const override;
    void toggleFullscreen() override;
    void setTextInput(std::optional<Rect> field) override;

private:
    std::optional<WindowEvent> translate(const SDL_Event& event);
    Rect screenArea() const;
    Point toScreen(int x, int y) const;

    SDL_Window* m_window = nullptr;
    std::unique_ptr<Renderer> m_renderer;
    bool m_isEmulated = false;
    // The field last asked for, kept to tell a real change from a repeated call.
    std::optional<Rect> m_textField;
};

bool SdlWindow::create(const Options& options, std::string& error)
{
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    m_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                static_cast<int>(options.size.width), static_cast<int>(options.size.height), flags);
    if (!m_window) {
        error = fmt::format("cannot open a window: {}", SDL_GetError());
        return false;
    }
    // Half the screen's size, which is 400 x 240.
    SDL_SetWindowMinimumSize(m_window, static_cast<int>(kScreenSize.width / 2),
                             static_cast<int>(kScreenSize.height / 2));
    // An input method that is on would take the keys that steer the hero.
    SDL_StopTextInput();
    m_renderer = Renderer::createForWindow(SDL_GetWindowID(m_window), error);
    m_isEmulated = m_renderer && m_renderer->isEmulated();
    return m_renderer != nullptr;
}

// Events that translate to nothing are dropped on the way, so an empty result means that the queue
// has run dry, not that one event was of no interest.
std::optional<WindowEvent> SdlWindow::pollEvent()
{
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_RENDER_DEVICE_RESET && !m_renderer->restoreContext())
            fail("the graphics context was lost: {}", SDL_GetError());
        if (std::optional<WindowEvent> translated = translate(event))
            return translated;
    }
    return std::nullopt;
}

std::optional<WindowEvent> SdlWindow::translate(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        return WindowEvent{Kind::Quit};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT)
            break;
        return WindowEvent{event.type == SDL_MOUSEBUTTONDOWN ? Kind::MouseDown : Kind::MouseUp,
                           toScreen(event.button.x, event.button.y)};
    case SDL_MOUSEMOTION:
        return WindowEvent{Kind::MouseMove, toScreen(event.motion.x, event.motion.y)};
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return WindowEvent{.kind = event.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp,
                           .text = SDL_GetScancodeName(event.key.keysym.scancode),
                           .isRepeat = event.key.repeat != 0};
    case SDL_TEXTINPUT:
        // The text lies inside SDL's event, which is a local of pollEvent; the string keeps a copy
        // that outlives it.
        return WindowEvent{.kind = Kind::Text, .text = event.text.text};
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The renderer may skip a frame without a change, so a still picture would otherwise
            // not come back.
            m_renderer->redrawWindow();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return WindowEvent{Kind::FocusLost};
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            return WindowEvent{Kind::Minimized};
        case SDL_WINDOWEVENT_RESTORED:
        // Maximizing and first showing count as restoring too, so a Restored need not follow a
        // Minimized.
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            return WindowEvent{Kind::Restored};
        }
    }
    return std::nullopt;
}

int SdlWindow::affordableFramesPerSecond() const
{
    if (m_isEmulated)
        return 0;
    // Zeroed, so that a failed query reads like an unknown rate and gives the usual one. The
    // display is looked up at each call, which follows a window moved to another one.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(m_window), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : kUsualFramesPerSecond;
}

void SdlWindow::toggleFullscreen()
{
    // The desktop kind of fullscreen includes this bit, so the test recognizes both kinds.
    const bool isFullscreen = (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(m_window, isFullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlWindow::setTextInput(std::optional<Rect> field)
{
    // Stores the new field and compares the old one with it, so a caller may repeat the same field
    // without restarting the input method. A field that only moved goes on and updates its place.
    if (std::exchange(m_textField, field) == field)
        return;
    if (!field)
        return SDL_StopTextInput();
    const Rect area = screenArea();
    const float scale = area.width / kScreenSize.width;
    // SDL wants the top edge, measured downwards. In a window of 1600 x 960 the scale is 2, and a
    // field at (100, 400) of 200 x 40 has its upper edge at 440, so it lands at (200, 80) with 400
    // x 80.
    const SDL_Rect place{int(area.x + field->x * scale), int(area.maxY() - field->maxY() * scale),
                         int(field->width * scale), int(field->height * scale)};
    SDL_SetTextInputRect(&place);
    SDL_StartTextInput();
}

// In window coordinates, the unit of SDL's mouse events, and not in pixels, which can be finer on
// a dense display.
Rect SdlWindow::screenArea() const
{
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(m_window, &width, &height);
    return fitScreen({width, height});
}

Point SdlWindow::toScreen(int x, int y) const
{
    const Rect area = screenArea();
    // In a window of 1600 x 1000 the area is 960 high and starts at y 20. A mouse at y 20 gives
    // (980 - 20) * 480 / 960 = 480, the screen's top edge; at y 0 it gives 490, which is outside.
    return {(x - area.x) * kScreenSize.width / area.width, (area.maxY() - y) * kScreenSize.height / area.height};
}

} // namespace

std::unique_ptr<Window> Window::open(const Options& options, std::string& error)
{
    if (!chooseVideoDriver()) {
        error = "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
        return nullptr;
    }
    // The click that brings the window to the front also arrives as a click.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The game draws no candidate list, so the input method must show its own.
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_IME_INTERNAL_EDITING, "1");

    // Lives until the function returns, so it spans the creation of the window and the renderer as
    // well.
    const QuietTerminal quiet;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = fmt::format("no display: {}", SDL_GetError());
        return nullptr;
    }
    auto window = std::make_unique<SdlWindow>();
    if (!window->create(options, error))
        return nullptr;
    return window;
}

} // namespace platform
