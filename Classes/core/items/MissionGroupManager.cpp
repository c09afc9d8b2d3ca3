/*
 * Loads the mission groups, one for each table row in file order.
 */
#include "core/items/MissionGroupManager.h"

#include "core/SharedInstance.h"
#include "core/tables/TableReader.h"

namespace game {

MissionGroupManager& MissionGroupManager::sharedMissionGroupManager()
{
    return SharedInstance<MissionGroupManager>::get();
}

void MissionGroupManager::purgeMissionGroupManager()
{
    SharedInstance<MissionGroupManager>::purge();
}

bool MissionGroupManager::load()
{
    // Groups are found by position, so rows left from an earlier load would shift the new ones.
    groups.clear();
    return readTable("data/MissionGroup.bin",
                     [&](RowReader& row) { groups.emplace_back(MissionGroup::create())->missionIds = row.ids(); });
}

} // namespace game
