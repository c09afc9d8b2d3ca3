/*
 * Gathers a frame into shared vertex and index arrays, cut into commands that each cover one run
 * of indices. Points are transformed to the screen as they are added, so shapes from different
 * nodes can share a command. Clips form a stack, and each command records the one on top.
 */
#include "platform/scene/DrawList.h"

#include "platform/scene/Director.h"

#include <algorithm>

namespace platform {
namespace {

// Two triangles that share the diagonal from corner 0 to corner 2; a quad whose vertices begin at
// 8 gets 8, 9, 10 and 8, 10, 11.
constexpr std::array kQuadCorners{0, 1, 2, 0, 2, 3};

Rect overlap(const Rect& a, const Rect& b)
{
    const float left = std::max(a.x, b.x);
    const float bottom = std::max(a.y, b.y);
    // Rectangles that don't meet give a size of 0, not a negative one: spans 0 to 10 and 20 to 30
    // would otherwise give -10.
    return {left, bottom, std::max(0.f, std::min(a.maxX(), b.maxX()) - left),
            std::max(0.f, std::min(a.maxY(), b.maxY()) - bottom)};
}

} // namespace

void DrawList::clear()
{
    m_commands.clear();
    m_vertices.clear();
    m_indices.clear();
    m_clips.clear();
    m_texts.clear();
}

void DrawList::addQuads(Texture* texture, Blend blend, std::span<const Quad> quads, const Transform& toScreen)
{
    if (quads.empty())
        return;
    // Must come before the indices are added, as a new command takes the current index count as
    // its first index.
    commandFor(texture, blend).indexCount += static_cast<int>(quads.size() * kQuadCorners.size());
    for (const Quad& quad : quads) {
        const int first = static_cast<int>(m_vertices.size());
        for (const Vertex& vertex : quad)
            m_vertices.push_back({toScreen.apply(vertex.position), vertex.color, vertex.uv});
        for (const int corner : kQuadCorners)
            m_indices.push_back(first + corner);
    }
}

void DrawList::addTriangles(Texture* texture, Blend blend, std::span<const Vertex> vertices, const Transform& toScreen)
{
    if (vertices.empty())
        return;
    commandFor(texture, blend).indexCount += static_cast<int>(vertices.size());
    for (const Vertex& vertex : vertices) {
        m_indices.push_back(static_cast<int>(m_vertices.size()));
        m_vertices.push_back({toScreen.apply(vertex.position), vertex.color, vertex.uv});
    }
}

void DrawList::addOp(Op op)
{
    m_commands.push_back({.op = op, .clip = currentClip(), .firstIndex = static_cast<int>(m_indices.size())});
}

void DrawList::pushClip(const Rect& screenRect)
{
    // Stores the clip already narrowed by the outer ones, so popClip restores the former clip by
    // dropping the last entry.
    m_clips.push_back(m_clips.empty() ? screenRect : overlap(m_clips.back(), screenRect));
}

void DrawList::popClip()
{
    // Needs a matching pushClip; popping an empty vector is undefined.
    m_clips.pop_back();
}

void DrawList::noteText(std::string_view text, const Rect& screenBounds)
{
    if (!m_notesTexts || text.empty())
        return;
    const Rect screen(Point(), Director::kScreenSize);
    const Rect shown = overlap(overlap(screenBounds, screen), currentClip().value_or(screen));
    if (shown.width > 0 && shown.height > 0)
        m_texts.push_back({std::string(text), screenBounds});
}

std::optional<Rect> DrawList::currentClip() const
{
    return m_clips.empty() ? std::nullopt : std::optional(m_clips.back());
}

DrawList::Command& DrawList::commandFor(Texture* texture, Blend blend)
{
    const std::optional<Rect> clip = currentClip();
    if (!m_commands.empty()) {
        Command& last = m_commands.back();
        // Compares with the last command only, since joining an earlier one would change the
        // drawing order. An op in between also keeps triangles apart.
        if (last.op == Op::Triangles && last.texture.get() == texture && last.blend == blend && last.clip == clip)
            return last;
    }
    return m_commands.emplace_back(Command{Op::Triangles, texture, blend, clip, static_cast<int>(m_indices.size())});
}

} // namespace platform
