#pragma once

// The outline of a rig's source: what planning and other formats need, without solving a pose.

#include "frame/Yaml.h"

#include <functional>
#include <optional>
#include <set>

namespace content::rigs {

enum class Kind { Library, Hero, Monster, Boss, Npc, Summon, Totem, Chest, Prop, Effect, Label, Marker, Hitbox };

/// One animation, after series and left-facing copies have been spelled out.
struct AnimationEntry {
    std::string name;
    Yaml yaml;
    std::optional<int> pinnedId;
    std::vector<int> states; ///< For labels and markers: the columns.
    int lengthTicks = 0;
    bool facesLeft = false;
};

using LoadYaml = std::function<Yaml(const std::string& path)>;

struct Source {
    std::string name;
    Yaml yaml; ///< Laid over all that it extends.
    Kind kind = Kind::Library;
    std::set<std::string> libraryFiles;
    std::vector<AnimationEntry> animations;

    static Source load(const LoadYaml& loadYaml, const std::string& path);

    /// Whether an actor plays it, as against an effect or a particle.
    bool isActor() const { return kind != Kind::Library && kind < Kind::Effect; }
    /// The name by which other sources know one of its animations.
    std::string nameOf(const AnimationEntry& entry) const { return name + "." + entry.name; }
    const AnimationEntry* findState(int state) const;
    /// Fails unless the rig has all that the game will ask of its kind.
    void checkComplete() const;
};

std::string pathOfRig(const std::string& name);

} // namespace content::rigs
