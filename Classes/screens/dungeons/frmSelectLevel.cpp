/*
 * Runs the dungeon choice screen from its opening to its close. init wires the widgets and blocks
 * input, initForm builds the list for the mode and starts the opening animation, and
 * EnterActionFinished lifts the block and shows whichever notice or guide is due. From then on
 * taps lead to a run, a purchase, a sweep or the exit, while update polls the shared RewardState
 * for counters and a finished sweep. The same update counts idle ticks for the guide on the start
 * button, and touches or scrolling set that count back to zero.
 */
#include "screens/dungeons/frmSelectLevel.h"

#include "actors/hero/ZHero.h"
#include "core/audio/MusicInfo.h"
#include "core/data/DuplicateInfos.h"
#include "core/ids/GuideScenario.h"
#include "core/ids/RecordName.h"
#include "core/input/KeyCondition.h"
#include "core/save/GameRecord.h"
#include "core/world/RewardState.h"
#include "core/world/ZGame.h"
#include "forms/frmManager.h"
#include "forms/overlay/frmPromptTips.h"
#include "platform/armature/Armature.h"
#include "platform/ui/Bars.h"
#include "platform/ui/ScrollView.h"
#include "screens/dungeons/ChapterBoxes.h"
#include "screens/dungeons/DungeonRules.h"

#include <algorithm>

namespace game {
namespace {

// Indexed by the value of DungeonMode, so the order must follow that enum. A missing name would
// still compile and leave an empty entry at the end.
constexpr std::array<std::string_view, kDungeonModeCount> kModeTitles{"IMG_DUPLICATE", "IMG_COMPETE",  "IMG_GROUND",
                                                                      "IMG_EPIC",      "IMG_BOSSRUSH", "IMG_ACT"};
constexpr int kIdleTicksBeforeGuide = 200;
constexpr int kNudgeMovement = 13;
constexpr int kLevelRulesPage = 1;
constexpr int kClosedMark = 1000;

} // namespace

// The mode is read from the world once, here, because init already depends on it. The world's mode
// must therefore be set before the form is constructed.
frmSelectLevel::frmSelectLevel()
    : DungeonForm(FormId::SelectLevel, LayerClass::FullScreen), m_mode(world().curDuplicateMode)
{
}

frmSelectLevel::~frmSelectLevel()
{
    // A later form may have filled the list anew.
    for (const LevelRow& row : m_rows)
        row.button().parent()->removeFromParent();
}

bool frmSelectLevel::init()
{
    takeLayout(Layout::SelectLevelBackground)->find("IMG_JPG_BG")->setPicture("icon/jpg_bg/beijing1.jpg");
    takeLayout(Layout::SelectLevel);
    m_list = find<ui::ScrollView>("SV_LEVEL");
    m_slider = find<ui::Slider>("SLD_LEVEL");
    m_startButton = find("BTN_START_GAME");
    m_runsLeft = find("ATL_ACT_COUNT");
    m_runPrice = find("ATL_NEED_DIAMOND");
    coupleSlider(*m_slider, *m_list);

    // The empty handler is deliberate: a tap on the background has no action of its own, but onTap
    // still dismisses the guide.
    onTap(find("BTN_BACKGROUND"), [] {});
    onTap(m_startButton, [this] { BTNStartGame_Click(); });
    onTap(find("BTN_CLOSED_SELF"), [this] { BTNClosedSelf_Click(); });
    onTap(find("BTN_SWEEP_ALL"), [this] { BTN_SWEEP_ALL_Click(); });
    onTap(find("BTN_BUY_ACTCOUNT"), [this] {
        playEffect(Sound::Click);
        Prepare_BUY_ACTCOUNT();
    });
    onTap(find("BTN_CP_RULE"), [] {
        playEffect(Sound::Click);
        showForm(FormId::Rules, kLevelRulesPage);
    });
    initDifficultyButtons();
    initChapterPanel();

    // Stays blocked until EnterActionFinished, so nothing can be tapped during the opening
    // animation.
    blockInput(true);
    for (const char* name : {"BTN_SWEEP_ALL", "IMG_GUANG_CM", "IMG_GUANG_SP"})
        find(name)->setEnabled(false);
    for (const char* name : {"IMG_NETWORK_OK", "IMG_NETWORK_NONE"})
        find(name)->setVisible(false);
    find("PNL_ACT_COUNT")->setEnabled(m_mode == DungeonMode::TimeLimited);
    return true;
}

void frmSelectLevel::onTap(ui::Widget* widget, std::function<void()> handler)
{
    // The guide goes away on whichever phase arrives, while the handler waits for Ended. A touch
    // that never reaches Ended thus hides the guide without triggering the button.
    onClick(widget, [this, handler = std::move(handler)](ui::Widget&, ui::TouchPhase phase) {
        dismissAGuide();
        if (phase == ui::TouchPhase::Ended)
            handler();
    });
}

void frmSelectLevel::initForm(const FormArgument&)
{
    ZGame& game = world();
    if (m_mode == DungeonMode::Compete)
        checkRecieveCPCount(game.hero->competeEntryTime);
    if (m_mode == DungeonMode::TimeLimited)
        checkReceiveACTCount(game.rewards->activityTime);
    game.addATalkingData("进入选副本界面");
    find("BTN_CP_RULE")->setEnabled(m_mode == DungeonMode::Compete);
    if (isStory())
        checkRewardUnlockState();
    // The saved chapter counts from 1 and m_chapter from 0. A saved 3 becomes 2, a saved 0 is
    // raised to 1 and becomes 0, and a value above kChapterCount ends on the last chapter.
    m_chapter = std::clamp(game.hero->progress.curDuplicateChapter, 1, kChapterCount) - 1;

    // The order matters: checkLevelList picks the dungeons, initLevelTables makes a row for each
    // of them, and initDefaultSelectedLevel further down selects one of those rows.
    checkLevelList();
    initLevelTables();
    m_slider->setVisible(false);
    showOnly(kModeTitles, toInt(m_mode));
    initDefaultSelectedLevel();
    game.DisappearDuplicateNewTips();

    playAnimation(Layout::SelectLevelBackground, kOpening);
    playAnimation(Layout::SelectLevel, kOpening, &frmSelectLevel::EnterActionFinished);
    for (const char* ornament : {"Animation2", "Animation3", "Animation4", "Animation5"})
        playAnimation(Layout::SelectLevel, ornament);
    scheduleUpdate();
}

void frmSelectLevel::EnterActionFinished()
{
    // Must run before the guide variable is cleared below. While that still holds kCompete,
    // checkLinkNetwork leaves out its own offline message, so an offline player gets one message
    // instead of two.
    checkLinkNetwork();
    m_slider->setVisible(true);
    blockInput(false);
    playAnimation(Layout::SelectLevel, "Animation6");
    playAnimation(Layout::SelectLevel, "Animation7");

    ZGame& game = world();
    // At most one of these three branches runs, the scripted guide taking precedence over the
    // Compete message, and that over the box of a new chapter.
    if (game.scriptVar(ScriptVar::LevelSelectionGuide) == 1) {
        game.keyCondition->initKeyConditions(guide_scenario::kLevelSelection);
    } else if (game.scriptVar(ScriptVar::Guide) == guide_scenario::kCompete) {
        tell(game.onlineRun
                 ? "每日刷一下勇者勇者探险，可以获得“海量经验”"_gbk
                 : "您处于断网状态的普通模式，将无法获得太多奖励收益。建议开启网络连接，可以获得大量奖励收益。"_gbk);
        // Cleared so that the message is not repeated the next time the form opens.
        game.setScriptVar(ScriptVar::Guide, guide_scenario::kNone);
    } else if (game.newChapter) {
        openRewardBox(kPerfectBox);
    }
}

void frmSelectLevel::checkLinkNetwork()
{
    // Outside Compete this returns before checkSweepAll, so the sweep button stays disabled as
    // init left it, unless update later sees a finished sweep.
    if (m_mode != DungeonMode::Compete)
        return;
    const bool online = world().onlineRun;
    prompt(online ? "当前处于：极限模式"_gbk : "当前处于：普通模式"_gbk, frmPromptTips::kRed);
    find("IMG_NETWORK_OK")->setVisible(online);
    find("IMG_NETWORK_NONE")->setVisible(!online);
    if (!online && world().scriptVar(ScriptVar::Guide) != guide_scenario::kCompete)
        tell("您目前处于普通模式，建议在联网并进入极限模式，可以获得更多的奖励收益。"_gbk);
    checkSweepAll();
}

void frmSelectLevel::checkSweepAll()
{
    // Offline the button is there to explain itself.
    find("BTN_SWEEP_ALL")->setEnabled(!world().onlineRun || world().checkSweepRewardList(m_mode));
}

void frmSelectLevel::onExit()
{
    dismissAGuide();
    frmBase::onExit();
}

// Polling the counters here is what makes a bought run and its next price appear, since the
// purchase callback repaints nothing itself.
void frmSelectLevel::update(float)
{
    RewardState& rewards = *world().rewards;
    m_runsLeft->setNumber(rewards.receiveACTCount);
    m_runPrice->setNumber(checkBuyACTNeedDiamond(rewards));
    // Reads the flag and clears it in one step, so a finished sweep is handled once and not again
    // on the next tick.
    if (std::exchange(rewards.sweepDone, false)) {
        checkSweepAll();
        UI_DisplayLevel_CallBack(FormResult::Yes);
    }
    const bool guided = isOneOf(world().scriptVar(ScriptVar::LevelSelectionGuide), 1, guide_scenario::kCompete);
    // The count advances only while no guide is up and no scripted guide is active. With a limit
    // of 200, the guide appears on the 201st idle tick.
    if (!m_guideShown && !guided && ++m_idleTicks > kIdleTicksBeforeGuide)
        addAGuide();
}

void frmSelectLevel::addAGuide()
{
    m_guideShown = true;
    m_idleTicks = 0;
    Armature* guide = playArmature(kGuideArmature, kNudgeMovement);
    // Any movement event other than Start takes the guide down again. That also resets the idle
    // count, so the guide returns after another full wait.
    guide->setMovementListener(lifetime().guard([this](Armature&, platform::MovementEvent event, const std::string&) {
        if (event != platform::MovementEvent::Start)
            dismissAGuide();
    }));
    m_startButton->addNode(guide);
}

// Works whether or not a guide is showing, and doubles as the reset of the idle count. It removes
// all nodes of the start button, so nothing else that should last can be attached there with
// addNode.
void frmSelectLevel::dismissAGuide()
{
    m_startButton->removeAllNodes();
    m_guideShown = false;
    m_idleTicks = 0;
}

void frmSelectLevel::updateSliderByScrollView(ui::ScrollView& view, ui::Slider& slider)
{
    // Scrolling counts as activity too, so it hides the guide before the base class moves the
    // slider.
    dismissAGuide();
    frmBase::updateSliderByScrollView(view, slider);
}

void frmSelectLevel::updateScrollViewBySlider(ui::Slider& slider, ui::ScrollView& view)
{
    dismissAGuide();
    frmBase::updateScrollViewBySlider(slider, view);
}

void frmSelectLevel::BTNStartGame_Click()
{
    if (!m_selected)
        return;
    playEffect(Sound::Click);
    const DuplicateInfos& dungeon = m_selected->dungeon();
    const bool compete = m_mode == DungeonMode::Compete;
    // The daily count limits Compete only while online. With 0 runs left an online player is
    // refused here, whereas an offline one goes on to the level check.
    if (compete && world().onlineRun && dungeon.getCurExcuteCount() <= 0)
        tell("今日次数已经用完，请明日再来试试。"_gbk);
    else if (compete && world().hero->level < dungeon.baseLevel)
        tell("等级不足，暂时无法进入"_gbk);
    else if (m_mode == DungeonMode::TimeLimited && world().rewards->receiveACTCount < 1)
        Prepare_BUY_ACTCOUNT();
    else
        StartDuplicate();
}

// Needs a selected row, which BTNStartGame_Click has checked. The world is given the dungeon
// before the entry form opens, and that form receives the chosen difficulty.
void frmSelectLevel::StartDuplicate()
{
    world().keyCondition->hitKeyConditionsEnd(GuideStep::StartDungeon);
    world().EnterDuplicate(&m_selected->dungeon());
    showForm(FormId::LevelEntry, m_difficulty)->addListenerCallBack(this, &frmSelectLevel::UI_DisplayLevel_CallBack);
}

// The answer is ignored, because the rows and details are repainted whatever the entry form
// reports. update calls this as well after a sweep.
void frmSelectLevel::UI_DisplayLevel_CallBack(FormResult)
{
    updateLevelTables();
    updateSelectedMode();
}

void frmSelectLevel::Prepare_BUY_ACTCOUNT()
{
    const int price = checkBuyACTNeedDiamond(*world().rewards);
    if (world().hero->isDiamondEnough(price))
        ask(formatGbk("是否花费{}钻购买1次活动副本次数", price), &frmSelectLevel::BTN_BUY_ACTCOUNT_CallBack);
    else
        refuse("钻石不足"_gbk);
}

void frmSelectLevel::BTN_BUY_ACTCOUNT_CallBack(FormResult answer)
{
    if (answer != FormResult::Yes)
        return;
    RewardState& rewards = *world().rewards;
    // The price is worked out from rewards, so it is paid before the counters change. Raising
    // buyACTCount first could charge a different price from the one the player agreed to.
    world().hero->addDiamond(-checkBuyACTNeedDiamond(rewards), false);
    ++rewards.buyACTCount;
    ++rewards.receiveACTCount;
    // Payment and purchased run are saved in the same call, so the two records are written
    // together.
    GameRecord::sharedGameRecord().saveRMS({record::kWallet, record::kTimeLimitedCounters});
}

void frmSelectLevel::BTN_SWEEP_ALL_Click()
{
    playEffect(Sound::Click);
    startSweep();
}

void frmSelectLevel::BTNClosedSelf_Click()
{
    ZGame& game = world();
    game.addATalkingData("退出选副本界面");
    playEffect(Sound::Click);
    // From any scene but the town, closing travels to the town. In the town it returns to the
    // state that was active before.
    if (game.curSceneID != kTownLevel)
        game.send(kTownLevel);
    else
        game.switchToState(game.prevState);
    dismiss();
    game.setScriptVar(ScriptVar::LevelSelectionClosed, kClosedMark);
}

} // namespace game
