#pragma once

#include "forms/frmBase.h"

namespace game {

/// Lies under the arena's screens and the registration, which close it.
class frmPKBackground : public frmBase {
public:
    frmPKBackground() : frmBase(FormId::PKBackground, LayerClass::FullScreen) {}

    bool init() override
    {
        takeLayout(Layout::PKBackground)->find("IMG_JPG_BG")->setPicture("icon/jpg_bg/beijing1.jpg");
        return true;
    }
};

} // namespace game
