#include "levels/Levels.h"

#include "core/ids/LevelId.h"
#include "levels/Scripts.h"
#include "levels/Stage.h"
#include "tables/TableWriter.h"

#include <fmt/core.h>

namespace content {
namespace {

using namespace levels;

constexpr std::string_view kFolder = "levels";
constexpr int kLevelCount = game::kFirstEndlessLevel + game::kEndlessLevelCount;
// Levels without an `id` get one between the tutorial's and the endless mode's.
constexpr int kFirstAssignedId = 100;
// The levels from this one to the test field are for tests, and are not played.
constexpr int kFirstTestLevel = game::kTestFieldLevel - 2;
// The table has one more than a map has layers.
constexpr int kParallaxColumns = 5;

std::string pathOf(const std::string& name)
{
    return fmt::format("{}/{}.yaml", kFolder, name);
}

void compileLevel(Job& job)
{
    const int id = job.findNumber("level", nameWithin(job.name(), kFolder)).value();
    Level level(job, readLevelSource(job, job.name()), id);
    placeObjects(level);
    compileCutScenes(level);
    compileScripts(level);
    checkScripts(level);
    job.write(fmt::format("sceneInfo/{}.bin", id), level.bytes());
}

void compileTables(Job& job)
{
    std::vector<Yaml> sources(kLevelCount);
    for (const auto& [name, id] : job.names("level"))
        sources[id] = readLevelSource(job, pathOf(name));

    TableWriter names;
    TableWriter extras;
    for (const Yaml& source : sources) {
        const int music = source["music"].integerOr(0, 0);
        if (music > 0)
            job.require(fmt::format("music/{}.mp3", music), source["music"]);
        (source ? names.row().text(source["title"]) : names.row().text("")).number(music);

        const MapInfo map = source ? readMapInfo(job, source["map"]) : MapInfo{};
        extras.row();
        for (const auto& factors : {map.parallaxX, map.parallaxY}) {
            for (int layer = 0; layer < kParallaxColumns; ++layer)
                extras.number(layer < kMapLayers ? factors[layer] : 0);
        }
    }
    std::vector<Yaml> played;
    for (int id = 0; id < kLevelCount; ++id) {
        if (sources[id] && !game::isWithin(id, kFirstTestLevel, game::kTestFieldLevel))
            played.push_back(sources[id]);
    }
    if (!played.empty())
        checkEverythingAppears(job, played);
    job.write("data/MapName.bin", names.bytes());
    // For the tools that start the game in a level by its name: "NAME ID" a line. The game does not read it.
    std::string index;
    for (const auto& [name, id] : job.names("level"))
        index += fmt::format("{} {}\n", name, id);
    job.write("data/LevelNames.txt", index);
    job.write("data/MapExtrat.bin", extras.bytes());
}

void declareLevel(Plan& plan, const std::string& path)
{
    const Yaml source = plan.yaml(path);
    const std::string name = nameWithin(path, kFolder);
    if (const Yaml id = source["id"])
        plan.names().pin("level", name, id.integer(0, kLevelCount - 1), id);
    else
        plan.names().assign("level", name, kFirstAssignedId, game::kEndlessRestLevel - 1, source);
    plan.job(path, compileLevel);
}

} // namespace

void planLevels(Plan& plan)
{
    for (const std::string& path : plan.files(kFolder, ".yaml")) {
        if (!isSharedPart(path))
            plan.attempt([&] { declareLevel(plan, path); });
    }
    plan.job("tables", compileTables);
}

} // namespace content
