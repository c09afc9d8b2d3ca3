#include "forms/dialogs/StoryForm.h"

#include "core/audio/MusicInfo.h"
#include "core/bridge/TextManager.h"
#include "core/text/CommonDialog.h"
#include "core/world/ZGame.h"
#include "platform/ui/Label.h"

namespace game {

StoryForm::StoryForm(FormId id) : frmBase(id, LayerClass::Dialog), m_dialog(world().getCommonDialog())
{
    // An empty page can be tapped away; no form at all would leave the world waiting for ever.
    if (!m_dialog)
        m_dialog = CommonDialog::create();
}

void StoryForm::takeStoryLayout(Layout layout, std::string_view continueButton, std::string_view contentLabel)
{
    m_layout = layout;
    m_root = takeLayout(layout);
    m_content = find<ui::Label>(contentLabel);
    m_continue = find(continueButton);
    bindContinue();
}

void StoryForm::bindContinue()
{
    onClick(m_continue, &StoryForm::BTN_CONTINUE_Click);
    // The message box shares a layout, and may have left the button disabled.
    m_continue->setEnabled(true);
    m_continue->setTouchable(false);
}

void StoryForm::initForm(const FormArgument&)
{
    updateDisplayContent();
    playOpening();
    OpenFormOpacity(children());
}

void StoryForm::playOpening()
{
    playAnimation(m_layout, kOpening, &StoryForm::EnterCommonDialogActionFinished);
}

void StoryForm::EnterCommonDialogActionFinished()
{
    m_continue->setTouchable(true);
}

void StoryForm::onEnter()
{
    frmBase::onEnter();
    scheduleUpdate();
}

void StoryForm::updateDisplayContent()
{
    m_dialog->updateStartIndex(drawPage());
}

int StoryForm::drawPage()
{
    return TextManager::sharedTextManager().drawTTFLabelWithSignature(*m_content, m_dialog->pageText());
}

void StoryForm::BTN_CONTINUE_Click()
{
    m_dialog->update();
    if (m_dialog->isOver()) {
        m_continue->setTouchable(false);
        finish();
    } else {
        updateDisplayContent();
    }
    playEffect(Sound::Click);
}

void StoryForm::update(float)
{
    if (std::exchange(m_closeDue, false))
        return dismissToPreviousState();
    // A late reply of the server may have shown the message box, which took the layout. The script still waits.
    if (!m_root->isRunning()) {
        takeLayout(m_layout);
        bindContinue();
        drawPage();
        playOpening();
    }
}

} // namespace game
