#include "screens/towers/frmBossAssistant.h"

#include "core/audio/MusicInfo.h"

namespace game {

frmBossAssistant::frmBossAssistant() : DungeonForm(FormId::BossCaution, LayerClass::Dialog) {}

bool frmBossAssistant::init()
{
    takeLayout(Layout::BossCaution);
    onClick("BTN_ENTER", [this] { answer(FormResult::Yes); });
    onClick("BTN_EXIT", [this] { answer(FormResult::No); });
    blockInput(true);
    return true;
}

void frmBossAssistant::initForm(const FormArgument&)
{
    playAnimation(Layout::BossCaution, kOpening, [this] { blockInput(false); });
}

void frmBossAssistant::answer(FormResult result)
{
    playEffect(Sound::Click);
    onCallBack(result);
    dismiss();
}

} // namespace game
