#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/Log.h"
#include "platform/base/Ref.h"

// The engine's vocabulary, so that game code need not spell out its namespace.

namespace platform {
class Armature;
class DrawList;
class Label; // NOLINT(bugprone-forward-declaration-namespace): the scene's label, used below
class Layer;
class LayerColor;
class Node;
class ParticleSystem;
class Sprite;
class Texture;
namespace ui {
class Widget;
}
} // namespace platform

namespace game {

namespace ui = platform::ui;

using platform::Armature, platform::DrawList, platform::Label, platform::Layer, platform::LayerColor, platform::Node,
    platform::ParticleSystem, platform::Sprite, platform::Texture;
using platform::Color, platform::Point, platform::Rect, platform::Size, platform::Transform;
using platform::logDebug, platform::logError, platform::logInfo, platform::logWarning;
using platform::makeParked, platform::makeRef, platform::Ref, platform::RefPtr;

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 480;
constexpr int kTicksPerSecond = 40;
constexpr int kTicksPerMinute = 60 * kTicksPerSecond;
constexpr float kTickSeconds = 1.f / kTicksPerSecond;

} // namespace game
