#pragma once

#include "screens/dungeons/RewardListForm.h"

namespace game {

struct SweepReward;

/// Grants the world's sweep rewards as it opens, and lists them.
class frmSweepFinished : public RewardListForm {
public:
    frmSweepFinished() : RewardListForm(FormId::SweepFinished) {}

    void initForm(const FormArgument&) override;

private:
    bool init() override;
    void fillRow(ui::Widget& row, const SweepReward& reward);
    void BTN_YES_Click();
};

} // namespace game
