/*
 * Turns the animations of a rig into timed actions that place still pictures, called parts. Each
 * animation is sampled at chosen ticks, the solver places the drawings for that pose, and each
 * placement becomes a module with a part, a position and a turn. Parts are made on demand and
 * shared by all animations. Equipment comes last, because it adds a replacement for each part that
 * the animations turned out to need.
 */
#include "rigs/Baker.h"

#include "rigs/Solver.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <tuple>

namespace content::rigs {
namespace {

// Sizes of a part that lie closer together than this ratio share a picture.
constexpr double kScaleStep = 1.06;
// A placement below this in either direction is left out. That also keeps zero away from the
// logarithm in pictureScale().
constexpr double kSmallestScale = 0.02;
// Room around the ink for soft edges.
constexpr double kMarginPoints = 0.5;
constexpr int kOpaque = 255;

int rounded(double value)
{
    return static_cast<int>(std::lround(value));
}

/// A matrix as the game can draw it: scaled, then turned. Any shear is lost.
struct Shape {
    // For a = 0, b = 2, c = -3, d = 0 the determinant is 6, which gives a scale of 2 by 3, a turn
    // of 90 degrees and no flip.
    Vec scale;
    double turn = 0;
    bool flipped = false;

    explicit Shape(const Matrix& m)
    {
        const double determinant = m.a * m.d - m.b * m.c;
        scale.x = std::hypot(m.a, m.b);
        // Derived from the determinant, so that the area stays right even when shear is dropped. A
        // matrix that squashes the x axis to nothing would divide by zero.
        scale.y = scale.x > 0 ? std::abs(determinant) / scale.x : 0;
        turn = std::atan2(m.b, m.a) * 180 / std::numbers::pi;
        // The turn follows the x axis, so a mirrored matrix is one whose y axis is flipped.
        flipped = determinant < 0;
    }
    bool isVisible() const { return std::min(scale.x, scale.y) >= kSmallestScale; }
};

/// The ticks on which an action starts.
std::vector<int> sampleTicks(const Animation& animation)
{
    // Ticks that the regular sampling must not step across. The end is among them, so
    // upper_bound() below finds one for every tick of the loop.
    std::set<int> fixed{animation.lengthTicks};
    for (const PoseKey& key : animation.keys)
        fixed.insert(key.tick);
    for (const auto& [tick, cue] : animation.cues)
        fixed.insert(tick);
    // An action starts where an advance ends, so that the full distance is reached there and not
    // at some later sample.
    for (const Advance& advance : animation.advances)
        fixed.insert(advance.to);

    std::vector<int> ticks;
    for (int tick = 0; tick < animation.lengthTicks;) {
        ticks.push_back(tick);
        const auto cue = animation.cues.find(tick);
        // A cue with stun ticks is held as a single action for that long, without samples in
        // between.
        if (cue != animation.cues.end() && cue->second.stunTicks > 0)
            tick += cue->second.stunTicks;
        else
            tick = std::min(tick + animation.ticksPerSample, *fixed.upper_bound(tick));
    }
    return ticks;
}

int distanceAt(const Animation& animation, int tick)
{
    double distance = 0;
    // Each advance counts in proportion to the time passed: 10 over the ticks 4 to 8 gives 5 at
    // tick 6, and all 10 from tick 8 on.
    for (const Advance& advance : animation.advances)
        distance += advance.distance * std::clamp(double(tick - advance.from) / (advance.to - advance.from), 0.0, 1.0);
    // The total is rounded, not each step, so that rounding errors do not add up.
    return rounded(distance);
}

/// Makes the action move the actor as near to `distance` as it can, and returns how far that is.
int takeStep(Action& action, int distance)
{
    // A reference, because an action without a cue has to become a plain key frame to carry a
    // step.
    KeyKind& kind = action.cue.kind;
    if (distance == 0 || kind == KeyKind::Dispel)
        return 0;
    if (kind == KeyKind::None)
        kind = KeyKind::Plain;
    // The game takes the step of a boxed hit twice: as a key frame's and as an attack's.
    const int times = kind == KeyKind::HitInLane || kind == KeyKind::HitInBox ? 2 : 1;
    // The division may leave a remainder. A boxed hit that should move 7 gets a step of 3 and
    // reports 6, and the caller makes up for the missing 1 in a later action.
    action.step = distance / times;
    return action.step * times;
}

// Good for one run only, since run() moves the result out.
class Baker {
public:
    Baker(const Rig& rig, const std::function<Bounds(const std::string&)>& boundsOf) : m_rig(rig), m_measure(boundsOf)
    {
    }

    BakedRig run()
    {
        m_baked.resourceId = m_rig.resourceId;
        // Mirrored rigs snap their scales to fixed steps instead, so they need no such pass.
        if (!m_rig.mirrored)
            findLargestScales();
        for (const Animation& animation : m_rig.animations)
            m_baked.animations.push_back(bakeAnimation(animation));
        for (const EquipmentSet& set : m_rig.equipment)
            m_baked.equipment.push_back(bakeSet(set));
        return std::move(m_baked);
    }

private:
    // Visits the same ticks and poses as bakeAnimation(), so that pictureScale() finds an entry
    // for each drawing it is asked about.
    void findLargestScales()
    {
        for (const Animation& animation : m_rig.animations) {
            for (const int tick : sampleTicks(animation)) {
                for (const Placement& placement : place(m_rig, poseAt(animation, tick))) {
                    const Vec scale = Shape(placement.matrix).scale;
                    Vec& largest = m_largestScales[placement.drawing];
                    // The two directions are kept apart: scales of 1 by 2 and 3 by 1 lead to a
                    // picture at 3 by 2.
                    largest = {std::max(largest.x, scale.x), std::max(largest.y, scale.y)};
                }
            }
        }
    }

    BakedAnimation bakeAnimation(const Animation& animation)
    {
        BakedAnimation baked{animation.name, animation.id, animation.bodyBox, {}};
        const std::vector<int> ticks = sampleTicks(animation);
        int travelled = 0;
        for (size_t i = 0; i < ticks.size(); ++i) {
            Action action;
            action.ticks = (i + 1 < ticks.size() ? ticks[i + 1] : animation.lengthTicks) - ticks[i];
            action.modules = bakePose(poseAt(animation, ticks[i]));
            const auto cue = animation.cues.find(ticks[i]);
            if (cue != animation.cues.end())
                action.cue = cue->second;
            // Asks for the distance still owed since the start, not since the last sample, so
            // whatever a step could not cover is carried on.
            travelled += takeStep(action, distanceAt(animation, ticks[i]) - travelled);

            // A hit must not grow, because its length is also the victim's freeze.
            const bool continuesLast = i > 0 && cue == animation.cues.end() && action.step == 0 &&
                                       !baked.actions.back().cue.hitId &&
                                       baked.actions.back().modules == action.modules;
            // With the same modules, no cue and no step, a new action would change nothing, so the
            // last one is lengthened.
            if (continuesLast)
                baked.actions.back().ticks += action.ticks;
            else
                baked.actions.push_back(std::move(action));
        }
        return baked;
    }

    std::vector<Module> bakePose(const Pose& pose)
    {
        std::vector<Module> modules;
        for (const Placement& placement : place(m_rig, pose)) {
            const Shape shape(placement.matrix);
            if (!shape.isVisible())
                continue;
            Module& module = modules.emplace_back();
            module.part = partFor(placement.drawing, pictureScale(placement.drawing, shape.scale));
            // Valid only until the next call of partFor(), which may reallocate the parts.
            const Part& part = m_baked.parts[module.part];
            const Vec centre = placement.matrix(part.centre);
            module.x = rounded(centre.x);
            module.y = rounded(centre.y);
            module.turn = rounded(shape.turn);
            module.opacity = rounded(placement.opacity * kOpaque);
            module.flipped = shape.flipped;
            if (!m_rig.mirrored) {
                // Corrects the size from the picture's scale to the pose's: a part 100 wide, drawn
                // at a scale of 2 and needed at 1.5, gets -25. Mirrored rigs go without this and
                // are off by about 3 percent at most.
                module.extraWidth = rounded(part.width * (shape.scale.x / part.scale.x - 1));
                module.extraHeight = rounded(part.height * (shape.scale.y / part.scale.y - 1));
            }
        }
        return modules;
    }

    Vec pictureScale(const std::string& drawing, Vec scale) const
    {
        if (!m_rig.mirrored)
            return m_largestScales.at(drawing);
        const auto snap = [&](double value) {
            // Rounds to a power of kScaleStep times the rig's scale: 1.1 times that scale lies
            // nearest to the second step, 1.1236. Equal steps give identical numbers, which
            // partFor() relies on to find a picture again.
            return m_rig.scale * std::pow(kScaleStep, rounded(std::log(value / m_rig.scale) / std::log(kScaleStep)));
        };
        return {snap(scale.x), snap(scale.y)};
    }

    int partFor(const std::string& drawing, Vec scale)
    {
        // The id is the index that the part is about to get, so it must be pushed before anything
        // else joins the list.
        const auto [entry, isNew] =
            m_partIds.try_emplace({drawing, scale.x, scale.y}, static_cast<int>(m_baked.parts.size()));
        if (isNew) {
            const auto [min, max] = boundsWithLooks(drawing);
            // Adds the margin on both sides and rounds up to an even number, so that half of it is
            // whole: 10 becomes 12.
            const auto evenSize = [](double size) { return 2 * static_cast<int>(std::ceil(size / 2 + kMarginPoints)); };
            // A centre on whole points keeps the unposed drawings exactly where they were drawn.
            const Vec centre{std::round((min.x + max.x) / 2), std::round((min.y + max.y) / 2)};
            // The rounded centre may lie off the middle, so the farther side counts twice. Ink
            // from 0 to 5 has its centre at 3 and needs 6 before the margin.
            m_baked.parts.push_back({drawing, scale, centre,
                                     evenSize(2 * std::max(max.x - centre.x, centre.x - min.x) * scale.x),
                                     evenSize(2 * std::max(max.y - centre.y, centre.y - min.y) * scale.y)});
        }
        return entry->second;
    }

    /// The game puts a replacement's centre where the replaced part's was, so all looks share one frame.
    Bounds boundsWithLooks(const std::string& drawing) const
    {
        Bounds all = m_measure(drawing);
        for (const EquipmentSet& set : m_rig.equipment) {
            const auto found = std::ranges::find(set.drawings, drawing);
            if (found == set.drawings.end())
                continue;
            for (const auto& look : set.looks) {
                // A look lists its drawings in the order of the set's, so the same index leads to
                // the replacement.
                const auto [min, max] = m_measure(look[found - set.drawings.begin()]);
                all = {{std::min(all.min.x, min.x), std::min(all.min.y, min.y)},
                       {std::max(all.max.x, max.x), std::max(all.max.y, max.y)}};
            }
        }
        return all;
    }

    BakedSet bakeSet(const EquipmentSet& set)
    {
        // Row 0 holds the parts that the animations use, and each look follows in a row of its
        // own. The columns match: column 2 of any row replaces column 2 of row 0.
        BakedSet baked{set.id, std::vector<std::vector<int>>(set.looks.size() + 1)};
        // One drawing may have several parts, at different scales, and each gets its own column.
        for (const auto& [key, id] : m_partIds) {
            const auto found = std::ranges::find(set.drawings, std::get<std::string>(key));
            if (found == set.drawings.end())
                continue;
            baked.rows[0].push_back(id);
            for (size_t look = 0; look < set.looks.size(); ++look) {
                // A copy, because push_back() may move the list. Only the drawing changes; the
                // frame already has room for it, thanks to boundsWithLooks().
                Part replacement = m_baked.parts[id];
                replacement.drawing = set.looks[look][found - set.drawings.begin()];
                baked.rows[look + 1].push_back(static_cast<int>(m_baked.parts.size()));
                m_baked.parts.push_back(std::move(replacement));
            }
        }
        return baked;
    }

    const Rig& m_rig;
    // Refers to the caller's function, so a baker must not outlive the call of bake() that made
    // it.
    const std::function<Bounds(const std::string&)>& m_measure;
    BakedRig m_baked;
    std::map<std::tuple<std::string, double, double>, int> m_partIds;
    std::map<std::string, Vec> m_largestScales;
};

} // namespace

BakedRig bake(const Rig& rig, const std::function<Bounds(const std::string&)>& boundsOf)
{
    return Baker(rig, boundsOf).run();
}

} // namespace content::rigs
