#pragma once

#include "forms/frmBase.h"

namespace game {

class CursorTextField;

/// Takes the player's feedback. It is saved first, and sent whenever the network allows.
class frmComplain : public frmBase {
public:
    frmComplain() : frmBase(FormId::Complain, LayerClass::Dialog) {}

    bool init() override;
    void initForm(const FormArgument&) override { playAnimation(Layout::Complain, kOpening); }

private:
    void BTN_EXIT_Click() { dismiss(); }
    void BTN_COMFIRM_Click();

    CursorTextField* m_opinion = nullptr;
    CursorTextField* m_contact = nullptr;
};

} // namespace game
