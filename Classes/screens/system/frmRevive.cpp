#include "screens/system/frmRevive.h"

#include "actors/hero/ZHero.h"
#include "core/audio/MusicInfo.h"
#include "core/ids/GuideScenario.h"
#include "core/input/KeyCondition.h"
#include "core/world/ZGame.h"
#include "forms/overlay/frmPromptTips.h"

namespace game {
namespace {

constexpr int kCountdownTicks = 10 * kTicksPerSecond;
constexpr int kUrgentSeconds = 5;

bool isReviveOnOffer()
{
    return !world().hero->progress.hasFirstFreeRevive;
}

} // namespace

frmRevive::frmRevive() : frmBase(FormId::Revive, LayerClass::Dialog) {}

bool frmRevive::init()
{
    takeLayout(Layout::Revive);
    onClick("BTN_FREE", &frmRevive::BTN_FREE_Click);
    onClick("IMG_BACKGROUND", &frmRevive::BTN_FREE_Click);
    onClick("BTN_EXIT", &frmRevive::BTN_EXIT_Click);
    scheduleUpdate();
    return true;
}

void frmRevive::initForm(const FormArgument&)
{
    m_ticksLeft = kCountdownTicks;
    const bool offered = isReviveOnOffer();
    find("BTN_FREE")->setEnabled(offered);
    find("BTN_FREE")->setVisible(offered);
    find("ATL_TIME_COUNT")->setVisible(!offered);
    find("BTN_TOP")->setEnabled(true);
    playAnimation(Layout::Revive, kOpening, &frmRevive::EnterActionFinished);
}

void frmRevive::EnterActionFinished()
{
    find("BTN_TOP")->setEnabled(false);
    if (isReviveOnOffer())
        world().keyCondition->initKeyConditions(guide_scenario::kRevive);
}

void frmRevive::update(float)
{
    if (isReviveOnOffer())
        return;
    if (--m_ticksLeft <= 0)
        return back2Town();
    const int seconds = m_ticksLeft / kTicksPerSecond;
    ui::Widget* counter = find("ATL_TIME_COUNT");
    counter->setNumber(seconds);
    counter->setColor(seconds < kUrgentSeconds ? frmPromptTips::kRed : frmPromptTips::kGreen);
}

void frmRevive::BTN_FREE_Click()
{
    if (!isReviveOnOffer())
        return;
    world().addATalkingData("选择复活YES");
    playEffect(Sound::Click);
    world().keyCondition->hitKeyConditionsEnd(GuideStep::FreeRevive);
    onCallBack(FormResult::Yes);
    dismiss();
    world().hero->progress.hasFirstFreeRevive = true;
}

void frmRevive::BTN_EXIT_Click()
{
    playEffect(Sound::Click);
    back2Town();
    world().addATalkingData("选择复活NO");
}

void frmRevive::back2Town()
{
    world().setScriptVar(ScriptVar::MenuButtons, 0);
    world().returningAfterDefeat = true;
    world().hero->unRevive();
    dismiss();
}

} // namespace game
