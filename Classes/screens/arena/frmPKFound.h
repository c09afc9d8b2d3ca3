#pragma once

#include "forms/frmBase.h"

namespace game {

/// Shows the world's opponent and starts the fight, of the arena or between friends.
class frmPKFound : public frmBase {
public:
    frmPKFound() : frmBase(FormId::PKFound, LayerClass::FullScreen) {}

    bool init() override;
    void initForm(const FormArgument&) override;

private:
    void chooseDifficulty(int difficulty);
    void showPiece(int slot);
    void BTN_PK_BACK_Click();
    void BTN_PK_OK_Click();
};

} // namespace game
