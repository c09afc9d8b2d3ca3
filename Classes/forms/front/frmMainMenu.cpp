/*
 * Runs the title screen, from its intro to starting a game or leaving. init wires the buttons and
 * loads armatures; initForm starts the intro with the buttons disabled and two panels hidden. The
 * end of the intro reaches animationEvent, which enables and shows them and may open the welfare
 * form. From there the buttons lead to other forms, into the game, or through a question to the
 * exit.
 */
#include "forms/front/frmMainMenu.h"

#include "core/DailyRule.h"
#include "core/audio/MusicInfo.h"
#include "core/bridge/SMSInfo.h"
#include "core/graphics/ArmatureManager.h"
#include "core/world/RewardState.h"
#include "core/world/ZGame.h"
#include "forms/frmManager.h"
#include "forms/overlay/frmPromptTips.h"
#include "platform/scene/Director.h"
#include "platform/scene/TextureCache.h"

namespace game {
namespace {

constexpr Point kIntroPosition{650, 345};
constexpr float kIntroSpeed = 1.5f;
constexpr int kIntroZ = 1000;
constexpr int kIntroMovement = 0;
constexpr int kIdleMovement = 1;
constexpr int kWelfareButtonMovement = 2;
constexpr int kTutorialHero = 0;

constexpr std::string_view kHelpAppears = "Animation0";
constexpr std::string_view kStartAppears = "Animation1";
constexpr std::string_view kStartPulses = "Animation2";
constexpr std::array kSceneryAnimations{"Animation3", "Animation4"};

// enableButtons switches these with setEnabled. It uses each found widget unchecked, so the names
// must match the layout exactly, odd spelling included.
constexpr std::array kHiddenDuringIntro{"BTN_MIAN_CONTINUE", "BTN_EXIT_GAME", "BTN_HELP",
                                        "BTN_COMPLAIN",      "IMG_LIGHT",     "BTN_ACTIVE"};

} // namespace

bool frmMainMenu::init()
{
    m_root = takeLayout(Layout::MainMenu);
    onClick("BTN_MIAN_CONTINUE", &frmMainMenu::BTN_ENTER_Click);
    onClick("BTN_EXIT_GAME", &frmMainMenu::BTN_EXIT_Click);
    onClick("BTN_HELP", &frmMainMenu::BTN_HELP_Click);
    onClick("BTN_COMPLAIN", &frmMainMenu::BTN_COMPLAIN_Click);
    onClick("BTN_ACTIVE", &frmMainMenu::BTN_ACTIVE_Click);
    find("IMG_JPG_BG")->setPicture("icon/jpg_bg/fengmian.jpg");

    // Loaded here because initForm, which runs later, already plays armatures.
    ArmatureManager& armatures = ArmatureManager::sharedArmatureManager();
    armatures.loadGameMainMenu();
    armatures.loadDynamicEquipICON();
    armatures.loadNewReward();
    armatures.loadDynamicCMButton();
    return true;
}

void frmMainMenu::initForm(const FormArgument&)
{
    find("LBL_GAME_VERSION")->setText(world().getVersion());
    playIntro();
    decorate(*find("BTN_ACTIVE"), playArmature("DynamicButton", kWelfareButtonMovement));
    hideAllButton();
    hideContinue();
    hideHelp();
    for (const char* name : kSceneryAnimations)
        playAnimation(Layout::MainMenu, name);
}

void frmMainMenu::playIntro()
{
    Armature* intro = playArmature("MainMenu", kIntroMovement);
    intro->setPosition(kIntroPosition);
    // At this speed a movement made to last 3 seconds is over in 2.
    intro->setSpeed(kIntroSpeed);
    intro->setMovementListener(lifetime().guard([this](Armature& armature, platform::MovementEvent event,
                                                       const std::string&) { animationEvent(armature, event); }));
    decorate(*m_root, intro, kIntroZ);
}

// Runs at the first event other than the start of the intro, and only once, since it removes
// itself as listener.
void frmMainMenu::animationEvent(Armature& intro, platform::MovementEvent event)
{
    if (event == platform::MovementEvent::Start)
        return;
    // Must come before the idle movement starts, or that movement's own events would land here and
    // open the buttons and forms again.
    intro.setMovementListener(nullptr);
    intro.playWithIndex(kIdleMovement);
    showFee();
    visualAllButton();
    showContinue();
    showHelp();
}

void frmMainMenu::showFee()
{
    // Goes by the time of the last reward, not of the last showing, so returning to the menu opens
    // the form again until that time moves on.
    if (isNewDay(world().rewards->lastNewRewardReceiveTime, ZTools::GetTime()))
        showForm(FormId::Welfare);
}

void frmMainMenu::enableButtons(bool enabled)
{
    for (const char* name : kHiddenDuringIntro)
        find(name)->setEnabled(enabled);
}

void frmMainMenu::showContinue()
{
    find("PNL_CONTINUE")->setVisible(true);
    // The pulsing animation follows only when this one has ended, through the callback.
    playAnimation(Layout::MainMenu, kStartAppears, &frmMainMenu::EnterMainMenuContinueActionFinished);
}

void frmMainMenu::EnterMainMenuContinueActionFinished()
{
    playAnimation(Layout::MainMenu, kStartPulses);
}

void frmMainMenu::showHelp()
{
    find("PNL_HELP")->setVisible(true);
    playAnimation(Layout::MainMenu, kHelpAppears);
}

void frmMainMenu::BTN_ENTER_Click()
{
    // The overlay may not exist, so it is told only when there is one.
    if (frmPromptTips::mInstance)
        frmPromptTips::mInstance->updateNetComplain();
    world().addATalkingData("开始游戏");
    playEffect(Sound::Click);
    // Has to come before removeUnused, which can free only pictures that nothing holds any more.
    // The lines after it use no member of this form.
    dismiss();
    // The menu's large pictures need not stay on the graphics card under the hero list and the level.
    platform::TextureCache::shared().removeUnused();
    // A pending tutorial skips the hero list and starts at once with hero 0.
    if (world().tutorialPending)
        world().Enter2GameModeNormal(kTutorialHero);
    else
        showForm(FormId::SelectHero);
}

void frmMainMenu::open(FormId id)
{
    playEffect(Sound::Click);
    showForm(id);
}

void frmMainMenu::BTN_EXIT_Click()
{
    playEffect(Sound::Click);
    ExitGame_Hint();
}

void frmMainMenu::ExitGame_Hint()
{
    ask("是否退出游戏？"_gbk, &frmMainMenu::BTN_EXIT_CallBack);
}

void frmMainMenu::BTN_EXIT_CallBack(FormResult result)
{
    // Any answer but Yes leaves the menu as it was.
    if (result != FormResult::Yes)
        return;
    // Called before the director is told to end, while the game is still running.
    SMSInfo::sharedSMSInfo().Game_About(SMSInfo::kExitCode);
    platform::Director::shared().end();
}

} // namespace game
