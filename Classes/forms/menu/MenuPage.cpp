/*
 * Gives the tabs their shared tools: animations of their own layout, reports to the guide,
 * refusals and dialogs. A dialog is looked up by its layout at each call, so pages hold no
 * pointers to dialog roots.
 */
#include "forms/menu/MenuPage.h"

#include "core/audio/MusicInfo.h"
#include "core/input/KeyCondition.h"
#include "forms/frmStencil.h"
#include "forms/overlay/frmPromptTips.h"

namespace game {

frmPromptTips& MenuPage::overlay()
{
    return *frmPromptTips::mInstance;
}

void MenuPage::refuseWithMessage(const GbkText& message)
{
    playEffect(Sound::Refusal);
    frmAttribeMain::tell(message);
}

void MenuPage::playOpening(int number)
{
    // Only the opening passes the end handler, so animations started from that handler with
    // playAnimations do not call it again.
    m_menu.playAnimation(m_layout, fmt::format("Animation{}", number), &frmAttribeMain::EnterFormActionFinished);
}

void MenuPage::playAnimations(std::initializer_list<int> numbers)
{
    for (const int number : numbers)
        m_menu.playAnimation(m_layout, fmt::format("Animation{}", number));
}

void MenuPage::reportSteps(std::initializer_list<GuideStep> steps)
{
    for (const GuideStep step : steps)
        world().keyCondition->hitKeyConditionsEnd(step);
}

ui::Widget* MenuPage::dialog(Layout layout)
{
    return frmStencil::sharedFrmStencil().getForm(layout);
}

void MenuPage::showDialog(Layout layout, Point position)
{
    ui::Widget* root = dialog(layout);
    root->setPosition(position);
    root->setVisible(true);
    // hideDialog disables the root as well, so being visible alone would not make it usable.
    root->setEnabled(true);
}

void MenuPage::hideDialog(Layout layout)
{
    ui::Widget* root = dialog(layout);
    root->setVisible(false);
    root->setEnabled(false);
}

} // namespace game
