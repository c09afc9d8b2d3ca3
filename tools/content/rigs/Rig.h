#pragma once

// A rig as its artist wrote it. Lengths are points with y downwards and the origin between the feet; art faces right.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace content::rigs {

struct Vec {
    double x = 0;
    double y = 0;
};

struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Box&) const = default;
};

/// How one bone differs from the drawing.
struct BonePose {
    double turn = 0; ///< Degrees, clockwise.
    Vec offset;
    Vec scale{1, 1};
    double opacity = 1;
    int layer = 0;       ///< Drawn in rising order.
    std::string drawing; ///< The SVG group that the bone shows; empty for none.
};

/// One entry for each bone of the rig.
using Pose = std::vector<BonePose>;

struct Bone {
    std::string name;
    int parent = -1; ///< Always an earlier bone.
    Vec pivot;
};

enum class Ease { Linear, In, Out, InOut, Back, Hold };

struct PoseKey {
    int tick = 0;
    Pose pose;
    Ease ease = Ease::InOut; ///< Of the way from the key before to this one.
};

/// The game's key-frame kinds.
enum class KeyKind { None = 0, HitInLane = 1, HitInBox = 2, Plain = 3, HitAll = 4, Dispel = 5 };

/// What the game does on one tick of an animation.
struct Cue {
    KeyKind kind = KeyKind::None;
    std::optional<int> hitId;
    Box attackBox;
    int stunTicks = 0; ///< 0: as long as the sampled pose lasts anyway.
    int freezeTicks = 0;
    int sound = 0;
    int screenEffect = 0;
    int particle = 0;
    int summon = 0;
};

/// Moves the actor forward on the ticks after `from`, up to and including `to`.
struct Advance {
    int from = 0;
    int to = 0;
    int distance = 0;
};

struct Animation {
    std::string name;
    int id = -1;
    int lengthTicks = 0;
    int ticksPerSample = 1;
    Box bodyBox;
    std::vector<PoseKey> keys; ///< In order of time; the first is at tick 0.
    std::map<int, Cue> cues;   ///< By tick.
    std::vector<Advance> advances;
};

/// Drawings that the game can exchange while it runs.
struct EquipmentSet {
    int id = 0;
    std::vector<std::string> drawings;
    std::vector<std::vector<std::string>> looks; ///< Look n + 1: a replacement for each of `drawings`.
};

struct Rig {
    int resourceId = 0;
    double scale = 1;
    /// The game does not scale a mirrored part, so a rig that can face left gets a picture for each size of a part.
    bool mirrored = true;
    std::vector<Bone> bones;
    std::vector<Animation> animations;
    std::vector<EquipmentSet> equipment;
};

} // namespace content::rigs
