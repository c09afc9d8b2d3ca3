/*
 * Gives the rigs' names their numbers, then compiles each rig into an atlas and animation files,
 * and all of them into one index that leads from a row and a column to an animation's id. planRigs
 * declares the names and queues the jobs; these look the numbers up again, so they must use the
 * same kinds and spellings. findAnimation answers from the same sources, without needing the
 * index.
 */
#include "rigs/Rigs.h"

#include "Classes/actors/ActionMap.h"
#include "frame/Atlas.h"
#include "frame/ByteWriter.h"
#include "rigs/Reader.h"
#include "rigs/Writer.h"

#include <algorithm>
#include <fmt/core.h>

namespace content {
namespace {

using namespace rigs;

constexpr std::string_view kFolder = "rigs";
constexpr std::string_view kRigFile = "/rig.yaml";
// The ids below are left for pinning.
constexpr int kFirstAssignedId = 1000;
constexpr int kLastResourceId = 9999;
constexpr int kLastHitboxColumn = 999;

constexpr int kHitboxRow = 43;
constexpr int kLabelRow = 44;
constexpr int kMarkerRow = 95;
// Outside this range lie the heroes, the rivals, the appearance effect and the chest.
constexpr int kFirstAssignedRow = 2;
constexpr int kLastAssignedRow = 94;

// Rows that only a hero's rig may claim.
bool isHeroRow(int row)
{
    return row == 0 || row == 1 || row == 96 || row == 97;
}

Source loadSource(auto& reader, const std::string& path)
{
    return Source::load([&](const std::string& file) { return reader.yaml(file); }, path);
}

void declareNames(Names& names, const Source& source)
{
    names.assign("rig", source.name, 0, kLastResourceId, source.yaml);
    for (const auto& [name, row] : source.yaml["rows"].entries()) {
        if (row.text() == "auto")
            names.assign("actor", name, kFirstAssignedRow, kLastAssignedRow, row);
        else if (isHeroRow(row.integer(0, game::kActionRowCount - 1)) && source.kind != Kind::Hero)
            row.fail("is a hero's row");
        else
            names.pin("actor", name, row.integer(), row);
    }
    for (const AnimationEntry& entry : source.animations) {
        if (entry.pinnedId)
            names.pin("animation", source.nameOf(entry), *entry.pinnedId, entry.yaml);
        else
            names.assign("animation", source.nameOf(entry), kFirstAssignedId, kAnimationCacheLength - 1, entry.yaml);
        // A hitbox needs a second number, its column in the hitbox row, beside its animation's id.
        if (source.kind == Kind::Hitbox)
            names.assign("hitbox", entry.name, 0, kLastHitboxColumn, entry.yaml);
    }
}

// 0 is a valid number for a rig, a row or a column, so a missing one throws instead of yielding a
// default.
int numberOf(Job& job, std::string_view kind, const std::string& name)
{
    if (const auto number = job.findNumber(kind, name))
        return *number;
    throw Error(fmt::format("the {} '{}' has no number", kind, name));
}

/// One image and no atlas list: the game takes any number of those into one node.
void writeAtlas(Job& job, const Art& art, const BakedRig& rig)
{
    Atlas atlas;
    // The number in a picture's name is the part's index, by which modules refer to it.
    for (size_t id = 0; id < rig.parts.size(); ++id)
        atlas.add(fmt::format("p_{}_{}.png", rig.resourceId, id), art.render(rig.parts[id]));
    // The game loads an animation's resource even if it shows nothing.
    if (rig.parts.empty())
        atlas.add(fmt::format("p_{}_0.png", rig.resourceId), Bitmap(kDefaultDensity, kDefaultDensity, kDefaultDensity));
    atlas.write(job, fmt::format("resource/{}.plist", rig.resourceId), fmt::format("resource/{}.png", rig.resourceId));
}

void compileRig(Job& job)
{
    const Source source = loadSource(job, job.name());
    source.checkComplete();
    Art art(job, source.yaml);
    Rig rig = readRig(source, art, [&](std::string_view kind, const Yaml& name) { return job.number(kind, name); });
    rig.resourceId = numberOf(job, "rig", source.name);
    // readRig leaves the ids open but keeps the source's order, so i means the same animation in
    // both lists. They are set before the bake, as the files below are named by the baked ids.
    for (size_t i = 0; i < rig.animations.size(); ++i)
        rig.animations[i].id = numberOf(job, "animation", source.nameOf(source.animations[i]));

    const BakedRig baked = bake(rig, [&](const std::string& drawing) { return art.boundsOf(drawing); });
    writeAtlas(job, art, baked);
    for (const BakedAnimation& animation : baked.animations)
        job.write(fmt::format("animations/{}.bin", animation.id), animationFile(baked, animation));
    for (const auto& [name, yaml] : source.yaml["rows"].entries()) {
        // Of the heroes' rows, 0 and 1 get an equipment file; 96 and 97 do not.
        if (const int row = numberOf(job, "actor", name); row == 0 || row == 1)
            job.write(fmt::format("equipinfo/{}.bin", row), equipmentFile(baked));
    }
}

/// The rows and columns of the index that show an animation.
std::vector<std::pair<int, int>> cellsOf(Job& job, const Source& source, const AnimationEntry& entry)
{
    // Hitboxes share a row and have one column each; their states play no part.
    if (source.kind == Kind::Hitbox)
        return {{kHitboxRow, numberOf(job, "hitbox", entry.name)}};
    std::vector<int> rows;
    for (const auto& [name, yaml] : source.yaml["rows"].entries())
        rows.push_back(numberOf(job, "actor", name));
    // Replaces whatever rows the source lists.
    if (source.kind == Kind::Label || source.kind == Kind::Marker)
        rows = {source.kind == Kind::Label ? kLabelRow : kMarkerRow};

    std::vector<std::pair<int, int>> cells;
    // One cell for each state in each row: two rows and three states make six.
    for (const int row : rows) {
        for (const int state : entry.states)
            cells.emplace_back(row, game::rigColumn(row, state));
    }
    return cells;
}

void compileIndex(Job& job)
{
    // -1 marks a column that shows nothing.
    std::vector index(game::kActionRowCount, std::vector(game::kActionStateCount, -1));
    for (const std::string& path : job.files(kFolder, kRigFile)) {
        const Source source = loadSource(job, path);
        for (const AnimationEntry& entry : source.animations) {
            for (const auto& [row, column] : cellsOf(job, source, entry)) {
                // Hitbox columns go up to 999 and may pass the state count: column 700 makes a
                // shorter row 701 long. Rows can therefore differ in length, and each is written
                // with its own.
                if (column >= std::ssize(index[row]))
                    index[row].resize(column + 1, -1);
                // Without this check the later animation would silently take the column over.
                if (index[row][column] >= 0)
                    entry.yaml["state"].fail("another rig fills this column already");
                index[row][column] = numberOf(job, "animation", source.nameOf(entry));
            }
        }
    }
    ByteWriter out;
    out.writeInt(std::ssize(index));
    for (const std::vector<int>& row : index) {
        out.writeInt(std::ssize(row));
        for (const int id : row)
            out.writeInt(id);
    }
    job.write("XAction.bin", out.bytes());
}

} // namespace

void planRigs(Plan& plan)
{
    // Claimed before any rig is read, since 43 and 44 lie within the range that automatic rows are
    // given from.
    plan.names().pin("actor", "hitboxes", kHitboxRow, {});
    plan.names().pin("actor", "labels", kLabelRow, {});
    plan.names().pin("actor", "markers", kMarkerRow, {});
    bool allRead = true;
    for (const std::string& path : plan.files(kFolder, kRigFile)) {
        // Unlike &&, this still tries the remaining rigs after one has failed.
        allRead &= plan.attempt([&] {
            const Source source = loadSource(plan, path);
            // A library declares no names and gets no job of its own.
            if (source.kind == Kind::Library)
                return;
            declareNames(plan.names(), source);
            plan.job(path, compileRig);
        });
    }
    // The index needs the numbers of all rigs, so it is left out if one could not declare its
    // names.
    if (allRead)
        plan.job("index", compileIndex);
}

// A number is taken for a state and a word for an animation's name. For a name, the column and
// state returned are those of the animation's first state.
AnimationFacts findAnimation(Job& job, const Yaml& actor, const Yaml& animation)
{
    const int row = job.number("actor", actor);
    for (const std::string& path : job.files(kFolder, kRigFile)) {
        // Passes over rigs without this actor before their animations are loaded.
        if (!job.yaml(path)["rows"].has(actor.text()))
            continue;
        for (const AnimationEntry& entry : loadSource(job, path).animations) {
            const int state = animation.isNumber() ? animation.integer() : entry.states.front();
            if (animation.isNumber() ? std::ranges::count(entry.states, state) > 0 : entry.name == animation.text())
                return {game::rigColumn(row, state), state, entry.lengthTicks};
        }
    }
    animation.fail(fmt::format("'{}' has no such animation", actor.text()));
}

} // namespace content
