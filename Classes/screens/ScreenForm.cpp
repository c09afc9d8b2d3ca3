/*
 * Small widget helpers for the prize screens, none of which keeps state.
 */
#include "screens/ScreenForm.h"

#include "core/tables/Prize.h"
#include "forms/overlay/frmPromptTips.h"

namespace game {

void ScreenForm::setPresent(ui::Widget& widget, bool present)
{
    widget.setVisible(present);
    widget.setEnabled(present);
}

void ScreenForm::prompt(const GbkText& text, Color color)
{
    // The text is dropped when no prompt form exists.
    if (frmPromptTips::mInstance)
        frmPromptTips::mInstance->showText(text, color);
}

void ScreenForm::displayItem(const RewardItem& item, ui::Widget& cell)
{
    // Goods take precedence; the weapon counts only without them.
    if (item.goods)
        displayGoodsBase(*item.goods, cell);
    else
        displayEquipMent(item.weapon, cell);
}

} // namespace game
