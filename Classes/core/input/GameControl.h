#pragma once

#include "core/Engine.h"
#include "core/ids/GuideStep.h"
#include "platform/scene/Layer.h"

#include <bitset>

namespace game {

/// The input gate: an unseen layer that is asked about every touch first. While a guide step is shown it lets through
/// only the touches in that step's rectangle, its grid. Otherwise it swallows all of them while the hero is locked.
class GameControl : public Layer {
public:
    static GameControl* create() { return makeParked<GameControl>(); }
    GameControl();

    bool touchBegan(const platform::Touch& touch) override;
    bool wouldClaim(Point location) override;

    void EnableSpecialGrid(GuideStep grid);
    void DisableSpecialGrid(GuideStep grid);
    void EnableAllSpecialGrid() { m_enabledGrids.set(); }
    void DisableAllSpecialGrid() { m_enabledGrids.reset(); }
    bool isNeedCheck() const { return m_enabledGrids.any(); }
    /// Whether the point lies in an enabled grid, edges included.
    bool checkSpecialGrid(Point point) const;
    /// Ends the first enabled step of those that a tap anywhere ends. False if there is none.
    bool checkFullScreenGrid();
    /// Whether a tap anywhere on the screen ends the step.
    static bool endsAtATapAnywhere(GuideStep step);
    /// Empty for a step that highlights nothing.
    static Rect getSpecialGridArray(GuideStep grid);
    static Point getSpecialGridPoint(GuideStep) { return {}; }

    /// Locks nest.
    void DisableControlHero() { ++m_heroLocks; }
    void EnableControlHero();
    void clearControlHero() { m_heroLocks = 0; }
    /// True while the hero is locked.
    bool checkControlHero() const { return m_heroLocks != 0; }

private:
    /// The first enabled step of those that a tap anywhere ends, or none.
    const GuideStep* shownTapAnywhereStep() const;

    std::bitset<kGuideStepCount> m_enabledGrids;
    int m_heroLocks = 0;
};

} // namespace game
