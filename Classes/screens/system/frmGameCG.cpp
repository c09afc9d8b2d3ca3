#include "screens/system/frmGameCG.h"

#include "core/world/ZGame.h"

namespace game {

frmGameCG::frmGameCG() : frmBase(FormId::PictureScene, LayerClass::Dialog) {}

bool frmGameCG::init()
{
    takeLayout(Layout::PictureScene);
    onClick("BTN_BACKGROUND", &frmGameCG::BTN_BACKGROUND_Click);
    find("BTN_TOP")->setEnabled(false);
    return true;
}

void frmGameCG::initForm(const FormArgument&)
{
    playAnimation(Layout::PictureScene, kOpening, &frmGameCG::exitForm);
}

void frmGameCG::exitForm()
{
    dismiss();
    world().setScriptVar(ScriptVar::PictureSceneOver, 1);
}

} // namespace game
