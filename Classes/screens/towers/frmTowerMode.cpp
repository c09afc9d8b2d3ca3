/*
 * Offers the two towers and passes the choice on through the world's pendingDungeonMode. Both
 * tower buttons run chooseTower, which records the mode, opens the ModeChoice form and closes this
 * one. The other buttons show a prompt or the rules and leave the form open, while the exit
 * returns the game to its Run state.
 */
#include "screens/towers/frmTowerMode.h"

#include "core/audio/MusicInfo.h"
#include "core/input/KeyCondition.h"
#include "core/world/ZGame.h"
#include "forms/frmManager.h"
#include "forms/overlay/frmPromptTips.h"
#include "screens/system/frmGameTips.h"

namespace game {

frmTowerMode::frmTowerMode() : DungeonForm(FormId::TowerMode, LayerClass::Dialog) {}

bool frmTowerMode::init()
{
    takeLayout(Layout::TowerMode);
    onClick("BTN_GROUND", [this] { chooseTower(DungeonMode::TrialTower); });
    onClick("BTN_BOSSRUSH", [this] { chooseTower(DungeonMode::GodTower); });
    onClick("BTN_OTHER", [] {
        playEffect(Sound::Click);
        prompt("更多断罪塔即将到来"_gbk, frmPromptTips::kRed);
    });
    onClick("BTN_TOWERRULE", [] {
        playEffect(Sound::Click);
        showForm(FormId::Rules, RulePage::Towers);
    });
    onClick("BTN_EXIT", &frmTowerMode::BTN_EXIT_Click);
    blockInput(false);
    return true;
}

void frmTowerMode::initForm(const FormArgument&)
{
    playAnimation(Layout::TowerMode, kOpening);
}

void frmTowerMode::chooseTower(DungeonMode tower)
{
    playEffect(Sound::Click);
    if (tower == DungeonMode::TrialTower)
        world().keyCondition->hitKeyConditionsEnd(GuideStep::ChooseTrialTower);
    // Stored before ModeChoice is shown, so that the chosen tower is already in place when that
    // form opens.
    world().pendingDungeonMode = tower;
    showForm(FormId::ModeChoice);
    dismiss();
}

void frmTowerMode::BTN_EXIT_Click()
{
    world().addATalkingData("退出塔模式选择");
    playEffect(Sound::Click);
    world().switchToState(GameState::Run);
    dismiss();
}

} // namespace game
