#pragma once

#include "forms/frmBase.h"

namespace game {

/// Shows the world's week reward, which its opener has granted already. Reports `Yes`.
class frmPKWeekReward : public frmBase {
public:
    frmPKWeekReward() : frmBase(FormId::PKWeekReward, LayerClass::Dialog) {}

    bool init() override;
    void initForm(const FormArgument&) override;

private:
    void BTN_RECEIVE_Click();
};

} // namespace game
