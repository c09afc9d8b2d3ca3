#pragma once

#include "screens/rewards/RewardForm.h"

namespace game {

/// Shows the tutorial's reward and reports Yes. It gives nothing: `ZHero::addTechingReward` does, in the next level.
class frmTeachingReward : public RewardForm {
public:
    frmTeachingReward() : RewardForm(FormId::TeachingReward) {}

    bool init() override;
    void initForm(const FormArgument&) override;
    void stopAllAnimation() override {}

private:
    void checkReward();
    void BTN_RECEIVE_Click();
};

} // namespace game
