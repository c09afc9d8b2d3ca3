#pragma once

#include "rigs/Rig.h"

namespace content::rigs {

/// An affine map: (x, y) becomes (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec operator()(Vec p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Matrix operator*(const Matrix& inner) const;
};

/// A drawing as one pose shows it.
struct Placement {
    std::string drawing;
    Matrix matrix; ///< From the SVG to the actor's space.
    double opacity = 1;
    int layer = 0;
};

Pose poseAt(const Animation& animation, int tick);

/// The visible drawings, back to front.
std::vector<Placement> place(const Rig& rig, const Pose& pose);

} // namespace content::rigs
