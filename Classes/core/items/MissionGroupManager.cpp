#include "core/items/MissionGroupManager.h"

#include "core/tables/TableReader.h"

namespace game {

namespace {
std::unique_ptr<MissionGroupManager> sharedManager;
}

MissionGroupManager& MissionGroupManager::sharedMissionGroupManager()
{
    if (!sharedManager)
        sharedManager = std::make_unique<MissionGroupManager>();
    return *sharedManager;
}

void MissionGroupManager::purgeMissionGroupManager()
{
    sharedManager.reset();
}

bool MissionGroupManager::load()
{
    groups.clear();
    return readTable("data/MissionGroup.bin",
                     [&](RowReader& row) { groups.emplace_back(MissionGroup::create())->missionIds = row.ids(); });
}

} // namespace game
