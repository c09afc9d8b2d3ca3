#pragma once

#include "forms/frmBase.h"

namespace game {

class SelectedDialog;

/// Lists the answers to the question that a script asks, and records the one that is tapped.
class frmSelectDialog : public frmBase {
public:
    frmSelectDialog() : frmBase(FormId::Choice, LayerClass::Dialog) {}

    void initForm(const FormArgument&) override;

private:
    bool init() override;
    void initChoice();
    void updateChoice();
    void fitToAnswers();
    void BtnChoiceItems_Click(ui::Widget& button);
    void update(float) override { dismissToPreviousState(); }

    RefPtr<SelectedDialog> m_choice;
    ui::Slider* m_slider = nullptr;
    ui::ScrollView* m_list = nullptr;
};

} // namespace game
