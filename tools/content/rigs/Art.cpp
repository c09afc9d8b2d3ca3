/*
 * Supplies the drawings of a rig: how large each one is before posing, and a picture of each baked
 * part. The text is recoloured once, and transformed() then wraps it in a new root whenever
 * another transform is needed. Measuring shares one such page, shifted to its middle, while
 * render() builds a page for each part.
 */
#include "rigs/Art.h"

#include <algorithm>
#include <fmt/core.h>

namespace content::rigs {
namespace {

// Drawings are measured in the middle of a page, because its edge cuts off translucent ones.
constexpr int kOriginPoints = 1024;

/// Replaces all colours in one pass, so that two may trade places.
std::string recoloured(const std::string& text, const Yaml& colours)
{
    std::string result = text;
    for (const auto& [from, to] : colours.entries()) {
        if (from.size() != std::size("#rrggbb") - 1 || to.text().size() != from.size())
            to.fail("write both colours as \"#rrggbb\"");
        if (text.find(from) == std::string::npos)
            to.fail("the art does not use this colour");
        // The search runs over the untouched text and only the copy changes, so a colour just
        // written is not replaced again. Positions match in both because the colours have equal
        // lengths, as checked above.
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + 1))
            result.replace(at, from.size(), to.text());
    }
    return result;
}

} // namespace

// The members are initialised in the order of their declaration, and each needs the one before it.
// A rig without art gets an empty drawing, so that transformed() still works.
Art::Art(Job& job, const Yaml& rig)
    : m_path(rig["art"] ? besides(rig["art"].file(), rig["art"].text()) : rig.file()),
      m_text(rig["art"] ? recoloured(Svg::expand(job, m_path), rig["recolour"]) : "<svg></svg>"),
      m_unscaled(transformed(fmt::format("translate({0} {0})", kOriginPoints)))
{
}

/// The same drawings under a root without a view box, so that the artist's page does not matter.
Svg Art::transformed(const std::string& transform) const
{
    const size_t root = m_text.find("<svg");
    const size_t begin = m_text.find('>', root);
    const size_t end = m_text.rfind("</svg>");
    if (begin == std::string::npos || end == std::string::npos)
        throw LocatedError(m_path + ": is not an SVG drawing");
    // Only the root's own tag counts. The same attribute further down is found past `begin`, and
    // is ignored.
    const bool coarse = m_text.find("data-density=\"1\"", root) < begin;
    return {fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )svg"
                        R"svg(width="{0}" height="{0}" data-density="{1}"><g transform="{2}">{3}</g></svg>)svg",
                        2 * kOriginPoints, coarse ? 1 : kDefaultDensity, transform,
                        m_text.substr(begin + 1, end - begin - 1)),
            m_path};
}

Bounds Art::boundsOf(const std::string& drawing)
{
    // Each drawing is rendered for measuring only once.
    const auto [entry, isNew] = m_bounds.try_emplace(drawing);
    if (isNew) {
        const Cutout cutout = m_unscaled.renderElement(drawing, 1);
        // Takes back the shift to the middle of the page: ink that begins at 1000 there has its
        // minimum at -24. At a density of 1, the bitmap's pixels are points.
        const Vec min{double(cutout.x - kOriginPoints), double(cutout.y - kOriginPoints)};
        entry->second = {min, {min.x + cutout.bitmap.width, min.y + cutout.bitmap.height}};
    }
    return entry->second;
}

Bitmap Art::render(const Part& part) const
{
    // Read from right to left: the centre moves to the origin, is scaled, and lands in the middle
    // of the part. With a width of 40, a centre at x = 10 goes to 0 and then to 20.
    const Svg svg =
        transformed(fmt::format("translate({} {}) scale({} {}) translate({} {})", part.width / 2, part.height / 2,
                                part.scale.x, part.scale.y, -part.centre.x, -part.centre.y));
    const int density = svg.density();
    const Cutout cutout = svg.renderElement(part.drawing, density);
    // The cutout begins at the ink, the part at the page's corner. Ink at x = 3 with a density of
    // 2 gives an offset of -6, which puts those empty pixels back.
    return cutout.bitmap.cropped(
        {-cutout.x * density, -cutout.y * density, part.width * density, part.height * density});
}

} // namespace content::rigs
