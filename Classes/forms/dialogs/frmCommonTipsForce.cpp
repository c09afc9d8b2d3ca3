#include "forms/dialogs/frmCommonTipsForce.h"

#include "core/audio/MusicInfo.h"
#include "core/input/KeyCondition.h"
#include "core/world/ZGame.h"
#include "forms/frmManager.h"

namespace game {

bool frmCommonTipsForce::init()
{
    // An earlier box is about to lose the layout, and could never be tapped away.
    closeForm(formId());
    takeLayout(Layout::MessageBox);
    m_continue = onClick("BTN_BG", &frmCommonTipsForce::BTN_CONTINUE_Click);
    m_continue->setEnabled(false);
    return true;
}

void frmCommonTipsForce::initForm(const FormArgument& message)
{
    setText(find("LBL_CONTENT"), message.text());
    playAnimation(Layout::MessageBox, kOpening, &frmCommonTipsForce::EnterFormActionFinished);
}

void frmCommonTipsForce::EnterFormActionFinished()
{
    m_continue->setEnabled(true);
    // The plain story box shares the layout, and leaves the touch off.
    m_continue->setTouchable(true);
}

void frmCommonTipsForce::BTN_CONTINUE_Click()
{
    world().keyCondition->hitKeyConditionsEnd(GuideStep::CloseMessage);
    playEffect(Sound::Click);
    onCallBack(FormResult::Yes);
    dismiss();
}

} // namespace game
