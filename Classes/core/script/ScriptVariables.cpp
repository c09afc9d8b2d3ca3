/*
 * Turns a script's write to a variable into its meaning for the game: a HUD change, an opened
 * screen, an unlocked dungeon or just a stored number. writeScriptVariable checks the number,
 * wraps the command in a Write and asks orderFor for an entry of kSpecials, which may differ while
 * a scene is skipped. An order replaces the plain write altogether, so the variable changes only
 * if the order stores something. Without an order, operate applies Set, Add or Random. The flow
 * left in the Write goes back to the script runner.
 */
#include "core/script/ScriptVariables.h"

#include "actors/hero/ZHero.h"
#include "core/Milliseconds.h"
#include "core/audio/MusicInfo.h"
#include "core/ids/GuideScenario.h"
#include "core/ids/RecordName.h"
#include "core/input/KeyCondition.h"
#include "core/save/GameRecord.h"
#include "core/script/GameScript.h"
#include "core/world/RewardState.h"
#include "core/world/ZGame.h"
#include "forms/frmManager.h"
#include "forms/hud/frmShelter.h"
#include "forms/overlay/frmPromptTips.h"

#include <algorithm>

namespace game {
namespace {

// Values of `ScriptVar::HudVisibility`. The two from 4 are fades as well.
constexpr int kHudFadeIn = 0;
constexpr int kHudFadeOut = 1;
constexpr int kHudHide = 2;
constexpr int kHudShow = 3;
constexpr int kLastHudFade = 5;

// Values of `ScriptVar::Skip`.
constexpr int kSkipOff = 0;
constexpr int kSkipOffered = 1;
// Has an effect of its own only during a skip, where it yields; in normal play it is merely
// stored.
constexpr int kSkipPause = 2;

// Stored for the variable Acknowledged, whatever value the script writes.
constexpr int kAcknowledged = 1001;
// The HUD's buttons that make an entrance besides those of the dungeon modes.
constexpr int kTraceButtonEntrance = 5;
constexpr int kAssistantEntrance = 6;

/// A script's write to one variable.
struct Write {
    // Must have passed checkScriptVariable, since store uses it without another check.
    ScriptVar variable;
    int value;
    ScriptFlow flow = ScriptFlow::Next;

    // Const because it changes the world's variable and not the Write; value still holds what the
    // script asked for.
    void store(int newValue) const { world().setScriptVar(variable, newValue); }
    void keep() const { store(value); }
    void yield() { flow = ScriptFlow::Yield; }
};

// Needs the HUD form to exist already.
frmShelter& hud()
{
    return *frmShelter::Instance;
}

frmPromptTips& overlay()
{
    return *frmPromptTips::mInstance;
}

// Neither stores the value nor yields. This differs from kOrdinary, with which the variable is
// written.
void ignore(Write&) {}

// ---- The HUD and the overlay

void changeHud(Write& write)
{
    // Hide and show are tested first because their numbers, 2 and 3, lie inside the range of the
    // fades. What is left for fading is 0, 1, 4 and 5.
    if (isOneOf(write.value, kHudHide, kHudShow))
        hud().hideAndVisible(write.value);
    else if (isWithin(write.value, kHudFadeIn, kLastHudFade))
        hud().fadeInAndOut(write.value);
}

// Goes straight to the end of a fade: 0 and 3 both leave the HUD shown, 1 and 2 both leave it
// hidden.
void changeHudAtOnce(Write& write)
{
    if (isOneOf(write.value, kHudFadeIn, kHudShow))
        hud().hideAndVisible(kHudShow);
    else if (isOneOf(write.value, kHudFadeOut, kHudHide))
        hud().hideAndVisible(kHudHide);
}

void lockInput(Write& write)
{
    // DisableShelter is the lock and EnableShelter lifts it. Any other value is stored without
    // touching the HUD.
    if (write.value == 0)
        hud().EnableShelter();
    else if (write.value == 1)
        hud().DisableShelter();
    write.keep();
}

void startCountdown(Write& write)
{
    // The script gives milliseconds, but the variable holds ticks. At 30 ticks a second, 5000
    // would be stored as 150; the cast drops a fraction.
    write.store(static_cast<int>(toSeconds(write.value) * kTicksPerSecond));
    overlay().initTimeCountDes("秒后自动传出副本。"_gbk);
}

void showArrow(Write& write)
{
    // The variable itself is not changed: 0 ends the arrow, 1 and 2 choose one, and other values
    // do nothing.
    if (write.value == 0)
        overlay().endArrow();
    else if (isOneOf(write.value, 1, 2))
        overlay().startArrow(write.value);
}

void offerSkip(Write& write)
{
    if (write.value == kSkipOff)
        overlay().endScriptSkip();
    else if (write.value == kSkipOffered)
        overlay().startScriptSkip();
    // runScript reads this variable before each command, so storing kSkipOff during a skip puts
    // the very next command back into normal play.
    write.keep();
}

void offerSkipWhileSkipping(Write& write)
{
    // Not stored, so the skip stays on and the script resumes skipping in its next turn.
    if (write.value == kSkipPause)
        write.yield();
    else
        offerSkip(write);
}

void startGuide(Write& write)
{
    // The blessing guide is pointless for a hero who has the strength attribute, so it is recorded
    // as over without being started.
    if (write.value == guide_scenario::kBlessing && world().hero->blessing.bHasStrengthAttribute)
        return write.store(kGuideOver);
    // These two values stand for no guide to run, so they are only stored.
    if (!isOneOf(write.value, guide_scenario::kNone, kGuideOver))
        world().keyCondition->initKeyConditions(write.value);
    write.keep();
}

void showMenuButtons(Write& write)
{
    // Stored before the HUD is called, so whatever reads the variable from then on finds the new
    // value. The HUD orders below keep to the same sequence.
    write.keep();
    hud().checkUIMenuControl(write.value);
}

void showGiftButtons(Write& write)
{
    write.keep();
    hud().checkUIGiftControl(write.value);
}

void showTraceButton(Write& write)
{
    write.keep();
    hud().checkUIMissionTrace(write.value);
    hud().playAddDuplicateAnimation(kTraceButtonEntrance);
}

void showAssistant(Write& write)
{
    write.keep();
    hud().checkUIAssistant(write.value);
    hud().playAddDuplicateAnimation(kAssistantEntrance);
}

void hintAtBetterGear(Write& write)
{
    write.keep();
    hud().showNearestEquipmentHint();
}

// ---- Screens

void openLevelSelection(Write&)
{
    // Normal play wraps this in andWait. A skip calls it bare, so the commands after it still run
    // in the same tick.
    world().curDuplicateMode = DungeonMode::Story;
    world().switchToState(GameState::UI);
    showForm(FormId::SelectLevel);
}

void openResults(Write& write)
{
    // The value is kept and the order does not yield, so the script goes on behind the results.
    write.keep();
    showForm(FormId::LevelResults);
}

void enterArena(Write&)
{
    // Here intoPK runs last and has the final say on the state.
    world().switchToState(GameState::Pause);
    world().hero->intoPK();
}

// The reverse sequence of enterArena: the state ends as Pause whatever intoPK does to it.
void enterArenaWhileSkipping(Write&)
{
    world().hero->intoPK();
    world().switchToState(GameState::Pause);
}

void openTutorialReward(Write&)
{
    hud().hideFuryEFF();
    // The callback is attached only if the form has opened.
    if (frmBase* form = showForm(FormId::TeachingReward))
        form->addListenerCallBack(&overlay(), &frmPromptTips::TeachingRewardFinished_CallBack);
}

void openSkillsPage(Write&)
{
    MusicInfo::sharedMusicInfo().pauseAllEffect();
    world().switchToState(GameState::UI);
    world().handOver.menuEntry = 0;
    showForm(FormId::HeroMenu, toInt(MenuTab::Skills));
}

void openSacrificePage(Write& write)
{
    // Unlike the equipment and smelt pages, this one leaves its value in the variable, where
    // conditions can test it.
    write.keep();
    world().PrepareToUI(MenuTab::Sacrifice, false);
}

void openEquipmentPage(Write&)
{
    world().PrepareToUI(MenuTab::Equipment, false);
}

void openSmeltPage(Write&)
{
    world().PrepareToUI(MenuTab::Smelt, false);
    showForm(FormId::MessageBox, "强力推荐武器强化到10级，100%成功助你一臂之力。"_gbk);
}

void offerDailyReward(Write& write)
{
    write.keep();
    ZGame& game = world();
    // Scripts count the rewards from 1, the game from 0: a value of 3 means kind 2. If that reward
    // is on offer, the variable keeps the 3; if not, it gets kScriptVarDone + 2.
    const int kind = write.value - 1;
    // Matters for the common daily reward only; the other kinds depend on the receive state alone.
    const bool allSignedIn = kind == RewardState::kCommonDaily && game.rewards->commonDaily.bFinished;
    if (!allSignedIn && game.checkDailyRewardReceiveState(kind))
        game.prepareEnterDailyReward(kind);
    else
        write.store(kScriptVarDone + kind);
}

void openChapterAward(Write& write)
{
    // Returns without a yield, as there is no screen to wait for. This is why the order yields by
    // itself and is not wrapped in andWait.
    if (world().rewards->chapterAward.bFinished)
        return write.store(kScriptVarDone);
    write.keep();
    MusicInfo::sharedMusicInfo().pauseAllEffect();
    world().switchToState(GameState::Pause);
    showForm(FormId::ChapterAward);
    write.yield();
}

/// For a screen that the script must wait for.
template <void (*open)(Write&)>
void andWait(Write& write)
{
    // The order is a template argument, so each andWait<...> is a plain function that fits the
    // table. It yields whether or not the screen has opened.
    open(write);
    write.yield();
}

// ---- Dungeons and levels

template <DungeonMode mode>
void unlockDungeon(Write& write)
{
    ZGame& game = world();
    // unlockADuplicate is not told a mode, so the current one is swapped for the call and put back
    // at the end, after success and refusal alike.
    const DungeonMode oldMode = std::exchange(game.curDuplicateMode, mode);
    const int oldValue = game.scriptVar(write.variable);
    write.keep();
    // The new value is already stored during the call and is taken back on refusal: with 4 stored
    // and 7 written, a refusal leaves 4.
    if (!game.unlockADuplicate(write.value))
        write.store(oldValue);
    game.curDuplicateMode = oldMode;
}

// Neither stores the value nor yields; openListAndKeep adds the storing.
template <DungeonMode mode>
void openList(Write&)
{
    world().openWithLockDuplicate(mode);
}

template <DungeonMode mode>
void openListAndKeep(Write& write)
{
    openList<mode>(write);
    write.keep();
}

void enterEndless(Write&)
{
    ZGame& game = world();
    game.outBlackScreen();
    game.outWhiteScreen();
    game.fightMode = FightMode::Endless;
    // Or leaving by the pause menu would cost a try of the mode that was played last.
    game.curDuplicateMode = DungeonMode::Story;
    // The waves go round the endless levels: if there were 5, wave 7 would give 7 % 5 = 2, the
    // third of them. kKeepPlace stands for both coordinates because the script names no place.
    game.send(kFirstEndlessLevel + game.endlessWave % kEndlessLevelCount, kKeepPlace, kKeepPlace, Direction{0});
}

using Order = void (*)(Write&);

/// A variable whose writing is an order. It takes the value only if the order keeps it.
struct Special {
    ScriptVar variable;
    Order normal;
    // An entry with a single order acts the same during a skip. The default reads normal, so
    // normal must be declared first.
    Order skipping = normal;
};

/// In place of an order: the variable is written like any other.
constexpr Order kOrdinary = nullptr;

using enum ScriptVar;

// clang-format off
constexpr Special kSpecials[] = {
    {SpeechBubble, [](Write& write) { world().createAConvenienceDialog(write.value); }, ignore},
    {HudVisibility, changeHud, changeHudAtOnce},
    {InputLock, lockInput},
    {CastSkill, [](Write& write) { world().hero->turnToSkill(write.value); }},
    {OpenLevelSelection, andWait<openLevelSelection>, openLevelSelection},
    {ShowMapName, [](Write& write) { overlay().showMapName(write.value); }},
    {Results, openResults, ignore},
    {Countdown, startCountdown},
    {Save, [](Write&) { GameRecord::sharedGameRecord().saveRMS(record::kGameData); }},
    {StoryProgress, unlockDungeon<DungeonMode::Story>},
    {Arrow, showArrow},
    {Skip, offerSkip, offerSkipWhileSkipping},
    {BossWarning, [](Write& write) { overlay().showWarning(write.value); }},
    {EnterArena, andWait<enterArena>, andWait<enterArenaWhileSkipping>},
    {Guide, startGuide},
    {StartSecondTutorial, [](Write&) { world().Enter2GameModeNormalWithTeach(kHero1Row, kSecondTutorialLevel); }, ignore},
    {TutorialReward, andWait<openTutorialReward>, ignore},
    {CompeteProgress, unlockDungeon<DungeonMode::Compete>},
    {TrialTowerProgress, unlockDungeon<DungeonMode::TrialTower>},
    {EpicProgress, unlockDungeon<DungeonMode::Epic>},
    {GodTowerProgress, unlockDungeon<DungeonMode::GodTower>},
    {OpenSkillsPage, andWait<openSkillsPage>, kOrdinary},
    {ShowFightSign, [](Write&) { overlay().showFighting(); }},
    {MenuButtons, showMenuButtons},
    {Checkpoint, [](Write& write) { world().addATalkingData("脚本监测点", write.value); }},
    {OpenStoryList, openList<DungeonMode::Story>},
    {GiftButtons, showGiftButtons},
    {TraceButton, showTraceButton},
    {DailyReward, offerDailyReward, ignore},
    {CureHero, [](Write&) { world().hero->cleanAllBuff(BuffCleaning::Cure); }},
    {Acknowledged, [](Write& write) { write.store(kAcknowledged); }, kOrdinary},
    {OpenSacrificePage, andWait<openSacrificePage>, kOrdinary},
    {OpenEquipmentPage, andWait<openEquipmentPage>, kOrdinary},
    {BetterGearHint, hintAtBetterGear},
    {AssistantOpen, showAssistant},
    {ModeAchievement, [](Write& write) { world().checkAchieveAllDuplicateWithMode(DungeonMode{write.value}); }},
    {ShowChapterTitle, [](Write& write) { overlay().showChapterOpenTips(write.value); }},
    {TimeLimitedProgress, unlockDungeon<DungeonMode::TimeLimited>},
    {OpenTimeLimitedList, openList<DungeonMode::TimeLimited>},
    {OpenGodTowerList, openListAndKeep<DungeonMode::GodTower>},
    {OpenCompeteList, openListAndKeep<DungeonMode::Compete>},
    {OpenTrialTowerList, openListAndKeep<DungeonMode::TrialTower>},
    {OpenEpicList, openListAndKeep<DungeonMode::Epic>},
    {OpenSmeltPage, andWait<openSmeltPage>},
    {ChapterGift, [](Write& write) { showForm(FormId::ChapterReward, write.value); }},
    {ShowExperienceAnimation, [](Write& write) { overlay().showEXPAnimation(write.value); }, kOrdinary},
    {OpenSacrificePageAgain, andWait<openSacrificePage>, kOrdinary},
    {EnterEndless, enterEndless},
    {ChapterAwardDue, [](Write& write) { world().rewards->chapterAward.checkAwardChapter(write.value); }},
    {OpenChapterAward, openChapterAward},
    {ShowNewEquipment, [](Write&) { overlay().showNewEquipMentAnimation(); }, kOrdinary},
    {ShowChapterGift, [](Write& write) { overlay().showChapterFreeAnimation(write.value); }, kOrdinary},
    // Reserved: scripts cannot change these.
    {ScriptVar{162}, ignore},
    {ScriptVar{166}, ignore},
    {ScriptVar{171}, ignore},
    {ScriptVar{174}, ignore},
};
// clang-format on

Order orderFor(ScriptVar variable, bool skipping)
{
    // The first match counts, so a second entry for the same variable would not be reached.
    const Special* special = std::ranges::find(kSpecials, variable, &Special::variable);
    if (special == std::end(kSpecials))
        return kOrdinary;
    // May be kOrdinary as well: the entry is then special in normal play and a plain write during
    // a skip.
    return skipping ? special->skipping : special->normal;
}

void operate(const Write& write, ScriptOperation operation)
{
    // The sum is formed in 64 bits and then cut to int, so it wraps instead of overflowing:
    // 2147483647 plus 1 is stored as -2147483648.
    const auto add = [&](std::int64_t amount) {
        write.store(static_cast<int>(world().scriptVar(write.variable) + amount));
    };
    switch (operation) {
    case ScriptOperation::Set:
        return write.keep();
    case ScriptOperation::Add:
        return add(write.value);
    case ScriptOperation::Random:
        // Adds to the old value and does not read the script's own: with 10 stored and 37 drawn,
        // the result is 47.
        return add(ZTools::getRandomValue(0, ZTools::kPercent));
    }
}

} // namespace

// Called before a script's number is used as an index, both for writes and for Variable
// conditions.
bool checkScriptVariable(int number)
{
    const bool exists = number >= 0 && number < std::ssize(world().scriptVars);
    if (!exists)
        logError("a script uses the unknown variable {}", number);
    return exists;
}

ScriptFlow writeScriptVariable(const GameScriptResult& command, bool skipping)
{
    // A bad number costs the script only this command.
    if (!checkScriptVariable(command.p4))
        return ScriptFlow::Next;
    Write write{ScriptVar{command.p4}, command.p6};
    // An order sees p6 alone. p5 is read only for ordinary writes, so Add on a variable with an
    // order does not add.
    if (const Order order = orderFor(write.variable, skipping))
        order(write);
    else
        operate(write, ScriptOperation{command.p5});
    return write.flow;
}

} // namespace game
