#pragma once

#include "core/items/Mission.h"

namespace game {

class DataInputStream;
class ZObject;

/// The mission templates, and what happens when a script moves one of the hero's missions on.
class MissionSystem {
public:
    static MissionSystem& sharedMissionSystem();
    static void purgeMissionSystem();

    /// The last section of "gameData.bin". The data tables must be loaded, for they hold the objectives.
    void loadMission(DataInputStream& stream);
    /// A copy of the template. Null, and logged, for an unknown id.
    Mission* creatAMission(int id) const;
    int count() const { return static_cast<int>(m_stencils.size()); }

    /// Takes the hero's mission to `operation`, whatever state it is in: completing twice pays twice.
    void dealAMission(ZObject* hero, int id, MissionState operation);
    /// Clears those of the HUD's mission marks for which no new mission is left.
    void updateMissionNewTips();

private:
    Table<Mission> m_stencils;
};

} // namespace game
