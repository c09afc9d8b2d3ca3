#pragma once

#include "frame/Bitmap.h"
#include "frame/Job.h"

namespace content {

/// The game's font, and the only one that text in a picture is set in.
std::string fontFile();

/// A piece of a drawing, cut out on whole points.
struct Cutout {
    Bitmap bitmap;
    /// Its top left corner in the drawing, in points, y downwards.
    int x = 0;
    int y = 0;
};

/// A parsed drawing. The width and height of its root are points. Use it from one thread.
class Svg {
public:
    /// `name` is what errors call it.
    Svg(const std::string& text, std::string name);
    static Svg load(Job& job, const std::string& path, const Parameters& parameters = {});
    /// The file's text with its `<include href="..."/>` elements and `{{name}}` marks replaced.
    static std::string expand(Job& job, const std::string& path, const Parameters& parameters = {});

    int width() const { return m_width; }
    int height() const { return m_height; }
    /// The root's `data-density`, or the default.
    int density() const { return m_density; }
    bool has(const std::string& id) const;

    Bitmap render() const { return render(m_density); }
    Bitmap render(int density) const;
    /// Draws one element alone, where it stands in the drawing, even outside the page. It must not be in `<defs>`.
    Cutout renderElement(const std::string& id, int density) const;

private:
    Bitmap draw(const char* reference, PixelRect points, int density) const;

    std::string m_name;
    std::shared_ptr<void> m_handle;
    int m_width = 0;
    int m_height = 0;
    int m_density = kDefaultDensity;
};

} // namespace content
