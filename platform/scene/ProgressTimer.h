#pragma once

#include "platform/scene/Sprite.h"

namespace platform {

/// Shows a share of a sprite's picture, anchored at its centre: a sector from twelve o'clock, clockwise unless
/// reversed.
class ProgressTimer : public Node {
public:
    static ProgressTimer* create(Sprite* sprite) { return makeParked<ProgressTimer>(*sprite); }
    explicit ProgressTimer(const Sprite& sprite);

    void setReversed(bool reversed) { m_reversed = reversed; }
    /// Kept within 0 to 100.
    float percentage() const { return m_percentage; }
    void setPercentage(float percentage);

    void draw(DrawList& list, const Transform& toScreen) override;

private:
    SpriteFrame m_frame;
    bool m_reversed = false;
    float m_percentage = 0;
};

} // namespace platform
