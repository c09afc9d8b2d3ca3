#pragma once

namespace game {

/// What animation frames, particles and scripts may ask of `GameEffect`. Any other number does nothing.
enum class EffectPreset {
    Flash = 1,
    TripleFlash = 2,
    LightShake = 3,
    MediumShake = 4,
    StrongShake = 5,
    SlowMotion = 6,
    ZoomIn = 7,
    EndZoomIn = 8,
    ZoomOut = 9,
    EndZoomOut = 10,
    EndActorEffects = 11,
    EndLightShake = 13,
    EndMediumShake = 14,
    EndStrongShake = 15,
    EndSlowMotion = 16,
};

} // namespace game
