#include "screens/system/frmHelp.h"

namespace game {

frmHelp::frmHelp() : frmBase(FormId::Help, LayerClass::FullScreen) {}

bool frmHelp::init()
{
    takeLayout(Layout::Help);
    onClick("BTN_BACKGROUND", &frmHelp::BTN_BACKGROUND_Click);
    return true;
}

void frmHelp::initForm(const FormArgument&)
{
    find("BTN_BACKGROUND")->setEnabled(false);
    playAnimation(Layout::Help, kOpening, &frmHelp::EnterHelpActionFinished);
}

void frmHelp::EnterHelpActionFinished()
{
    find("BTN_BACKGROUND")->setEnabled(true);
}

} // namespace game
