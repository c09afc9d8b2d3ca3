#pragma once

#include "forms/frmBase.h"

namespace game {

/// The main menu's page on how to play.
class frmHelp : public frmBase {
public:
    frmHelp();

    bool init() override;
    void initForm(const FormArgument&) override;

private:
    void EnterHelpActionFinished();
    void BTN_BACKGROUND_Click() { dismiss(); }
};

} // namespace game
