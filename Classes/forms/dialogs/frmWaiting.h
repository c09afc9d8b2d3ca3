#pragma once

#include "forms/frmBase.h"

namespace game {

/// Blocks the screen while a server request runs. The handler of the reply closes it.
class frmWaiting : public frmBase {
public:
    frmWaiting() : frmBase(FormId::Waiting, LayerClass::Dialog) {}

    void initForm(const FormArgument&) override { playAnimation(Layout::Waiting, kOpening); }

private:
    bool init() override
    {
        takeLayout(Layout::Waiting);
        return true;
    }
};

} // namespace game
