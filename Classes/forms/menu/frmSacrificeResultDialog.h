#pragma once

#include "forms/frmBase.h"

namespace game {

/// Presents the prize of a sacrifice, a `Weapon` or a `GoodsBase`, which the hero owns already.
class frmSacrificeResultDialog : public frmBase {
public:
    static constexpr FormResult kBack = FormResult::Yes;
    static constexpr FormResult kRepeat = FormResult::No;

    frmSacrificeResultDialog();
    ~frmSacrificeResultDialog() override;

    bool init() override;
    void initForm(const FormArgument& prize) override;

private:
    void onEnter() override;
    void onExit() override;

    void showWeapon(const Weapon& weapon);
    void showGoods(const GoodsBase& goods);
    void addGloriousParticle();
    void setUsable(bool usable);
    void EnterFormActionFinished() { setUsable(true); }
    void BTN_GOODSDISPLAY_Click();
    void BTN_BACK_Click() { leave(kBack); }
    void BTN_REPEAT_Click() { leave(kRepeat); }
    void leave(FormResult result);

    RefPtr<Weapon> m_weapon; ///< None when the prize is goods.
};

} // namespace game
