#pragma once

#include "forms/frmBase.h"

namespace game {

/// Darkens the screen. It reads a layout of its own, so several can be open at once. Its opener closes it.
class frmBlackStencil : public frmBase {
public:
    frmBlackStencil() : frmBase(FormId::Dimmer, LayerClass::Dialog) {}

    /// Of the shade alone.
    void setOpacity(std::uint8_t opacity) override;
    /// Shows the node above the shade.
    void addNode(Node* node) { decorate(*m_root, node); }

private:
    bool init() override;
    void onEnter() override;

    ui::Widget* m_root = nullptr;
    ui::Widget* m_shade = nullptr;
};

} // namespace game
