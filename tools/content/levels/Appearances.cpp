/*
 * Reports bosses and hazards of the bestiary, people of the cast and prop rigs that none of the
 * given levels brings out. gather collects names from the spawns, objects and arenas of the
 * levels, then follows what those monsters spawn in turn. checkEverythingAppears holds the
 * resulting sets against the bestiary, the cast and the rig files. compileTables leaves the test
 * levels out of the list it passes, so whatever stands just in a test level counts as absent.
 */
#include "levels/Bestiary.h"
#include "levels/Stage.h"

#include <algorithm>
#include <set>

namespace content::levels {
namespace {

bool isBossOrHazard(ClassId classId)
{
    return game::isWithin(classId, ClassId::ThreeFormBoss, ClassId::Cat) ||
           game::isWithin(classId, ClassId::Stone90, ClassId::Stone95);
}

/// What the levels bring out: monsters (with all that they spawn), people and props.
struct Appearances {
    std::set<std::string> monsters, people, props;
};

Appearances gather(const Yaml& bestiary, const std::vector<Yaml>& levels)
{
    Appearances met;
    std::vector<Yaml> pending;
    for (const Yaml& level : levels) {
        for (const Yaml& name : level["spawns"].items())
            pending.push_back(name);
        for (const auto& [name, object] : level["objects"].entries()) {
            if (object.has("monster"))
                pending.push_back(object["monster"]);
            if (object.has("npc"))
                met.people.insert(object["npc"].text());
            for (const char* prop : {"scenery", "portal"}) {
                if (object.has(prop))
                    met.props.insert(object[prop].text());
            }
        }
        for (const auto& [name, arena] : level["arenas"].entries()) {
            for (const Yaml& member : arenaMembers(arena))
                pending.push_back(member);
        }
    }
    // A monster counts as met through a chain of spawns of any length. The result of the insert
    // lets a name be expanded only once, so two monsters that spawn each other do not keep the
    // loop running.
    while (!pending.empty()) {
        const Yaml name = pending.back();
        pending.pop_back();
        // Spawns may also name the rigs of plain summons.
        if (bestiary.has(name.text()) && met.monsters.insert(name.text()).second) {
            for (const Yaml& spawned : beastEntry(bestiary, name)["spawns"].items())
                pending.push_back(spawned);
        }
    }
    return met;
}

} // namespace

void checkEverythingAppears(Job& job, const std::vector<Yaml>& levels)
{
    const Yaml bestiary = job.yaml(kBestiaryFile)["monsters"];
    const Appearances met = gather(bestiary, levels);
    for (const auto& [name, entry] : bestiary.entries()) {
        // The class may come from an ancestor, so it is read from the merged entry and not from
        // the raw one.
        const ClassId classId{beastEntry(bestiary, entry.key())["class"].integer()};
        if (isBossOrHazard(classId) && !met.monsters.contains(name))
            entry.key().fail("no level brings it out, so no player meets it: place it, let a monster that a level "
                             "places spawn it, or remove it");
    }
    for (const auto& [name, person] : readCast(job)["npcs"].entries()) {
        if (!met.people.contains(name))
            person.key().fail("no level has this person");
    }
    for (const std::string& path : job.files("rigs/props", "/rig.yaml")) {
        const Yaml rig = job.yaml(path);
        if (!game::isOneOf(rig["kind"].textOr(""), "npc", "prop"))
            continue;
        const auto rows = rig["rows"].entries();
        // One placed row is enough for the whole rig. A rig without rows fails as well, since
        // none_of holds for an empty list.
        if (std::ranges::none_of(rows, [&](const auto& row) { return met.props.contains(row.first); }))
            rig["rows"].fail("no level stands this prop as `scenery` or a `portal`");
    }
}

} // namespace content::levels
