#pragma once

#include "core/Engine.h"

#include <string>
#include <vector>

namespace game {

/// One emitter of the emitter table. Lengths are world points with y down, and times are ticks.
struct ParticleDate {
    std::string systemFile; ///< In "bullets/".
    bool grouped = false;   ///< What the system has emitted moves with it.
    Point offset;
    Point velocity;
    Point acceleration;
    bool pierces = false;
    /// Decimal digits VAABBCC: a length and three presets.
    int screenEffectCode = 0;
    bool multiHit = false;
    bool staysOffScreen = false;
    int hitId = 0;
    bool canHurt = false;
    bool rotatesWithFacing = false;
    int freezeTicks = 0; ///< Of the victim and of the particle itself.
    int followUpId = 0;  ///< The particle that is fired when the system ends by itself.
    int hitSound = 0;
};

/// The emitters that are fired together.
using GeneratorDate = std::vector<ParticleDate>;

} // namespace game
