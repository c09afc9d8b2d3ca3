#pragma once

#include "core/ids/Enum.h"

#include <optional>

namespace game {

/// The root layers of the scene. `MapBack` to `WorldEffects` lie under `World`, the later ones under `Interface`.
enum class RootLayer {
    World = 0,
    Interface = 1,
    MapBack = 2,
    Auras = 3,
    Actors = 4,
    WorldSpare = 5,
    Particles = 6,
    MapFront = 7,
    BuffNames = 8,
    WorldEffects = 9,
    Joystick = 10,
    Forms = 11,
    InterfaceSpare = 12,
    ScreenEffects = 13,
};

constexpr int kRootLayerCount = 14;

/// None for the two that hang directly under the game manager.
constexpr std::optional<RootLayer> parentOf(RootLayer layer)
{
    if (layer <= RootLayer::Interface)
        return std::nullopt;
    return layer <= RootLayer::WorldEffects ? RootLayer::World : RootLayer::Interface;
}

} // namespace game
