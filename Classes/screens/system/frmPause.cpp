#include "screens/system/frmPause.h"

#include "actors/hero/ZHero.h"
#include "core/audio/MusicInfo.h"
#include "core/bridge/SMSInfo.h"
#include "core/ids/RecordName.h"
#include "core/save/GameRecord.h"
#include "core/world/ZGame.h"
#include "forms/frmManager.h"
#include "forms/overlay/frmPromptTips.h"
#include "platform/scene/Director.h"

namespace game {
namespace {

/// Only level scripts give it a meaning.
constexpr ScriptVar kClearedOnGivingUp{48};

enum class PauseHook { Opened = 0, Left = 1 };

void report(PauseHook event)
{
    SMSInfo::sharedSMSInfo().checkPauseBaidu(toInt(event));
}

bool hasDailyTries(DungeonMode mode)
{
    return mode == DungeonMode::Compete || mode == DungeonMode::TrialTower || mode == DungeonMode::GodTower;
}

void offer(ui::Widget& button, bool offered)
{
    button.setEnabled(offered);
    button.setVisible(offered);
}

} // namespace

frmPause::frmPause() : frmBase(FormId::Pause, LayerClass::Dialog) {}

bool frmPause::init()
{
    takeLayout(Layout::Pause);
    m_cover = find("BTN_TOP");
    onClick("BTN_BACKGROUND", &frmPause::BTN_BACKGROUND_Click);
    onClick("BTN_MUSIC_CONTROL", &frmPause::BTN_MUSIC_CONTROL_Click);
    onClick("BTN_BACKTOWN", &frmPause::BTN_BACKTWON_Click);
    onClick("BTN_BACKMAIN", &frmPause::BTN_BACKMAIN_Click);
    onClick("BTN_EXIT_GAME", &frmPause::BTN_EXITGAME_Click);
    return true;
}

void frmPause::initForm(const FormArgument&)
{
    checkMusicControl();
    checkBackTwon();
    m_cover->setEnabled(true);
    playAnimation(Layout::Pause, kOpening, &frmPause::EnterActionFinished);
}

void frmPause::EnterActionFinished()
{
    m_cover->setEnabled(false);
    report(PauseHook::Opened);
}

void frmPause::ExitActionFinished()
{
    report(PauseHook::Left);
    m_cover->setEnabled(false);
    dismissToPreviousState();
}

void frmPause::checkMusicControl()
{
    find("BTN_MUSIC_CONTROL")->setBright(MusicInfo::sharedMusicInfo().isMusicOn());
}

void frmPause::checkBackTwon()
{
    const bool mayLeave = !world().tutorialMode;
    const bool inTown = world().curSceneID == kTownLevel;
    offer(*find("BTN_BACKTOWN"), mayLeave && !inTown);
    offer(*find("BTN_BACKMAIN"), mayLeave && inTown);
}

void frmPause::BTN_BACKGROUND_Click()
{
    playEffect(Sound::Click);
    m_cover->setEnabled(true);
    playAnimation(Layout::Pause, kClosing, &frmPause::ExitActionFinished);
}

void frmPause::BTN_MUSIC_CONTROL_Click()
{
    MusicInfo& music = MusicInfo::sharedMusicInfo();
    music.setMusicOn(!music.isMusicOn());
    checkMusicControl();
}

void frmPause::BTN_BACKTWON_Click()
{
    ask(hasDailyTries(world().curDuplicateMode) ? "主动退出将会扣除当日次数，是否立刻退出并回到神圣都市？"_gbk
                                                : "是否放弃副本并保留当前数据,回到主城？"_gbk,
        &frmPause::BTN_BACKTWON_CallBack);
}

void frmPause::BTN_BACKTWON_CallBack(FormResult result)
{
    if (result != FormResult::Yes)
        return;
    world().setScriptVar(kClearedOnGivingUp, 0);
    world().hero->reduceDUPModeCount();
    world().hero->BackToTown();
    world().send(kTownLevel);
    dismiss();
    report(PauseHook::Left);
}

void frmPause::BTN_BACKMAIN_Click()
{
    ask("是否保存并退出到主菜单？"_gbk, &frmPause::BTN_BACKMAIN_CallBack);
}

void frmPause::BTN_BACKMAIN_CallBack(FormResult result)
{
    if (result != FormResult::Yes)
        return;
    GameRecord& store = GameRecord::sharedGameRecord();
    // Without a save, the running game is the only copy of the progress.
    if (!store.saveRMS(record::kGameData))
        return refuse("保存失败，请稍后再试"_gbk);

    frmPromptTips::mInstance->endArrow();
    dismiss();
    closeForm(FormId::Hud);
    world().switchToState(GameState::MainMenu);
    world().back2Main();
    for (const std::string_view name : {record::kNetObject, record::kGameData, record::kJournal})
        store.readRMS(name);
    showForm(FormId::SelectHero);
    report(PauseHook::Left);
}

void frmPause::BTN_EXITGAME_Click()
{
    ask("是否退出游戏？"_gbk, &frmPause::BTN_EXITGAME_CallBack);
}

void frmPause::BTN_EXITGAME_CallBack(FormResult result)
{
    if (result != FormResult::Yes)
        return;
    SMSInfo::sharedSMSInfo().Game_About(SMSInfo::kExitCode);
    platform::Director::shared().end();
}

} // namespace game
