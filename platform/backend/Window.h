#pragma once

#include "platform/base/Geometry.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class DrawList;

struct WindowEvent {
    enum class Kind {
        Quit,
        MouseDown, ///< Of the left button.
        MouseMove,
        MouseUp,
        KeyDown,
        KeyUp,
        Text,
        FocusLost,
        Minimized,
        Restored
    };

    Kind kind;
    Point location; ///< In screen points; it may lie outside the screen.
    /// What was typed, or the key's name by its place on a US keyboard: "W", "1", "Left", "Space", "Escape", "F11".
    std::string text;
    bool isRepeat = false;
};

/// A resizable window that shows the screen.
class Window {
public:
    struct Options {
        std::string title;
        Size size;
        bool fullscreen = false;
    };

    /// On failure none, and `error` says why.
    static std::unique_ptr<Window> open(const Options& options, std::string& error);

    virtual ~Window() = default;

    virtual std::optional<WindowEvent> pollEvent() = 0;
    /// Sleeps until there is an event to poll, or for `limit`.
    virtual void waitForEvent(std::chrono::milliseconds limit) = 0;

    virtual void present(const DrawList& list) = 0;
    /// The display's refresh rate; 0 when the processor has to draw, and frames should be as few as will do.
    virtual int affordableFramesPerSecond() const = 0;
    virtual void toggleFullscreen() = 0;

    /// Turns the system's input method on, for a field at this place of the screen, or off.
    virtual void setTextInput(std::optional<Rect> field) = 0;
};

} // namespace platform
