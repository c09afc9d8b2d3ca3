#pragma once

#include "forms/frmBase.h"

namespace game {

/// The yes/no box. It takes the question, and reports Yes or No.
class frmCommonTips : public frmBase {
public:
    frmCommonTips() : frmBase(FormId::Question, LayerClass::Dialog) {}

    void initForm(const FormArgument& question) override;

private:
    bool init() override;
    void BTN_YES_Click() { answer(FormResult::Yes); }
    void BTN_NO_Click() { answer(FormResult::No); }
    void answer(FormResult result);
};

} // namespace game
