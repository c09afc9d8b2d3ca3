#pragma once

#include "core/graphics/ZAnimation.h"
#include "platform/scene/DrawList.h"
#include "platform/scene/Layer.h"

namespace game {

/// A debugging aid that shows rectangles, such as hit boxes. Each shows in the next frame only. y runs down.
class PrimitivesNode : public Layer {
public:
    static PrimitivesNode* create() { return makeParked<PrimitivesNode>(); }

    void drawPolygon(int x, int y, int width, int height);
    void drawSolidPoly(int x, int y, int width, int height, Color color);
    /// The same for a box of the world, seen from a camera at the offset.
    void preparePolygon(const AnimationBox& box, int offsetX, int offsetY);
    void prepareSolidPoly(const AnimationBox& box, int offsetX, int offsetY, Color color);

    void draw(DrawList& list, const Transform& toScreen) override;

private:
    std::vector<platform::Quad> m_quads;
};

} // namespace game
