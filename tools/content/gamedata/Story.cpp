// Script variables, choice dialogs, missions, and the names and masses of actors.

#include "Classes/core/items/ItemIds.h"
#include "gamedata/Fields.h"
#include "gamedata/Sections.h"
#include "tables/TableWriter.h"

#include <fmt/core.h>

#include <algorithm>

namespace content::gamedata {

namespace {

constexpr const char* kVariablesSource = "game/variables.yaml";
constexpr const char* kChoicesSource = "game/choices.yaml";
constexpr const char* kMissionsSource = "game/missions.yaml";
constexpr const char* kActorsSource = "game/actors.yaml";

/// The game's own variables end below this.
constexpr int kFirstFreeVariable = 213;
// Pinned variables may take any number from 0 up to and including this one; automatic ones start
// at kFirstFreeVariable.
constexpr int kLastVariable = 1999;
// The values go into the file as bytes, 0 and 1, so their order is part of the format.
enum Persistence { PerLevel, Saved };
// These numbers must stay below kFirstFreeVariable, because writeVariables uses them as indexes
// into a list that is only sure to be that long.
constexpr int kMustBeSaved[]{115, 124, 125, 126, 127, 128, 139, 152, 164, 168, 190, 192, 193, 202, 208, 210};
constexpr int kMustBePerLevel[]{112, 113, 118, 177};

constexpr int kObjectives = 3;
constexpr int kMissionTexts = 3;

void writeProperties(ByteWriter& out, const Yaml& mission)
{
    using enum game::RewardProperty;
    // The count stands before the pairs but is known only after them, so the pairs are gathered
    // apart. A mission with 500 money and 20 experience gives 2, then the two kinds, each followed
    // by its amount.
    ByteWriter pairs;
    int count = 0;
    for (const auto& [key, kind] : {std::pair{"money", Money}, {"diamonds", Diamond}, {"experience", Experience}}) {
        if (mission.has(key)) {
            pairs.writeInt(game::toInt(kind)).writeInt(mission[key].integer(1));
            ++count;
        }
    }
    out.writeInt(count).writeBytes(pairs.bytes());
}

// `kind` is both the key within the mission and the group of names in which the items are looked
// up, so the two must be spelt alike.
void writeItems(Job& job, ByteWriter& out, const Yaml& mission, std::string_view kind)
{
    const auto items = mission[kind].entries();
    out.writeInt(std::ssize(items));
    for (const auto& [name, count] : items)
        out.writeInt(job.number(kind, count.key())).writeInt(count.integer(1));
}

void writeObjectives(Job& job, TableWriter& table, const Yaml& kills)
{
    const auto objectives = kills.entries();
    if (objectives.size() > kObjectives)
        kills.fail("a mission has at most three objectives");
    for (const auto& [name, count] : objectives) {
        const int type = job.number("actor", count.key());
        // Type 0 marks an unused slot in the padding below, so a real objective with that number
        // could not be told from none.
        if (type == 0)
            count.fail("the actor of row 0 cannot be an objective");
        // The name is looked up in the actor source itself, from which writeActorDictionaries
        // takes the names it writes. An actor may be declared without one.
        if (!job.yaml(kActorsSource)["actors"][name]["name"])
            count.fail(fmt::format("the player cannot tell what to kill: give it a name in {}", kActorsSource));
        table.number(type).number(count.integer(1));
    }
    // Each row holds three pairs, with no count before them. A mission with one objective gets two
    // pairs of zeros.
    for (size_t unused = objectives.size(); unused < kObjectives; ++unused)
        table.number(0).number(0);
}

void writeMissionGroups(Job& job, const Yaml& groups)
{
    TableWriter table;
    for (const auto& [name, missions] : groups.entries()) {
        std::vector<TableWriter::Entry> entries;
        // Only the id is set, as a group lists nothing but missions; they stay in the order of the
        // source.
        for (const Yaml& mission : missions.items())
            entries.push_back({.id = job.number("mission", mission)});
        table.row(name).list(entries);
    }
    job.write("data/MissionGroup.bin", table.bytes());
}

} // namespace

void declareVariables(Plan& plan)
{
    const Yaml source = plan.yaml(kVariablesSource).allowKeys({"perLevel", "saved"});
    // Both sections share one set of names and numbers. The section is not kept here, so
    // writeVariables looks each name up in the source again.
    for (const auto& [section, variables] : source.entries()) {
        for (const auto& [name, number] : variables.entries()) {
            if (number.text() == "auto")
                plan.names().assign("variable", name, kFirstFreeVariable, kLastVariable, number);
            else
                plan.names().pin("variable", name, number.integer(0, kLastVariable), number);
        }
    }
}

void writeVariables(Job& job, ByteWriter& out)
{
    const Yaml source = job.yaml(kVariablesSource);
    // The list covers all of the game's own numbers even if none is declared. Those left out count
    // as per level, so a number from kMustBeSaved that nobody declares is refused below.
    std::vector<Persistence> kinds(kFirstFreeVariable, PerLevel);
    // Those that other formats declare, such as the guards of scenes that play once, are saved.
    for (const auto& [name, number] : job.names("variable")) {
        // The list only ever grows. Variable 300 makes it 301 long, and undeclared numbers in
        // between become per level.
        kinds.resize(std::max<size_t>(kinds.size(), number + 1), PerLevel);
        kinds[number] = source["perLevel"].has(name) ? PerLevel : Saved;
    }
    const auto demand = [&](std::span<const int> numbers, Persistence kind, std::string_view section) {
        for (const int number : numbers) {
            if (kinds[number] != kind)
                source.fail(fmt::format("variable {} must stand under '{}'", number, section));
        }
    };
    // Both checks need the finished list, so they follow the loop over the names.
    demand(kMustBeSaved, Saved, "saved");
    demand(kMustBePerLevel, PerLevel, "perLevel");
    // The position of a byte is the variable's number, and the length is final only now.
    out.writeInt(std::ssize(kinds));
    for (const Persistence kind : kinds)
        out.writeByte(kind);
}

void declareChoices(Plan& plan)
{
    declareKeys(plan, "choice", plan.yaml(kChoicesSource).allowKeys({"choices"})["choices"]);
}

void writeChoices(Job& job, ByteWriter& out)
{
    const auto choices = job.yaml(kChoicesSource)["choices"].entries();
    out.writeInt(std::ssize(choices));
    for (const auto& [name, choice] : choices) {
        const std::vector<Yaml> answers = choice.allowKeys({"question", "answers"})["answers"].items();
        if (answers.empty())
            choice.fail("a question needs answers");
        // The count includes the question: with three answers it is 4.
        out.writeByte(std::ssize(answers) + 1).writeString(choice["question"]);
        for (const Yaml& answer : answers)
            out.writeString(answer);
    }
}

void declareMissions(Plan& plan)
{
    const Yaml source = plan.yaml(kMissionsSource).allowKeys({"missions", "groups"});
    declareKeys(plan, "mission", source["missions"]);
    declareKeys(plan, "missionGroup", source["groups"]);
}

void writeMissions(Job& job, ByteWriter& out)
{
    const Yaml source = job.yaml(kMissionsSource);
    const auto missions = source["missions"].entries();
    // Objectives go to a table of their own, filled in the same loop as the section, so row n of
    // both describes the same mission.
    TableWriter objectives;
    out.writeInt(std::ssize(missions));
    for (const auto& [name, mission] : missions) {
        mission.allowKeys({"kind", "name", "texts", "kills", "money", "diamonds", "experience", "goods", "equipment"});
        out.writeByte(mission["kind"].choiceOr(0, {"main", "branch"})).writeString(mission["name"]);
        // Exactly three texts are required, because no count is written before them.
        for (const Yaml& text : mission["texts"].items(kMissionTexts, kMissionTexts))
            out.writeString(text);
        writeProperties(out, mission);
        writeItems(job, out, mission, "goods");
        writeItems(job, out, mission, "equipment");
        // The row must be started before writeObjectives adds its numbers to it.
        writeObjectives(job, objectives.row(name), mission["kills"]);
    }
    job.write("data/Mission.bin", objectives.bytes());
    writeMissionGroups(job, source["groups"]);
}

void writeActorDictionaries(Job& job)
{
    const Yaml source = job.yaml(kActorsSource).allowKeys({"defaultMass", "actors"});
    DictionaryWriter names;
    std::map<int, int> massOfRow;
    // Every declared actor first gets the default mass, whether or not the source below lists it.
    // The map also puts the dictionary in order of row number.
    for (const auto& [name, row] : job.names("actor"))
        massOfRow[row] = source["defaultMass"].integer(0);
    for (const auto& [name, actor] : source["actors"].entries()) {
        const int row = job.number("actor", actor.key());
        // Without a mass of its own, the actor keeps the value already set for its row. A mass of
        // 0 is allowed.
        massOfRow[row] = actor.allowKeys({"name", "mass"})["mass"].integerOr(massOfRow[row], 0);
        // Only actors with a name enter this dictionary, while the one for masses covers every
        // row.
        if (actor.has("name"))
            names.add(std::to_string(row), actor["name"].text());
    }
    DictionaryWriter masses;
    for (const auto& [row, mass] : massOfRow)
        masses.add(std::to_string(row), std::to_string(mass));
    job.write("data/objTypeName.xml", names.bytes());
    job.write("data/objmass.xml", masses.bytes());
}

} // namespace content::gamedata
