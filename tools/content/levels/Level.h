#pragma once

#include "core/ids/ActorFlag.h"
#include "core/ids/ClassId.h"
#include "core/ids/Direction.h"
#include "core/ids/ScriptVar.h"
#include "core/script/ScriptCodes.h"
#include "maps/Maps.h"

#include <deque>

namespace content::levels {

using game::ActorFlag, game::ClassId, game::CommandKind, game::Direction, game::ScriptVar, game::toInt;

constexpr int kNone = -1;
/// Actors and the camera keep this many points from both ends of a map.
constexpr int kMapMargin = 162;
/// The row of objects that show no animation.
constexpr int kBlankRow = 102;
/// The variables from 0 up to this are each level's own.
constexpr int kLocalVariableCount = 64;

struct Spot {
    int x = 0;
    int y = 0;
    Direction facing = Direction::Right;
};

struct Command {
    CommandKind kind{};
    int object = 0;
    int side = 0;
    int subject = 0;
    int operation = 0;
    int value = 0;
    int x = 0;
    int y = 0;
    int facing = 0;
    int column = 0;
    std::vector<Command> children{};
    std::string text{};
    bool covers = false; ///< For the checks: a fade or a curtain that comes in, not one that goes.
    Yaml source{};

    bool writes(ScriptVar variable) const { return kind == CommandKind::Variable && subject == toInt(variable); }
};

enum class Comparison { Less, AtMost, Equal, AtLeast, Greater, Unequal };

struct Condition {
    game::ConditionKind kind{};
    int index = 0;
    Comparison comparison = Comparison::Equal;
    int value = 0;
};

struct Script {
    game::ScriptTrigger trigger = game::ScriptTrigger::Always;
    std::vector<Condition> conditions{};
    std::vector<Command> commands{};
    Yaml source{};
};

struct Object {
    ClassId classId{};
    int row = kBlankRow;
    int flags = 0;
    Spot spot{};
    PixelRect area{};
    std::vector<int> properties{};
    int bornState = 0;
    int drawLayer = 0;
    int slot = 0;
    std::vector<Script> scripts{};
    Yaml source{};
    /// The variable that becomes 1 when the object is defeated, once a script has asked for it.
    std::optional<int> defeatedVariable{};

    void set(ActorFlag flag) { flags |= toInt(flag); }
};

struct TrackKey {
    int tick = 0;
    int column = 0;
    int x = 0;
    int y = 0;
    bool entersState = false;
};

/// The keys of each slot that a cut-scene moves.
using Track = std::vector<std::pair<int, std::vector<TrackKey>>>;

/// A level on its way from the source to the file.
class Level {
public:
    static constexpr int kHeroSlot = 0;
    static constexpr int kSlotCount = 128;

    Level(Job& ownJob, Yaml ownSource, int ownId);

    /// Gives the object the next slot. The reference stays good.
    Object& add(Object object);
    void nameObject(const Yaml& name, const Object& object);
    Object& object(const Yaml& name);

    /// A new variable that is 0 whenever the level starts.
    int allotVariable(const Yaml& where);
    void nameVariable(const Yaml& name);
    /// One of the level's own variables, or one of the game's.
    int variable(const Yaml& name);
    /// A name of that kind, or a plain number.
    int number(std::string_view kind, const Yaml& name) const;

    /// `[x, y]` or `[x, y, facing]`, anywhere on the map.
    Spot spot(const Yaml& value, Direction facing = Direction::Right) const;
    /// The same, where an actor can stand.
    Spot footing(const Yaml& value, Direction facing = Direction::Right) const;
    int middleDepth() const { return (map.walkTop + map.walkBottom) / 2; }
    std::optional<std::string> actorOfRow(int row) const;
    /// The column of an animation of the rig that has this row.
    int column(int row, const Yaml& animation) const;

    std::string bytes() const;

    Job& job;
    const Yaml source;
    const int id;
    const MapInfo map;
    std::deque<Object> objects;
    std::vector<Track> tracks;

private:
    std::map<std::string, int> m_slots;
    std::map<std::string, int> m_variables;
    int m_variableCount = 0;
};

/// Reads a level's source, laid over its templates and with its parameters filled in.
Yaml readLevelSource(Job& job, const std::string& path);
Direction readFacing(const Yaml& value, Direction fallback = Direction::Right);
int readMilliseconds(const Yaml& seconds);

} // namespace content::levels
