#pragma once

#include "forms/frmBase.h"

namespace game {

/// The pause menu.
class frmPause : public frmBase {
public:
    frmPause();

    bool init() override;
    void initForm(const FormArgument&) override;

private:
    void EnterActionFinished();
    void ExitActionFinished();
    void checkMusicControl();
    void checkBackTwon();

    void BTN_BACKGROUND_Click();
    void BTN_MUSIC_CONTROL_Click();
    void BTN_BACKTWON_Click();
    void BTN_BACKTWON_CallBack(FormResult result);
    void BTN_BACKMAIN_Click();
    void BTN_BACKMAIN_CallBack(FormResult result);
    void BTN_EXITGAME_Click();
    void BTN_EXITGAME_CallBack(FormResult result);

    ui::Widget* m_cover = nullptr;
};

} // namespace game
