/*
 * Compares two draw lists and returns the pixel rectangles where their pictures can differ.
 * Commands that match at the head and the tail of both lists are skipped; what lies between is
 * compared triangle by triangle where the state is the same, and otherwise counted whole. A change
 * adds both the old and the new place, since the old one must be redrawn to show what was beneath.
 * The rectangles are then joined until they are few and do not overlap. The new list is kept for
 * the next call, but only after the comparison, which refers to the old one.
 */
#include "platform/backend/Damage.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

using Command = DrawList::Command;

/// A triangle may touch a pixel beyond its corners, and a filtered texture reads one texel further.
constexpr int kMargin = 1;
/// Each rectangle costs a pass over the draw list, so close ones are joined.
constexpr std::size_t kMostRectangles = 6;
/// Beyond this share of the viewport, one rectangle over all of it costs no more.
constexpr double kWholeShare = 0.6;

// The smallest rectangle around both. An empty one still counts with its corner and would stretch
// the result towards it, so `add` drops empty ones beforehand.
PixelRect unite(const PixelRect& a, const PixelRect& b)
{
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    return {left, top, std::max(a.x + a.width, b.x + b.width) - left, std::max(a.y + a.height, b.y + b.height) - top};
}

// Rectangles that merely share an edge have no common pixel and give an empty result.
PixelRect intersect(const PixelRect& a, const PixelRect& b)
{
    const int left = std::max(a.x, b.x);
    const int top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width);
    const int bottom = std::min(a.y + a.height, b.y + b.height);
    return right > left && bottom > top ? PixelRect{left, top, right - left, bottom - top} : PixelRect{};
}

// Compares which texture is used, not its pixels; `textureChanged` answers for those.
bool sameState(const Command& a, const Command& b)
{
    return a.op == b.op && a.texture.get() == b.texture.get() && a.blend == b.blend && a.clip == b.clip;
}

bool sameVertex(const Vertex& a, const Vertex& b)
{
    return a.position == b.position && a.color == b.color && a.uv == b.uv;
}

} // namespace

/// One side of the comparison: a list and the pixels of its points.
struct Damage::Frame {
    const DrawList& list;
    Point scale;
    int height = 0;
    PixelRect viewport;

    int triangleCount(const Command& command) const { return command.indexCount / 3; }
    const Vertex& corner(const Command& command, int triangle, int which) const
    {
        // Corners are looked up through the indices, so triangles that only moved to other places
        // in the buffers still compare as equal. With `firstIndex` 12, corner 1 of triangle 2 is
        // read from index 12 + 6 + 1 = 19.
        return list.vertices()[list.indices()[command.firstIndex + 3 * triangle + which]];
    }

    PixelRect clipOf(const Command& command) const
    {
        if (!command.clip)
            return viewport;
        const Rect& clip = *command.clip;
        const int left = static_cast<int>(std::floor(clip.x * scale.x)) - kMargin;
        // Points count upwards from the bottom and pixels downwards from the top, so the clip's
        // upper edge gives the top row. At height 100 and scale 2, a clip from y 10 to 30 spans
        // rows 40 to 80, and 39 to 81 with the margin.
        const int top = static_cast<int>(std::floor(height - clip.maxY() * scale.y)) - kMargin;
        const int right = static_cast<int>(std::ceil(clip.maxX() * scale.x)) + kMargin;
        const int bottom = static_cast<int>(std::ceil(height - clip.y * scale.y)) + kMargin;
        return intersect(viewport, {left, top, right - left, bottom - top});
    }

    /// The pixels that triangles `first` to `last` (exclusive) of the command may touch.
    PixelRect bounds(const Command& command, int first, int last) const
    {
        if (first >= last)
            return {};
        float lowX = INFINITY;
        float lowY = INFINITY;
        float highX = -INFINITY;
        float highY = -INFINITY;
        for (int triangle = first; triangle < last; ++triangle)
            for (int which = 0; which < 3; ++which) {
                const Point point = corner(command, triangle, which).position;
                const float x = point.x * scale.x;
                const float y = static_cast<float>(height) - point.y * scale.y;
                lowX = std::min(lowX, x);
                lowY = std::min(lowY, y);
                highX = std::max(highX, x);
                highY = std::max(highY, y);
            }
        // Far outside the viewport a float need not fit an int.
        const auto pixel = [](float value) { return static_cast<int>(std::clamp(value, -1e6f, 1e6f)); };
        // Rounded outwards before the margin is added: x from 10.2 to 20.5 becomes 9 to 22.
        const int left = pixel(std::floor(lowX)) - kMargin;
        const int top = pixel(std::floor(lowY)) - kMargin;
        const int right = pixel(std::ceil(highX)) + kMargin;
        const int bottom = pixel(std::ceil(highY)) + kMargin;
        return intersect(clipOf(command), {left, top, right - left, bottom - top});
    }
};

/// Walks two lists side by side and gathers where they differ.
class Damage::Comparison {
public:
    Comparison(const Frame& before, const Frame& now, const TextureChanged& textureChanged)
        : m_before(before), m_now(now), m_textureChanged(textureChanged)
    {
    }

    /// False when the difference cannot be bounded, and all must be drawn.
    bool run()
    {
        const auto& before = m_before.list.commands();
        const auto& now = m_now.list.commands();
        std::size_t head = 0;
        const std::size_t shorter = std::min(before.size(), now.size());
        while (head < shorter && sameCommand(before[head], now[head]))
            ++head;
        std::size_t tail = 0;
        // The tail stops where the head ended, so that no command is counted in both. For A B C
        // before and A X B C now, the head is 1 and the tail 2, which leaves nothing changed
        // before and only X now.
        while (tail < shorter - head && sameCommand(before[before.size() - 1 - tail], now[now.size() - 1 - tail]))
            ++tail;
        const std::size_t changedBefore = before.size() - head - tail;
        const std::size_t changedNow = now.size() - head - tail;

        for (std::size_t i = 0; i < std::max(changedBefore, changedNow); ++i) {
            const Command* old = i < changedBefore ? &before[head + i] : nullptr;
            const Command* fresh = i < changedNow ? &now[head + i] : nullptr;
            // A masked group's operations change how the triangles around them show, wherever they lie.
            if ((old && old->op != DrawList::Op::Triangles) || (fresh && fresh->op != DrawList::Op::Triangles))
                return false;
            // With equal counts both pointers are set, so they can be followed here. With unequal
            // counts the positions do not pair up, and each command is added with its full bounds.
            if (changedBefore == changedNow && sameState(*old, *fresh) && !textureChanged(*fresh)) {
                compareTriangles(*old, *fresh);
                continue;
            }
            if (old)
                add(m_before.bounds(*old, 0, m_before.triangleCount(*old)));
            if (fresh)
                add(m_now.bounds(*fresh, 0, m_now.triangleCount(*fresh)));
        }
        return true;
    }

    std::vector<PixelRect>& rectangles() { return m_rectangles; }

private:
    // One texture may be asked about several times during a comparison, so the callback must keep
    // to its answer until `compare` returns.
    bool textureChanged(const Command& command) const { return command.texture && m_textureChanged(*command.texture); }

    // The corners must also come in the same order; a triangle that merely starts at another
    // corner counts as changed, which costs some drawing but leaves the picture right.
    bool sameTriangle(const Command& old, int oldTriangle, const Command& fresh, int freshTriangle) const
    {
        for (int which = 0; which < 3; ++which)
            if (!sameVertex(m_before.corner(old, oldTriangle, which), m_now.corner(fresh, freshTriangle, which)))
                return false;
        return true;
    }

    bool sameCommand(const Command& old, const Command& fresh) const
    {
        // Equal index counts make the triangle numbers below valid in both lists.
        if (!sameState(old, fresh) || old.indexCount != fresh.indexCount || textureChanged(fresh))
            return false;
        for (int triangle = 0; triangle < m_now.triangleCount(fresh); ++triangle)
            if (!sameTriangle(old, triangle, fresh, triangle))
                return false;
        return true;
    }

    /// Two commands with the same state: only the triangles that differ.
    void compareTriangles(const Command& old, const Command& fresh)
    {
        const int oldCount = m_before.triangleCount(old);
        const int freshCount = m_now.triangleCount(fresh);
        const int shorter = std::min(oldCount, freshCount);
        int head = 0;
        while (head < shorter && sameTriangle(old, head, fresh, head))
            ++head;
        int tail = 0;
        while (tail < shorter - head && sameTriangle(old, oldCount - 1 - tail, fresh, freshCount - 1 - tail))
            ++tail;
        // After an insertion the numbers no longer pair up, so the differing stretch of each list
        // becomes one box. If two new triangles come after the fourth of 10, the head is 4 and the
        // tail 6: the old stretch is empty and the new one is 4 to 6.
        if (oldCount != freshCount) {
            add(m_before.bounds(old, head, oldCount - tail));
            add(m_now.bounds(fresh, head, freshCount - tail));
            return;
        }
        for (int triangle = head; triangle < oldCount - tail; ++triangle)
            if (!sameTriangle(old, triangle, fresh, triangle)) {
                add(m_before.bounds(old, triangle, triangle + 1));
                add(m_now.bounds(fresh, triangle, triangle + 1));
            }
    }

    void add(const PixelRect& rect)
    {
        if (rect.area() == 0)
            return;
        // The two triangles of a quad, and neighbouring sprites, come one after the other.
        if (!m_rectangles.empty()) {
            PixelRect& last = m_rectangles.back();
            // Joins when the two overlap or when the union wastes nothing. Two 10 x 10 squares
            // side by side make 200 pixels, no more than their sum; with a gap of one pixel it
            // would be 210, and they stay apart.
            if (intersect(last, rect).area() > 0 || unite(last, rect).area() <= last.area() + rect.area()) {
                last = unite(last, rect);
                return;
            }
        }
        m_rectangles.push_back(rect);
    }

    Frame m_before;
    Frame m_now;
    const TextureChanged& m_textureChanged;
    std::vector<PixelRect> m_rectangles;
};

std::vector<PixelRect> Damage::compare(const DrawList& list, Point scale, int width, int height,
                                       const TextureChanged& textureChanged)
{
    const PixelRect viewport{0, 0, width, height};
    // A new scale or size moves the pixels even of an unchanged list, so the old frame is then no
    // guide.
    const bool comparable = m_hasPrevious && scale == m_scale && width == m_width && height == m_height;
    std::vector<PixelRect> rectangles;
    if (comparable) {
        Comparison comparison({m_previous, scale, height, viewport}, {list, scale, height, viewport}, textureChanged);
        if (comparison.run())
            rectangles = std::move(comparison.rectangles());
        else
            rectangles = {viewport};
    } else {
        rectangles = {viewport};
    }
    m_previous = list;
    m_hasPrevious = true;
    m_scale = scale;
    m_width = width;
    m_height = height;

    // Joins the pair that wastes least, until few are left and none overlap.
    for (;;) {
        std::size_t bestA = 0;
        std::size_t bestB = 0;
        // Waste cannot be negative, as a union covers at least the pixels of its two parts; -1
        // thus means that no pair has been seen.
        long long bestWaste = -1;
        for (std::size_t a = 0; a < rectangles.size(); ++a)
            for (std::size_t b = a + 1; b < rectangles.size(); ++b) {
                const long long waste = unite(rectangles[a], rectangles[b]).area() - rectangles[a].area() -
                                        rectangles[b].area() + intersect(rectangles[a], rectangles[b]).area();
                const bool overlap = intersect(rectangles[a], rectangles[b]).area() > 0;
                // Overlapping pairs rank first whatever they waste, because they must be joined
                // even when the rectangles are few. Otherwise the sum of areas below would count
                // their shared pixels twice.
                const long long rank = overlap ? 0 : waste;
                if (bestWaste < 0 || rank < bestWaste) {
                    bestWaste = rank;
                    bestA = a;
                    bestB = b;
                }
            }
        const bool overlapping = bestWaste == 0;
        if (bestWaste < 0 || (!overlapping && rectangles.size() <= kMostRectangles))
            break;
        // A union may now overlap a third rectangle, which the next round finds. Each round
        // removes one rectangle, so the loop ends.
        rectangles[bestA] = unite(rectangles[bestA], rectangles[bestB]);
        // `bestB` is the larger index, so erasing it does not shift `bestA`.
        rectangles.erase(rectangles.begin() + static_cast<std::ptrdiff_t>(bestB));
    }
    long long area = 0;
    for (const PixelRect& rect : rectangles)
        area += rect.area();
    // In a viewport of 1000 x 500, rectangles of more than 300,000 pixels in sum are replaced by
    // the whole.
    if (static_cast<double>(area) > kWholeShare * static_cast<double>(viewport.area()))
        return {viewport};
    return rectangles;
}

} // namespace platform
