#include "forms/dialogs/frmCommonTips.h"

#include "core/audio/MusicInfo.h"
#include "forms/frmManager.h"

namespace game {

bool frmCommonTips::init()
{
    // An earlier box is about to lose the layout, and could never be answered.
    closeForm(formId());
    takeLayout(Layout::Question);
    onClick("BTN_YES", &frmCommonTips::BTN_YES_Click);
    onClick("BTN_NO", &frmCommonTips::BTN_NO_Click);
    return true;
}

void frmCommonTips::initForm(const FormArgument& question)
{
    setText(find("LBL_CONTENT"), question.text());
    playAnimation(Layout::Question, kOpening);
}

void frmCommonTips::answer(FormResult result)
{
    onCallBack(result);
    playEffect(Sound::Click);
    dismiss();
}

} // namespace game
