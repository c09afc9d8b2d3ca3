/*
 * Builds a dimming layer from its own layout and fades only the shade widget, apart from nodes
 * added to the root.
 */
#include "forms/dialogs/frmBlackStencil.h"

#include "core/input/KeyCondition.h"
#include "core/world/ZGame.h"
#include "forms/frmManager.h"
#include "platform/ui/LayoutReader.h"

namespace game {

bool frmBlackStencil::init()
{
    m_root = ui::readLayout("cui/YQgameUI_Transparent.ExportJson");
    if (!m_root)
        return false;
    mainGroup().addWidget(m_root);
    m_shade = find("BTN_SHADE_ONLY");
    return true;
}

void frmBlackStencil::onEnter()
{
    frmBase::onEnter();
    // An active key condition moves the shade from the dialogs' order to that of the prompts.
    if (world().keyCondition->active)
        setZOrder(frmManager::zOrderOf(LayerClass::Prompt));
}

void frmBlackStencil::setOpacity(std::uint8_t opacity)
{
    m_shade->setVisible(true);
    m_shade->setCascadeOpacity(true);
    m_shade->setOpacity(opacity);
}

} // namespace game
