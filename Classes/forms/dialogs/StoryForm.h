#pragma once

#include "forms/frmBase.h"

namespace platform::ui {
class Label;
}

namespace game {

class CommonDialog;

/// What both story dialogs do: show the world's story text page by page, then give the world back to the script.
class StoryForm : public frmBase {
public:
    void initForm(const FormArgument&) override;

protected:
    explicit StoryForm(FormId id);

    void takeStoryLayout(Layout layout, std::string_view continueButton, std::string_view contentLabel);
    /// Draws the current page.
    virtual void updateDisplayContent();
    /// The last page has been tapped away.
    virtual void finish() { requestClose(); }
    /// The next update closes the form.
    void requestClose() { m_closeDue = true; }
    void update(float seconds) override;

    const CommonDialog& dialog() const { return *m_dialog; }
    Layout layout() const { return m_layout; }

private:
    void onEnter() override;
    void bindContinue();
    void playOpening();
    void EnterCommonDialogActionFinished();
    /// Gives how many bytes of the text fitted.
    int drawPage();
    void BTN_CONTINUE_Click();

    RefPtr<CommonDialog> m_dialog;
    Layout m_layout{};
    ui::Widget* m_root = nullptr;
    ui::Widget* m_continue = nullptr;
    ui::Label* m_content = nullptr;
    bool m_closeDue = false;
};

} // namespace game
