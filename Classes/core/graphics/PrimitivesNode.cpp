/*
 * Collects rectangles as quads without a texture and hands them over in one batch at the next
 * `draw`, which then empties the list, so callers add them anew for each frame.
 */
#include "core/graphics/PrimitivesNode.h"

#include "platform/scene/SpriteFrame.h"

namespace game {
namespace {

constexpr int kLineWidth = 2;

} // namespace

void PrimitivesNode::drawPolygon(int x, int y, int width, int height)
{
    // The line straddles the edge: for x 10 and width 20 the left strip covers 9 to 11 and the
    // right one 29 to 31.
    const int left = x - kLineWidth / 2;
    const int top = y - kLineWidth / 2;
    for (const int row : {top, top + height})
        drawSolidPoly(left, row, width + kLineWidth, kLineWidth, color());
    for (const int column : {left, left + width})
        drawSolidPoly(column, top, kLineWidth, height + kLineWidth, color());
}

void PrimitivesNode::drawSolidPoly(int x, int y, int width, int height, Color color)
{
    // Callers count y downwards, the quad upwards, so its lower edge is the screen height less y
    // and the height.
    const Rect place(x, kScreenHeight - y - height, width, height);
    m_quads.push_back(platform::makeQuad(place, {}, {color.r, color.g, color.b, kOpaque}));
}

void PrimitivesNode::preparePolygon(const AnimationBox& box, int offsetX, int offsetY)
{
    drawPolygon(box.x - offsetX, box.y - offsetY, box.width, box.height);
}

void PrimitivesNode::prepareSolidPoly(const AnimationBox& box, int offsetX, int offsetY, Color color)
{
    drawSolidPoly(box.x - offsetX, box.y - offsetY, box.width, box.height, color);
}

void PrimitivesNode::draw(DrawList& list, const Transform& toScreen)
{
    if (!m_quads.empty())
        list.addQuads(nullptr, platform::Blend::Normal, m_quads, toScreen);
    m_quads.clear();
}

} // namespace game
