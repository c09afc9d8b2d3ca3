#pragma once

#include "forms/frmBase.h"

namespace game {

/// The pictures that open the tutorial. A touch skips them.
class frmGameCG : public frmBase {
public:
    frmGameCG();

    bool init() override;
    void initForm(const FormArgument&) override;

private:
    void BTN_BACKGROUND_Click() { exitForm(); }
    void exitForm();
};

} // namespace game
