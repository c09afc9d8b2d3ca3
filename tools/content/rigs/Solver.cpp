/*
 * Turns the key poses of an animation into the drawings to show at one tick. poseAt blends the two
 * keys around the tick into a single pose. place then carries matrices and opacities down from
 * parent to child bones and returns what can be seen, sorted by layer. A pose must have an entry
 * for each bone of the rig, at the same index.
 */
#include "rigs/Solver.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content::rigs {
namespace {

double eased(Ease ease, double t)
{
    constexpr double kOvershoot = 1.7;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::In:
        return t * t;
    case Ease::Out:
        return 1 - (1 - t) * (1 - t);
    case Ease::InOut:
        return t * t * (3 - 2 * t);
    case Ease::Back:
        // Runs past 1 before it settles: t = 0.5 gives 1.0875. That is why poseAt clamps the
        // opacity after blending.
        return 1 + (t - 1) * (t - 1) * ((kOvershoot + 1) * (t - 1) + kOvershoot);
    case Ease::Hold:
        // Falls to the 0 below, so the previous key's pose stands still until the tick of the next
        // key.
        break;
    }
    return 0;
}

Vec between(Vec from, Vec to, double t)
{
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

/// Scales and turns about the pivot, then shifts.
Matrix localMatrix(Vec pivot, const BonePose& pose)
{
    const double radians = pose.turn * std::numbers::pi / 180;
    const double cos = std::cos(radians);
    const double sin = std::sin(radians);
    const Matrix posed{cos * pose.scale.x, sin * pose.scale.x,      -sin * pose.scale.y,
                       cos * pose.scale.y, pivot.x + pose.offset.x, pivot.y + pose.offset.y};
    return posed * Matrix{.tx = -pivot.x, .ty = -pivot.y};
}

} // namespace

Matrix Matrix::operator*(const Matrix& inner) const
{
    // The inner map applies first, so its shift has to pass through the outer map too.
    const Vec origin = (*this)({inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Pose poseAt(const Animation& animation, int tick)
{
    // The keys must be sorted, with one at or before the tick, or prev would step off the front.
    const auto next = std::ranges::upper_bound(animation.keys, tick, {}, &PoseKey::tick);
    const PoseKey& previous = *std::prev(next);
    Pose pose = previous.pose;
    if (next == animation.keys.end())
        return pose;

    // The ease belongs to the key being approached. Between keys at 4 and 12, tick 6 gives 0.25,
    // which Ease::In turns into 0.0625.
    const double t = eased(next->ease, double(tick - previous.tick) / (next->tick - previous.tick));
    for (size_t i = 0; i < pose.size(); ++i) {
        const BonePose& target = next->pose[i];
        pose[i].turn = std::lerp(pose[i].turn, target.turn, t);
        pose[i].offset = between(pose[i].offset, target.offset, t);
        pose[i].scale = between(pose[i].scale, target.scale, t);
        // A drawing that has faded must not come back on its way to being hidden.
        const bool hides = !pose[i].drawing.empty() && target.drawing.empty();
        const double opacity = hides ? std::min(pose[i].opacity, target.opacity) : target.opacity;
        pose[i].opacity = std::clamp(std::lerp(pose[i].opacity, opacity, t), 0.0, 1.0);
    }
    return pose;
}

std::vector<Placement> place(const Rig& rig, const Pose& pose)
{
    const Placement ground{.drawing = {}, .matrix = {.a = rig.scale, .d = rig.scale}};
    std::vector<Placement> placements;
    for (size_t i = 0; i < rig.bones.size(); ++i) {
        const Bone& bone = rig.bones[i];
        // Parents must come before their children in the rig, because this looks up a placement
        // already made.
        const Placement& parent = bone.parent < 0 ? ground : placements[bone.parent];
        placements.push_back({pose[i].drawing, parent.matrix * localMatrix(bone.pivot, pose[i]),
                              parent.opacity * pose[i].opacity, pose[i].layer});
    }
    // Hidden bones go only now: until here a placement's index is its bone's index, and children
    // need their hidden parents.
    std::erase_if(placements, [](const Placement& p) { return p.drawing.empty() || p.opacity <= 0; });
    std::ranges::stable_sort(placements, {}, &Placement::layer);
    return placements;
}

} // namespace content::rigs
