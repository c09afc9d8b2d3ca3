#pragma once

// The rig format (docs/rigs.md). It declares these kinds of names:
//   "actor"      a row of the animation index
//   "animation"  RIG.ANIMATION: an animation id
//   "hitbox"     NAME and NAME_left: a column of the row of projectile hit boxes

#include "frame/Plan.h"

namespace content {

/// For "config.bin": every animation id is below it.
constexpr int kAnimationCacheLength = 4096;

void planRigs(Plan& plan);

struct AnimationFacts {
    int column = 0; ///< What a script or a cut-scene track plays.
    int state = 0;
    int lengthTicks = 0;
};

/// An actor's animation, by its name in the rig or by the number of its state. Fails at the value that is unknown.
AnimationFacts findAnimation(Job& job, const Yaml& actor, const Yaml& animation);

} // namespace content
