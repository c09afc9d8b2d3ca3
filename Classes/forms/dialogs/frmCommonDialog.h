#pragma once

#include "forms/dialogs/StoryForm.h"

namespace game {

/// The story dialog with a portrait of the speaker.
class frmCommonDialog : public StoryForm {
public:
    frmCommonDialog() : StoryForm(FormId::StoryDialog) {}

private:
    bool init() override;
    void updateDisplayContent() override;
    void visibleIMG_ICON(int speaker);
    void finish() override;
    void ExitCommonDialogActionFinished() { requestClose(); }
    void update(float seconds) override;
};

} // namespace game
