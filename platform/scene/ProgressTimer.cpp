/*
 * Draws the part of a sprite's picture that a clock hand has swept. The percentage becomes a fan
 * of points in fractions of the picture, and each triangle of the fan is mapped onto the frame's
 * quad for both position and texture.
 */
#include "platform/scene/ProgressTimer.h"

#include <algorithm>
#include <numbers>

namespace platform {
namespace {

constexpr float kFullPercentage = 100;

// The sector is a triangle fan around its first point, in fractions of the picture.

/// Where a hand from the centre meets the edge, after so many clockwise turns from twelve o'clock.
Point edgePoint(float turns)
{
    const float angle = turns * 2 * std::numbers::pi_v<float>;
    const Point direction(std::sin(angle), std::cos(angle));
    // Dividing by the larger component stretches the direction to the edge of the square: an
    // eighth of a turn gives the corner (1, 1), a quarter gives (1, 0.5).
    return Point(0.5f, 0.5f) + direction * (0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
}

std::vector<Point> sector(float share)
{
    std::vector<Point> fan{{0.5f, 0.5f}, edgePoint(0)};
    // Corners already passed must be points of the fan, or its edge would cut across them. A share
    // of 0.3 gives the centre, (0.5, 1), (1, 1) and about (1, 0.34).
    for (const float cornerTurns : {0.125f, 0.375f, 0.625f, 0.875f})
        if (cornerTurns < share)
            fan.push_back(edgePoint(cornerTurns));
    fan.push_back(edgePoint(share));
    return fan;
}

Vertex vertexAt(const Quad& quad, Point fraction)
{
    const auto within = [fraction](Point low, Point high) {
        return Point(std::lerp(low.x, high.x, fraction.x), std::lerp(low.y, high.y, fraction.y));
    };
    // Corners 0 and 2 are opposite, so they suffice to interpolate an upright quad.
    return {within(quad[0].position, quad[2].position), quad[0].color, within(quad[0].uv, quad[2].uv)};
}

} // namespace

ProgressTimer::ProgressTimer(const Sprite& sprite) : m_frame(sprite.frame())
{
    setAnchor({0.5f, 0.5f});
    Node::setContentSize(m_frame.sourceSize);
}

void ProgressTimer::setPercentage(float percentage)
{
    // Negative values and NaN fail the comparison and become 0.
    m_percentage = percentage > 0 ? std::min(percentage, kFullPercentage) : 0;
}

void ProgressTimer::draw(DrawList& list, const Transform& toScreen)
{
    if (!m_frame.texture || m_percentage == 0)
        return;
    const float share = m_percentage / kFullPercentage;
    const std::vector<Point> fan = sector(share);
    const Quad quad = m_frame.quad(vertexColor());
    std::vector<Vertex> triangles;
    // Four fan points make two triangles. Mirroring x makes the sweep run anticlockwise without
    // mirroring the picture, as position and texture move together.
    for (std::size_t i = 2; i < fan.size(); ++i)
        for (const Point corner : {fan[0], fan[i - 1], fan[i]})
            triangles.push_back(vertexAt(quad, {m_reversed ? 1 - corner.x : corner.x, corner.y}));
    list.addTriangles(m_frame.texture, Blend::Normal, triangles, toScreen);
}

} // namespace platform
