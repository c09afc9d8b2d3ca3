/*
 * Offers a button for each sellable colour and hands the clicked colour's number to the listener
 * as a FormResult, while the exit button plays the closing animation and reports no colour.
 */
#include "screens/shop/frmSelling.h"

#include "core/audio/MusicInfo.h"

namespace game {

frmSelling::frmSelling() : frmBase(FormId::SellAll, LayerClass::Dialog) {}

bool frmSelling::init()
{
    takeLayout(Layout::SellAll);
    for (int color = 0; color < kSellableColorCount; ++color)
        onClick(fmt::format("BTN_SELL_{}", color), [this, color] { BTN_ITEMS_Click(color); });
    onClick("BTN_EXIT", &frmSelling::BTN_EXIT_Click);
    find("BTN_TOP")->setEnabled(false);
    return true;
}

void frmSelling::initForm(const FormArgument&)
{
    playAnimation(Layout::SellAll, kOpening, &frmSelling::EnterActionFinished);
}

void frmSelling::EnterActionFinished()
{
    find("BTN_TOP")->setEnabled(false);
}

void frmSelling::ExitActionFinished()
{
    find("BTN_TOP")->setEnabled(false);
    dismiss();
}

void frmSelling::BTN_ITEMS_Click(int color)
{
    playEffect(Sound::Click);
    // The listener hears the choice while this form is still open. This path dismisses at once,
    // without the closing animation.
    onCallBack(FormResult{color});
    dismiss();
}

void frmSelling::BTN_EXIT_Click()
{
    playEffect(Sound::Click);
    playAnimation(Layout::SellAll, kClosing, &frmSelling::ExitActionFinished);
}

} // namespace game
