#pragma once

#include "forms/frmBase.h"

namespace game {

/// Shows how far a level has loaded, and a tip.
class frmLoading : public frmBase {
public:
    frmLoading() : frmBase(FormId::Loading, LayerClass::FullScreen) {}

    void initForm(const FormArgument&) override;

private:
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float) override;
    void showLevelTips();

    ui::Widget* m_progress = nullptr;
    ui::Widget* m_particleHolder = nullptr;
};

} // namespace game
