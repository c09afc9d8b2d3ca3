/*
 * Holds a level while it is compiled and writes it out as the binary scene file. readLevelSource
 * first lays the source over its templates and fills in the parameters, and the Level is built
 * from the result. The steps of compileLevel then add objects, tracks and scripts, using the
 * lookups here to turn names into slots, variables, rows and columns. bytes comes last and writes
 * what has gathered by then. Slots are plain positions in the object list, so that list may only
 * grow at its end.
 */
#include "levels/Level.h"

#include "actors/ActionMap.h"
#include "core/ids/ActorRow.h"
#include "core/ids/ActorState.h"
#include "core/ids/BaseInfo.h"
#include "frame/ByteWriter.h"
#include "frame/Templates.h"
#include "levels/Orders.h"
#include "rigs/Rigs.h"

#include <cmath>
#include <fmt/core.h>

namespace content::levels {
namespace {

// Also keeps readMilliseconds far inside the range of an int: the longest time is 3600000.
constexpr int kLongestSeconds = 3600;
constexpr int kKeyEntersState = 100000;
constexpr int kStandState = toInt(game::ActorState::Stand);
constexpr int kWalkState = toInt(game::ActorState::AutoMove);

// The count goes out before the values, so a list of four takes five ints.
void writeInts(ByteWriter& out, std::span<const int> values)
{
    out.writeInt(std::ssize(values));
    for (const int value : values)
        out.writeInt(value);
}

void write(ByteWriter& out, const Command& command)
{
    out.writeByte(toInt(command.kind)).writeInt(0).writeInt(command.object).writeByte(command.side);
    out.writeInt(command.subject).writeByte(command.operation).writeInt(command.value);
    out.writeInt(command.x).writeInt(command.y).writeByte(command.facing).writeInt(command.column);
    out.writeInt(std::ssize(command.children));
    // Children are written in full, with their own children, before the parent's remaining fields.
    // The child count above has to match what is written here.
    for (const Command& child : command.children)
        write(out, child);
    out.writeInt(0).writeInt(0); // The two lists of pairs.
    out.writeString(command.source.withText(command.text));
}

void write(ByteWriter& out, const Script& script)
{
    out.writeByte(toInt(script.trigger)).writeInt(std::ssize(script.conditions));
    for (const Condition& condition : script.conditions) {
        out.writeByte(toInt(condition.kind)).writeInt(toInt(game::BelongingKind::Goods)).writeInt(0);
        out.writeInt(condition.index).writeByte(toInt(condition.comparison)).writeInt(condition.value);
    }
    out.writeInt(std::ssize(script.commands));
    for (const Command& command : script.commands)
        write(out, command);
}

void write(ByteWriter& out, const Object& object)
{
    using game::BaseInfo;
    const bool facesLeft = object.spot.facing == Direction::Left;
    // Starts as all zeros, so each entry that is not set below is written as 0.
    game::BaseInfoArray info{};
    info[BaseInfo::ClassId] = toInt(object.classId);
    info[BaseInfo::Row] = object.row;
    info[BaseInfo::Slot] = object.slot;
    info[BaseInfo::State] = object.bornState;
    info[BaseInfo::DrawLayer] = object.drawLayer;
    // Facing left is stored twice, as a flag here and as the direction below. The flag is added
    // only on writing, so object.flags does not show it.
    info[BaseInfo::Flags] = object.flags | (facesLeft ? toInt(ActorFlag::StartsFacingLeft) : 0);
    info[BaseInfo::X] = object.spot.x;
    info[BaseInfo::Y] = object.spot.y;
    info[BaseInfo::MoveDirection] = info[BaseInfo::Facing] = toInt(object.spot.facing);

    out.writeByte(1); // The slot is not empty.
    writeInts(out, info);
    writeInts(out, std::array{object.area.x, object.area.y, object.area.width, object.area.height});
    writeInts(out, object.properties);
    out.writeInt(std::ssize(object.scripts));
    for (const Script& script : object.scripts)
        write(out, script);
}

void write(ByteWriter& out, const Track& track)
{
    out.writeInt(std::ssize(track));
    for (const auto& [slot, keys] : track) {
        out.writeInt(slot).writeInt(std::ssize(keys));
        for (const TrackKey& key : keys) {
            // Each key takes seven ints. Tick 40, column 2 at 300, 200 that enters a state becomes
            // 40, 2, 300, 200, 0, 100000, 0.
            for (const int value : {key.tick, key.column, key.x, key.y, 0, key.entersState ? kKeyEntersState : 0, 0})
                out.writeInt(value);
        }
    }
}

} // namespace

// The map is read through the member source, as ownSource has been moved from by then. This relies
// on source being declared before map in the class.
Level::Level(Job& ownJob, Yaml ownSource, int ownId)
    : job(ownJob), source(std::move(ownSource)), id(ownId), map(readMapInfo(job, source["map"]))
{
}

// The slot equals the index in objects, and the first object added gets kHeroSlot. A deque keeps
// references valid when it grows at the end, which compileCutScenes needs for its camera pointer.
Object& Level::add(Object object)
{
    if (std::ssize(objects) == kSlotCount)
        object.source.fail(
            fmt::format("a level holds at most {} objects, templates and triggers included", kSlotCount));
    object.slot = static_cast<int>(objects.size());
    return objects.emplace_back(std::move(object));
}

void Level::nameObject(const Yaml& name, const Object& object)
{
    // Stores the slot and not the object, so the object must have gone through add first. Before
    // that its slot is still the default 0.
    if (!m_slots.emplace(name.text(), object.slot).second)
        name.fail("another object has this name");
}

Object& Level::object(const Yaml& name)
{
    const auto found = m_slots.find(name.text());
    if (found == m_slots.end())
        name.fail("the level has no object of this name");
    return objects[found->second];
}

int Level::allotVariable(const Yaml& where)
{
    if (m_variableCount == kLocalVariableCount)
        where.fail(fmt::format("a level has at most {} variables of its own", kLocalVariableCount));
    return m_variableCount++;
}

void Level::nameVariable(const Yaml& name)
{
    // Names of orders and of the game's variables are refused because variable looks among the
    // level's own first, and would hide the others. A number is allotted only after both checks
    // have passed.
    if (findOrder(name.text()) || job.findNumber("variable", name.text()) ||
        !m_variables.emplace(name.text(), allotVariable(name)).second)
        name.fail("another variable has this name");
}

int Level::variable(const Yaml& name)
{
    if (const auto found = m_variables.find(name.text()); found != m_variables.end())
        return found->second;
    if (const std::optional<int> number = job.findNumber("variable", name.text()))
        return *number;
    if (const Order* order = findOrder(name.text()))
        return toInt(order->variable);
    // Reached only when none of the three lookups above knows the name.
    return job.number("variable", name);
}

int Level::number(std::string_view kind, const Yaml& name) const
{
    return name.isNumber() ? name.integer() : job.number(kind, name);
}

Spot Level::spot(const Yaml& value, Direction facing) const
{
    const std::vector<Yaml> parts = value.items(2, 3);
    // A facing in the list wins over the one passed in, which serves only lists of two.
    return {parts[0].integer(0, map.width), parts[1].integer(0, map.height),
            parts.size() == 3 ? readFacing(parts[2]) : facing};
}

Spot Level::footing(const Yaml& value, Direction facing) const
{
    const Spot place = spot(value, facing);
    // Being on the map is not enough. On a map 1000 wide, x has to lie from 162 to 838, and the
    // point itself must be walkable.
    if (!map.isWalkable(place.x, place.y) || !game::isWithin(place.x, kMapMargin, map.width - kMapMargin))
        value.fail(fmt::format("nobody can stand here: the ground is x {} to {} and y {} to {}, less what is blocked",
                               kMapMargin, map.width - kMapMargin, map.walkTop, map.walkBottom - 1));
    return place;
}

std::optional<std::string> Level::actorOfRow(int row) const
{
    // The names are keyed the other way round, from name to row, hence the search through all of
    // them.
    for (const auto& [name, number] : job.names("actor")) {
        if (number == row)
            return name;
    }
    return std::nullopt;
}

int Level::column(int row, const Yaml& animation) const
{
    // Every hero's rig has the shared states.
    if (row < game::kHeroCount && animation.isNumber() && game::isOneOf(animation.integer(), kStandState, kWalkState))
        return game::actionColumn(row, animation.integer());
    const std::optional<std::string> actor = actorOfRow(row);
    if (!actor)
        animation.fail("the object has no rig");
    // The actor's name is passed as a copy of the animation value with its text exchanged.
    return findAnimation(job, animation.withText(*actor), animation).column;
}

std::string Level::bytes() const
{
    ByteWriter out;
    // Objects follow in slot order, and the slot numbers used by commands and tracks count on
    // that.
    out.writeInt(job.number("map", source["map"])).writeInt(std::ssize(objects));
    for (const Object& object : objects)
        write(out, object);
    out.writeInt(std::ssize(tracks));
    for (const Track& track : tracks)
        write(out, track);
    return out.bytes();
}

namespace {

/// Whether a text of the value, or of a key in it, takes the parameter.
bool takes(const Yaml& value, const std::string& name)
{
    // The closing braces or the bar are part of the search, so a parameter called boss is not
    // found in one called bossName.
    const auto named = [&](std::string_view text) {
        return text.find("{{" + name + "}}") != std::string_view::npos ||
               text.find("{{" + name + "|") != std::string_view::npos;
    };
    if (value.isScalar())
        return named(value.text());
    if (value.isList())
        return std::ranges::any_of(value.items(), [&](const Yaml& item) { return takes(item, name); });
    if (value.isMap()) {
        return std::ranges::any_of(value.entries(),
                                   [&](const auto& entry) { return named(entry.first) || takes(entry.second, name); });
    }
    return false;
}

} // namespace

Yaml readLevelSource(Job& job, const std::string& path)
{
    const Yaml merged = readWithTemplate(job, path);
    // Taken out first, so that a parameter mentioned only among the parameters themselves does not
    // count as taken.
    const Yaml body = merged.without("with");
    // A script of the level that replaces the template's one can drop what the parameter was for, such as the
    // dungeon that a story dungeon's way home unlocks.
    if (const Yaml with = merged["with"]; with.isMap()) {
        for (const auto& [name, value] : with.entries()) {
            if (!takes(body, name))
                value.fail("is taken by no script of the level or its templates: a script of the level has "
                           "replaced the one that took it");
        }
    }
    // Has to come after the check above, which looks for the placeholders that are replaced here.
    Yaml source = body.substituted(merged["with"].parameters());
    source.allowKeys({"id", "title", "map", "music", "start", "level", "hero", "rivals", "endless", "spawns", "objects",
                      "arenas", "variables", "cutscenes", "scripts"});
    return source;
}

Direction readFacing(const Yaml& value, Direction fallback)
{
    // A missing value gives the fallback, while a present one must be left or right.
    return value ? value.pick<Direction>({{"left", Direction::Left}, {"right", Direction::Right}}) : fallback;
}

int readMilliseconds(const Yaml& seconds)
{
    // Rounds instead of cutting off, because 1.005 times 1000 comes out just below 1005 in
    // floating point and would lose a millisecond.
    return static_cast<int>(std::lround(seconds.number(0, kLongestSeconds) * 1000));
}

} // namespace content::levels
