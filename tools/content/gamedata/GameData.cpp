/*
 * Registers the jobs for the game data and fixes the order in which the sections of the main one
 * run: they append to one byte stream and share one catalogue.
 */
#include "gamedata/GameData.h"

#include "gamedata/Sections.h"

namespace content {

namespace {

using namespace gamedata;

void compileGameData(Job& job)
{
    ByteWriter out;
    Catalogue catalogue;
    out.writeInt(0); // The groups, which the game skips.
    writeVariables(job, out);
    writeChoices(job, out);
    writeGoods(job, out, catalogue);
    writeEquipment(job, out, catalogue);
    writeSkills(job, out, catalogue);
    writeMerchants(job, out, catalogue);
    out.writeInt(0); // The professions, which nothing reads.
    writeRoles(job, out, catalogue);
    writeMissions(job, out);
    job.write("gameData.bin", out.bytes());
    // Needs the finished catalogue, as do the roles above: players look up equipment and skills in
    // it by id.
    writeDrops(job, catalogue);
    writePlayers(job, catalogue);
}

} // namespace

void planGameData(Plan& plan)
{
    // Without sources there is nothing to declare and no job.
    if (plan.files("game", ".yaml").empty())
        return;
    for (const auto declare : {declareVariables, declareChoices, declareGoods, declareEquipment, declareSkills,
                               declareMerchants, declareRoles, declareMissions, declareDrops})
        plan.attempt([&] { declare(plan); });
    plan.job("game", compileGameData);
    plan.job("game/actors.yaml", writeActorDictionaries);
}

} // namespace content
