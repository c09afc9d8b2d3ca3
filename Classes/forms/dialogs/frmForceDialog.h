#pragma once

#include "forms/dialogs/StoryForm.h"

namespace game {

/// The story box without a speaker. It shares its layout with the message box.
class frmForceDialog : public StoryForm {
public:
    frmForceDialog() : StoryForm(FormId::PlainStoryDialog) {}

private:
    bool init() override
    {
        takeStoryLayout(Layout::MessageBox, "BTN_BG", "LBL_CONTENT");
        return true;
    }
};

} // namespace game
