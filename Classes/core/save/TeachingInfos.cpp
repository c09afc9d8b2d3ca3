/*
 * Marks the tutorial as finished, takes the first piece of the hero's inventory along, and writes
 * or reads both as JSON.
 */
#include "core/save/TeachingInfos.h"

#include "actors/hero/ZHero.h"
#include "core/save/SavedLists.h"
#include "core/world/ZGame.h"

namespace game {

void TeachingInfos::updateMYSelf()
{
    finished = true;
    // Without a hero or a piece the tutorial still counts as finished, with nothing added.
    if (const ZHero* hero = world().hero; hero && !hero->inventory.empty())
        equipment.push_back(hero->inventory.front());
}

void TeachingInfos::document(JsonArchive& json, int& zoradVersion)
{
    json.object("TEACHObject", [&] {
        json.object("BASEValue", [&] {
            json.field("bTeachingFinished", finished);
            json.field("ZoradVersion", zoradVersion);
        });
        json.object("EQUIPMent", [&] { save::equipmentList(json, equipment); });
    });
}

} // namespace game
