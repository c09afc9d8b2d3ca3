#pragma once

#include "core/tables/Record.h"

namespace game {

/// The missions for which one NPC shows a mark.
struct MissionGroup : Record<MissionGroup> {
    std::vector<int> missionIds;
};

class MissionGroupManager {
public:
    static MissionGroupManager& sharedMissionGroupManager();
    static void purgeMissionGroupManager();

    /// False, and reported, when "data/MissionGroup.bin" is bad.
    bool load();

    /// By an NPC's group number; `rowAt` looks one up safely.
    Table<MissionGroup> groups;
};

} // namespace game
