/*
 * Draws a texture over a rectangle, as one quad or as a grid of up to nine, cropped to the part
 * that should show. The two axes are worked out separately as spans, which carry positions and
 * texture coordinates together, and each quad joins one horizontal and one vertical span. Spans
 * count upwards from the bottom while the texture counts down from its top, so the vertical
 * coordinate is turned over when a quad is made.
 */
#include "platform/ui/Picture.h"

#include "platform/scene/SpriteFrame.h"
#include "platform/scene/TextureCache.h"

#include <algorithm>

namespace platform::ui {
namespace {

/// A stretch along one axis, with the texture coordinates of its ends.
struct Span {
    float from, to;
    float uvFrom, uvTo;

    bool isEmpty() const { return to <= from; }
    // Cuts the texture coordinates in proportion: 0 to 100 with coordinates 0 to 1, cropped to 25
    // and 200, gives 25 to 100 with 0.25 to 1. A crop that misses the span gives an empty one.
    Span croppedTo(float low, float high) const
    {
        // This also keeps `uvAt` from dividing by zero.
        if (isEmpty())
            return *this;
        const auto uvAt = [this](float at) { return uvFrom + (uvTo - uvFrom) * (at - from) / (to - from); };
        const float start = std::max(from, low);
        const float end = std::min(to, high);
        return {start, end, uvAt(start), uvAt(end)};
    }
};

// Splits an axis into border, middle and border. For a length of 50 with borders of 40 and 60,
// `fit` is 0.5: the borders take 20 and 30, and the middle is empty. The texture coordinates use
// the full borders, so these are squeezed, not cut off.
std::array<Span, 3> sliceAxis(float start, float length, float pictureLength, float first, float last)
{
    // Borders that do not fit shrink together.
    const float fit = first + last > length ? length / (first + last) : 1;
    const float innerStart = start + first * fit;
    const float innerEnd = start + length - last * fit;
    const float uvStart = first / pictureLength;
    const float uvEnd = 1 - last / pictureLength;
    return {{{start, innerStart, 0, uvStart},
             {innerStart, innerEnd, uvStart, uvEnd},
             {innerEnd, start + length, uvEnd, 1}}};
}

} // namespace

void Picture::load(std::string_view file)
{
    if (file == m_file)
        return;
    m_file = file;
    m_texture = file.empty() ? nullptr : TextureCache::shared().load(file);
}

void Picture::draw(DrawList& list, const Transform& toScreen, const Rect& area, Tint tint, const Insets& slice,
                   const std::optional<Rect>& part) const
{
    if (!m_texture || tint[3] == 0 || area.width <= 0 || area.height <= 0)
        return;
    const Rect shown = part.value_or(area);
    // Most pictures are not sliced: their one quad spans the whole texture.
    if (slice.left == 0 && slice.top == 0 && slice.right == 0 && slice.bottom == 0) {
        const Span x = Span{area.x, area.x + area.width, 0, 1}.croppedTo(shown.x, shown.maxX());
        // Coordinates 0.25 to 0.5 from the bottom are 0.5 to 0.75 from the top, hence the start at
        // 1 - `uvTo`.
        const Span y = Span{area.y, area.y + area.height, 0, 1}.croppedTo(shown.y, shown.maxY());
        if (!x.isEmpty() && !y.isEmpty())
            list.addQuad(m_texture, Blend::Normal,
                         makeQuad({x.from, y.from, x.to - x.from, y.to - y.from},
                                  {x.uvFrom, 1 - y.uvTo, x.uvTo - x.uvFrom, y.uvTo - y.uvFrom}, tint),
                         toScreen);
        return;
    }
    std::array<Quad, 9> quads;
    size_t count = 0;
    // Rows run from the bottom up, so the bottom border comes first.
    for (const Span& row : sliceAxis(area.y, area.height, size().height, slice.bottom, slice.top)) {
        for (const Span& column : sliceAxis(area.x, area.width, size().width, slice.left, slice.right)) {
            const Span x = column.croppedTo(shown.x, shown.maxX());
            const Span y = row.croppedTo(shown.y, shown.maxY());
            if (x.isEmpty() || y.isEmpty())
                continue;
            quads[count++] = makeQuad({x.from, y.from, x.to - x.from, y.to - y.from},
                                      {x.uvFrom, 1 - y.uvTo, x.uvTo - x.uvFrom, y.uvTo - y.uvFrom}, tint);
        }
    }
    if (count > 0)
        list.addQuads(m_texture, Blend::Normal, {quads.data(), count}, toScreen);
}

Tint tinted(Tint tint, Color color, std::uint8_t opacity)
{
    // With 200, 128 and an opacity of 255 the result is 200 * 128 * 255 / 65025 = 100. The product
    // stays below 2^24, so it fits in an int.
    const auto times = [opacity](int a, int b) { return static_cast<std::uint8_t>(a * b * opacity / (255 * 255)); };
    // Opacity scales the colour channels as well as alpha, which keeps the tint premultiplied.
    return {times(tint[0], color.r), times(tint[1], color.g), times(tint[2], color.b), times(tint[3], 255)};
}

} // namespace platform::ui
