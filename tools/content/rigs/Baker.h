#pragma once

// Turns a rig into what the game plays: one action for each sampled pose, and the pictures that they show.

#include "rigs/Rig.h"

#include <functional>

namespace content::rigs {

/// A picture in the rig's atlas: a drawing at one size. Its id is its index.
struct Part {
    std::string drawing;
    Vec scale;
    Vec centre;    ///< The point of the SVG that lies in the middle of the picture.
    int width = 0; ///< Points. Even, so that the game's halving and mirroring are exact.
    int height = 0;
};

struct Module {
    int part = 0;
    int x = 0; ///< Of the centre.
    int y = 0;
    int turn = 0;
    int extraWidth = 0; ///< Stretches the picture; only in rigs that are never mirrored.
    int extraHeight = 0;
    int opacity = 0;
    bool flipped = false; ///< Upside down.

    bool operator==(const Module&) const = default;
};

/// A still pose. The game holds it for `ticks`, acts on its cue on the first of them, and freezes a victim as long.
struct Action {
    int ticks = 0;
    Cue cue;
    int step = 0;
    std::vector<Module> modules;
};

struct BakedAnimation {
    std::string name;
    int id = 0;
    Box bodyBox;
    std::vector<Action> actions;
};

struct BakedSet {
    int id = 0;
    std::vector<std::vector<int>> rows; ///< Row 0: the parts replaced. The others: their replacements.
};

struct BakedRig {
    int resourceId = 0;
    std::vector<Part> parts;
    std::vector<BakedAnimation> animations;
    std::vector<BakedSet> equipment;
};

struct Bounds {
    Vec min;
    Vec max;
};

/// `boundsOf` measures a drawing's ink.
BakedRig bake(const Rig& rig, const std::function<Bounds(const std::string&)>& boundsOf);

} // namespace content::rigs
