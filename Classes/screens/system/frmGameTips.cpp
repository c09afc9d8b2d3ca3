#include "screens/system/frmGameTips.h"

#include "core/audio/MusicInfo.h"

namespace game {
namespace {

/// By `RulePage`.
constexpr std::string_view strTableRuler[] = {"PNL_PK", "PNL_COMPETE", "PNL_TOWER", "PNL_CHOUJIANG"};

} // namespace

frmGameTips::frmGameTips() : frmBase(FormId::Rules, LayerClass::Dialog) {}

bool frmGameTips::init()
{
    takeLayout(Layout::Rules);
    onClick("BTN_BACKGROUND", &frmGameTips::BTN_BACKGROUND_Click);
    for (const std::string_view page : strTableRuler)
        onClick(page, &frmGameTips::BTN_BACKGROUND_Click);
    find("BTN_TOP")->setEnabled(true);
    return true;
}

void frmGameTips::initForm(const FormArgument& page)
{
    initDefaultTips(page.number());
    playAnimation(Layout::Rules, kOpening, &frmGameTips::EnterActionFinished);
}

void frmGameTips::initDefaultTips(int page)
{
    for (int i = 0; i < std::ssize(strTableRuler); ++i)
        find(strTableRuler[i])->setVisible(i == page);
}

void frmGameTips::EnterActionFinished()
{
    find("BTN_TOP")->setEnabled(false);
}

void frmGameTips::BTN_BACKGROUND_Click()
{
    playEffect(Sound::Click);
    dismiss();
}

} // namespace game
