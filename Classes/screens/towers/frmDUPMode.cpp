#include "screens/towers/frmDUPMode.h"

#include "core/audio/MusicInfo.h"
#include "core/input/KeyCondition.h"
#include "core/world/ZGame.h"
#include "forms/overlay/frmPromptTips.h"

namespace game {

frmDUPMode::frmDUPMode() : DungeonForm(FormId::ModeChoice, LayerClass::Dialog) {}

bool frmDUPMode::init()
{
    takeLayout(Layout::ModeChoice);
    blockInput(true);
    return true;
}

void frmDUPMode::initForm(const FormArgument&)
{
    const bool tower = isTower(world().pendingDungeonMode);
    ui::Widget* towerPanel = find("IMG_TALEVEL_CHOICE");
    ui::Widget* competePanel = find("IMG_EXPLEVEL_CHOICE");
    setPresent(*towerPanel, tower);
    setPresent(*competePanel, !tower);

    ui::Widget& panel = tower ? *towerPanel : *competePanel;
    onClick(panel.find("BTN_NORMAL"), &frmDUPMode::BTN_NORMAL_Click);
    onClick(panel.find("BTN_NET"), &frmDUPMode::BTN_NET_Click);
    onClick(panel.find("BTN_EXIT"), [this] {
        playEffect(Sound::Click);
        dismiss();
    });
    playAnimation(Layout::ModeChoice, kOpening, [this] { blockInput(false); });
}

void frmDUPMode::BTN_NORMAL_Click()
{
    playEffect(Sound::Click);
    if (isTower(world().pendingDungeonMode))
        frmPromptTips::mInstance->EnterTowerWithCheckNetwork(false, 0);
    else
        frmPromptTips::mInstance->EnterCPWithCheckNetwork(false, 0);
    dismiss();
}

void frmDUPMode::BTN_NET_Click()
{
    ZGame& game = world();
    frmPromptTips& overlay = *frmPromptTips::mInstance;
    playEffect(Sound::Click);
    game.keyCondition->hitKeyConditionsEnd(GuideStep::CompeteOnline);
    game.keyCondition->hitKeyConditionsEnd(GuideStep::TowerOnline);
    overlay.addListenerCallBack(this, &frmDUPMode::EnterDUPWithNetWork_CallBack);
    if (isTower(game.pendingDungeonMode))
        overlay.prepareTower(game.pendingDungeonMode);
    else
        overlay.prepareCompete();
}

void frmDUPMode::EnterDUPWithNetWork_CallBack(FormResult result)
{
    if (result == FormResult::Yes)
        dismiss();
}

} // namespace game
