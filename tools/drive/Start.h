#pragma once

#include <optional>
#include <string>

namespace game {
class ZHero;
}

namespace drive {

class Driver;

/// Where a run begins instead of the title screen: a level by the name of its file in the content's levels, with a
/// new hero of the story's progress at that point.
struct Start {
    std::string place;
    /// 0 for the swordsman, 1 for the twin blades.
    int hero = 0;
    /// The dungeon's own level by default, and 1 elsewhere.
    std::optional<int> level;
};

/// The id of the level of that name in the compiled content.
std::optional<int> levelNamed(const std::string& name);

/// From the title screen into the level: the tutorial recorded as done, and a new hero grown to the level, in the green
/// pieces of its tier, with the story dungeons below that level cleared, the skills that they open raised with the
/// points of those levels, and the next dungeon open. False, with the driver's problem, when it cannot get there.
bool startIn(Driver& driver, const Start& start);

/// Spends the hero's free skill points on its open skills in turn, a level at a time, as a player would.
void spendSkillPoints(game::ZHero& hero);

} // namespace drive
