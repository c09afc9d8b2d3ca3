#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/Image.h"

#include <memory>

namespace platform {

class DrawList;

/// Draws draw lists with OpenGL, into a window or into an image. Textures go to the graphics card when they are
/// first drawn, and may outlive the renderer.
class Renderer {
public:
    /// Draws into the open window with this id. On failure none, and `error` says why.
    static std::unique_ptr<Renderer> createForWindow(std::uint32_t windowId, std::string& error);
    /// Needs no display.
    static std::unique_ptr<Renderer> createOffscreen(std::string& error);

    virtual ~Renderer() = default;

    /// Shows the list in the window, as large as fits with its proportions kept. When the processor draws, only what
    /// changed since the frame before is drawn again, and a frame without a change is not shown at all.
    virtual void present(const DrawList& list) = 0;
    /// The window lost what it showed, or must show it again: the next frame is shown whatever changed.
    virtual void redrawWindow() = 0;
    /// The list drawn on black, at `scale` pixels a point.
    virtual Image capture(const DrawList& list, float scale) = 0;
    /// The same pixels as `capture`, drawn as the window's frames are when the processor draws: over the picture
    /// that the call before made, and only where the lists differ.
    virtual Image captureChanges(const DrawList& list, float scale) = 0;
    /// Starts over after the graphics context was lost. False when no new one can be had.
    virtual bool restoreContext() = 0;
    /// True when the processor stands in for a graphics card, so that every frame is dear.
    virtual bool isEmulated() const = 0;
};

/// Where the screen lies in a window of this size: centred, as large as fits, on whole pixels.
Rect fitScreen(Size window);

} // namespace platform
