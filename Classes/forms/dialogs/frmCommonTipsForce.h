#pragma once

#include "forms/frmBase.h"

namespace game {

/// The message box. It takes the message, and reports Yes when it is tapped away.
class frmCommonTipsForce : public frmBase {
public:
    frmCommonTipsForce() : frmBase(FormId::MessageBox, LayerClass::Dialog) {}

    void initForm(const FormArgument& message) override;

private:
    bool init() override;
    void EnterFormActionFinished();
    void BTN_CONTINUE_Click();

    ui::Widget* m_continue = nullptr;
};

} // namespace game
