#pragma once

#include "core/ids/Enum.h"

// The layout of "bullets/Particle_Test.bin", shared with the content compiler. A short counts the groups. A group is a
// short count of emitters, some texts and its emitters. An emitter is some names, its system's file, `Fields`, a text
// and some more ints. Whatever has no name here is not used.
namespace game::emitterfile {

constexpr int kGroupTextCount = 12;
constexpr int kNameCount = 3;
constexpr int kTrailingInts = 3;
/// Offsets, velocities and accelerations are stored times this.
constexpr float kScale = 100;

enum class Field {
    Grouped = 9,
    OffsetX = 12,
    OffsetY,
    VelocityX,
    VelocityY,
    AccelerationX,
    AccelerationY,
    Pierces = 24,
    ScreenEffects,
    MultiHit,
    StaysOffScreen,
    HitIdPlusOne,
    CanHurt,
    RotatesWithFacing,
    FreezeTicks,
    FollowUp,
    HitSound,
};

using Fields = EnumArray<Field, int, 36>;

// A screen-effect code is a length digit followed by three presets of two digits each.
constexpr int kPresetUnit = 100;
constexpr int kLengthUnit = kPresetUnit * kPresetUnit * kPresetUnit;
constexpr int kShortLengthDigit = 2;
constexpr int kShortEffectTicks = 10;
constexpr int kLongLengthDigit = 3;
constexpr int kLongEffectTicks = 30;

} // namespace game::emitterfile
