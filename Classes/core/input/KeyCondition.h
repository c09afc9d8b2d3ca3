#pragma once

#include "core/Engine.h"
#include "core/ids/GuideStep.h"

#include <vector>

namespace game {

/// The running tutorial scenario: a list of guide steps, each of which waits until the game reports its action.
class KeyCondition : public Ref {
public:
    static KeyCondition* create() { return makeParked<KeyCondition>(); }
    /// Goes back to the first step and shows none. The steps stay.
    void init();

    /// A scenario that starts while another runs queues behind it, and the guide begins again from its first step.
    void initKeyConditions(int scenario);
    void show();
    /// The step's action has started: the hint leaves the screen, but the step stays. False for any other step.
    bool hitKeyConditionsBegin(GuideStep step);
    /// The step's action is done, and the guide moves on. False, and nothing changes, for any other step.
    bool hitKeyConditionsEnd(GuideStep step);
    void update2Next();
    void exitKeyConditions();

    bool isShowing(GuideStep step) const { return active && currentStep == step; }

    bool paused = false; ///< The world stands still.
    bool active = false; ///< A step is shown.
    GuideStep currentStep{};

private:
    std::vector<GuideStep> m_steps;
    std::size_t m_stepIndex = 0;
    bool m_scenarioPauses = false;
};

} // namespace game
