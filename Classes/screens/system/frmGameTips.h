#pragma once

#include "forms/frmBase.h"

namespace game {

enum class RulePage { Arena, Compete, Towers, Draws };

/// The rules of one game mode. Its argument is a `RulePage`.
class frmGameTips : public frmBase {
public:
    frmGameTips();

    bool init() override;
    void initForm(const FormArgument&) override;

private:
    void initDefaultTips(int page);
    void EnterActionFinished();
    void BTN_BACKGROUND_Click();
};

} // namespace game
