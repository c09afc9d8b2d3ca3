/*
 * Gives layers and scenes the size of the screen, and keeps a layer's touch registration in step
 * with two conditions: that it is enabled and that it is running. The setters and the enter and
 * exit hooks all lead to one update, which adds or removes the layer.
 */
#include "platform/scene/Layer.h"

#include "platform/scene/Director.h"
#include "platform/scene/SpriteFrame.h"

namespace platform {
namespace {

void coverScreen(Node& node)
{
    node.setContentSize(Director::kScreenSize);
    node.setAnchor({0.5f, 0.5f});
    node.setIgnoresAnchorForPosition(true);
}

} // namespace

Layer::Layer()
{
    coverScreen(*this);
}

void Layer::setTouchEnabled(bool enabled)
{
    m_touchEnabled = enabled;
    updateTouchRegistration();
}

void Layer::setTouchMode(TouchMode mode, int priority)
{
    m_touchMode = mode;
    m_touchPriority = priority;
    updateTouchRegistration();
}

// A layer that is not enabled may have registered by hand, and then stays registered.

void Layer::onEnter()
{
    if (m_touchEnabled)
        updateTouchRegistration();
}

void Layer::onExit()
{
    // The node clears its running flag before this hook, so the update takes the removing branch.
    if (m_touchEnabled)
        updateTouchRegistration();
}

void Layer::updateTouchRegistration()
{
    TouchDispatcher& touches = Director::shared().touches();
    if (m_touchEnabled && isRunning())
        touches.add(*this, m_touchMode, m_touchPriority);
    else
        touches.remove(*this);
}

LayerColor::LayerColor(Color color, std::uint8_t opacity)
{
    // The base setters are named outright, as no override in a subclass can run during
    // construction.
    Node::setColor(color);
    Node::setOpacity(opacity);
}

void LayerColor::draw(DrawList& list, const Transform& toScreen)
{
    if (displayedOpacity() > 0)
        list.addQuad(nullptr, Blend::Normal, makeQuad(localBounds(), {}, vertexColor()), toScreen);
}

Scene::Scene()
{
    coverScreen(*this);
}

} // namespace platform
