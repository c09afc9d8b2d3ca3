#pragma once

#include "platform/scene/Node.h"
#include "platform/scene/Touch.h"

namespace platform {

/// A screen-sized node that can take touches. Its position places its bottom left corner; it scales about its centre.
class Layer : public Node, public TouchHandler {
public:
    static Layer* create() { return makeParked<Layer>(); }
    Layer();

    /// An enabled layer gets touches while it is in the scene, visible or not.
    bool isTouchEnabled() const { return m_touchEnabled; }
    void setTouchEnabled(bool enabled);
    /// Standard, at the default priority, unless set.
    void setTouchMode(TouchMode mode, int priority = kDefaultTouchPriority);

    /// Every layer in the scene hears the device's back key.
    virtual void onBackKey() {}

protected:
    /// Overrides must call these.
    void onEnter() override;
    void onExit() override;

private:
    void updateTouchRegistration();

    bool m_touchEnabled = false;
    TouchMode m_touchMode = TouchMode::Standard;
    int m_touchPriority = kDefaultTouchPriority;
};

/// A layer filled with its colour.
class LayerColor : public Layer {
public:
    static LayerColor* create(Color color, std::uint8_t opacity = kOpaque)
    {
        return makeParked<LayerColor>(color, opacity);
    }
    LayerColor(Color color, std::uint8_t opacity);

    void draw(DrawList& list, const Transform& toScreen) override;
};

/// The root of what the director runs.
class Scene : public Node {
public:
    static Scene* create() { return makeParked<Scene>(); }
    Scene();
};

} // namespace platform
