#pragma once

#include "screens/dungeons/RewardListForm.h"

namespace game {

/// Gives the hero every ready chapter box as it opens, and lists them. Reports `Yes` when the player confirms.
class frmReceiveAllCR : public RewardListForm {
public:
    frmReceiveAllCR() : RewardListForm(FormId::ReceiveAll) {}

    void initForm(const FormArgument&) override;

private:
    bool init() override;
    void BTN_YES_Click();
};

} // namespace game
