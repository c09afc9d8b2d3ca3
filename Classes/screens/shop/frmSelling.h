#pragma once

#include "forms/frmBase.h"

namespace game {

constexpr int kSellableColorCount = 7;

/// Asks which colour of items to sell. Its result is that colour's number.
class frmSelling : public frmBase {
public:
    frmSelling();

    bool init() override;
    void initForm(const FormArgument&) override;

private:
    void EnterActionFinished();
    void ExitActionFinished();
    void BTN_ITEMS_Click(int color);
    void BTN_EXIT_Click();
};

} // namespace game
