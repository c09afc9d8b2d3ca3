// The helpers of ZTools that reach into the scene and the animations.

#include "core/ZTools.h"

#include "core/graphics/XAction.h"
#include "platform/scene/ClippingNode.h"

namespace game {

int ZTools::getAni(int row, int column)
{
    return XAction::sharedXAction().animationId(row, column);
}

platform::ClippingNode* ZTools::ColorMask(Node* stencil, Node* content, int x, int y, bool inverted)
{
    constexpr Point kCentre{0.5f, 0.5f};

    stencil->setPosition(static_cast<float>(x), static_cast<float>(y));
    platform::ClippingNode* mask = platform::ClippingNode::create(stencil);
    mask->setAnchor(kCentre);
    mask->setInverted(inverted);
    content->setPosition(0, 0);
    content->setAnchor(kCentre);
    mask->addChild(content);
    return mask;
}

} // namespace game
