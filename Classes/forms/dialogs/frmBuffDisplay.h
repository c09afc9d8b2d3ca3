#pragma once

#include "forms/frmBase.h"

namespace game {

/// The card that explains a buff. It takes the `BuffBase`, and ends the pause in which it was opened.
class frmBuffDisplay : public frmBase {
public:
    frmBuffDisplay() : frmBase(FormId::BuffDisplay, LayerClass::Dialog) {}

    void initForm(const FormArgument& argument) override;

private:
    bool init() override;
    void EnterActionFinished() { m_back->setEnabled(true); }
    void BTN_BACK_Click();
    void ExitActionFinished();

    ui::Widget* m_back = nullptr;
};

} // namespace game
