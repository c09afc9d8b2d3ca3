#pragma once

#include "forms/frmBase.h"

namespace game {

/// Offers a fallen hero the one free revive, and reports `Yes` when it is taken. Otherwise it leads back to town.
class frmRevive : public frmBase {
public:
    frmRevive();

    bool init() override;
    void initForm(const FormArgument&) override;

private:
    void update(float) override;
    void EnterActionFinished();
    void BTN_FREE_Click();
    void BTN_EXIT_Click();
    void back2Town();

    int m_ticksLeft = 0;
};

} // namespace game
