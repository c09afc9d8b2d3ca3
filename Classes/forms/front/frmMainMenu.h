/*
 * Declares the title screen, which has two phases: while the intro plays, the buttons are disabled
 * and the panels hidden, and animationEvent then undoes both. The small inline methods switch
 * those states or pass a button's click on to open.
 */
#pragma once

#include "forms/frmBase.h"
#include "platform/armature/Armature.h"

namespace game {

/// The title screen. Its buttons appear when the intro has played.
class frmMainMenu : public frmBase {
public:
    frmMainMenu() : frmBase(FormId::MainMenu, LayerClass::FullScreen) {}

    void initForm(const FormArgument&) override;

private:
    bool init() override;
    void playIntro();
    void animationEvent(Armature& intro, platform::MovementEvent event);
    /// Opens the welfare centre once a day.
    static void showFee();

    void hideAllButton() { enableButtons(false); }
    void visualAllButton() { enableButtons(true); }
    // Changes only whether the widgets are enabled; the two panels are shown and hidden
    // separately.
    void enableButtons(bool enabled);
    void hideContinue() { find("PNL_CONTINUE")->setVisible(false); }
    void hideHelp() { find("PNL_HELP")->setVisible(false); }
    void showContinue();
    void showHelp();
    void EnterMainMenuContinueActionFinished();

    void BTN_ENTER_Click();
    void BTN_HELP_Click() { open(FormId::Help); }
    void BTN_COMPLAIN_Click() { open(FormId::Complain); }
    void BTN_ACTIVE_Click() { open(FormId::Welfare); }
    void BTN_EXIT_Click();
    static void open(FormId id);
    void ExitGame_Hint();
    void BTN_EXIT_CallBack(FormResult result);

    // Set by init and needed by playIntro, which hangs the intro armature on it.
    ui::Widget* m_root = nullptr;
};

} // namespace game
