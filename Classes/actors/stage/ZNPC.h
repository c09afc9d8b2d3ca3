#pragma once

#include "actors/stage/StageObject.h"

#include <optional>

namespace game {

class SingleAnimation;

/// A townsperson. One who talks wears a marker: for a mission that waits, or for the hero who stands near.
class ZNPC : public StageObject {
public:
    /// The columns of the marker row.
    enum class Marker { MainOffered = 0, MainDone = 1, BranchOffered = 2, BranchDone = 3, Talk = 5 };

    ZNPC();
    ~ZNPC() override;

    void Clean() override;
    void initProperty(const std::vector<int>& values) override;
    void initDefaultProperty() override;
    void initDefaultState() override;
    void action() override;
    void paint() override;

    static Marker getMissionTipsAni(const Mission& mission);
    void logicMissionGroup();
    std::optional<Marker> shownMarker() const { return m_shownMarker; }

private:
    const Mission* mostPressingMission() const;
    void showMarker(std::optional<Marker> marker);

    bool m_talks = false;
    int m_missionGroup = -1;
    std::optional<Marker> m_shownMarker;
    RefPtr<SingleAnimation> m_marker;
};

} // namespace game
