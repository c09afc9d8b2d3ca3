#pragma once

#include "core/Engine.h"
#include "platform/scene/Sprite.h"

namespace game {

/// A ring that lies on the ground under an actor.
class ZAuraMatrix : public Sprite {
public:
    static ZAuraMatrix* create(std::string_view file)
    {
        auto* ring = makeParked<ZAuraMatrix>();
        ring->setFile(file);
        return ring;
    }

    void turn() { angle = (angle + (anticlockwise ? -degreesPerTick : degreesPerTick)) % 360; }

    int degreesPerTick = 0;
    int angle = 0;
    bool anticlockwise = false;
};

} // namespace game
