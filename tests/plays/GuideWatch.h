#pragma once

#include "core/input/GameControl.h"
#include "core/input/KeyCondition.h"
#include "core/world/ZGame.h"
#include "platform/scene/Director.h"
#include "platform/scene/Layer.h"

#include <fmt/core.h>
#include <set>
#include <string>
#include <vector>

namespace game {

/// Hears every new touch first and takes none: it notes the guide steps that were touched, and the touches that miss
/// the rectangle of the step that shows (a tap anywhere misses nothing).
class GuideWatch : public platform::Layer {
public:
    /// Watches the running scene from now on.
    static RefPtr<GuideWatch> onScene()
    {
        RefPtr<GuideWatch> watch = makeRef<GuideWatch>();
        platform::Director::shared().scene()->addChild(watch);
        return watch;
    }

    GuideWatch()
    {
        setTouchMode(platform::TouchMode::Swallowing, kFirstPriority);
        setTouchEnabled(true);
    }
    bool touchBegan(const platform::Touch& touch) override
    {
        const KeyCondition* guide = world().keyCondition;
        if (!guide || !guide->active)
            return false;
        touched.insert(toInt(guide->currentStep));
        if (GameControl::endsAtATapAnywhere(guide->currentStep))
            return false;
        ++guided;
        if (!GameControl::getSpecialGridArray(guide->currentStep).contains(touch.location))
            strays.push_back(
                fmt::format("step {} at ({}, {})", toInt(guide->currentStep), touch.location.x, touch.location.y));
        return false;
    }
    int guided = 0;
    std::set<int> touched;
    std::vector<std::string> strays;

private:
    static constexpr int kFirstPriority = -2000; // Ahead of the input gate.
};

} // namespace game
