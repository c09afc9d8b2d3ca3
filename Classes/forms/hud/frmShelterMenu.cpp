/*
 * Decides which menu, town and dungeon buttons the HUD shows, and which carry a "new" mark.
 * initMenu() looks up the widgets that are needed again and again; after it, the check, show and
 * hide methods switch buttons by place, fight mode and script variables. The logic methods are
 * meant for each tick and copy flags from the world to the widgets. Hints for better gear and for
 * talking to an NPC have an entering and a leaving method each, which must be used as pairs.
 */
#include "forms/hud/frmShelter.h"

#include "core/tables/ProgressRecords.h"
#include "core/world/RewardState.h"
#include "core/world/ZGame.h"
#include "forms/hud/HudWidgets.h"

namespace game {
namespace {

// The values arrive as plain integers in checkUIMenuControl(), so their order is part of its
// interface: 0 is both buttons, 1 leaves out the hero menu, 2 is none.
enum class MenuButtons { Both, NoHeroMenu, None };

// By dungeon mode, and then the assistant's.
constexpr std::string_view kUnlockAnimations[] = {"Animation21", "Animation22", "Animation23", "Animation25",
                                                  "Animation24", "Animation26", "Animation34"};

// The arrival plays first and starts the beckoning from its callback.
constexpr std::string_view kHintArrives = "Animation31";
constexpr std::string_view kHintBeckons = "Animation32";

// Only the value 1 counts as set; 0 and any other number do not.
bool isSet(ScriptVar variable)
{
    return world().scriptVar(variable) == 1;
}

} // namespace

void frmShelter::initMenu()
{
    // The marks share one name, so each is looked up inside its own button and not in the whole
    // form.
    const auto markOf = [this](std::string_view button) { return find(button)->find("IMG_NEW_TIPS"); };
    m_widgets->newMarks = {markOf("BTN_ENTER_UI"),   markOf("BTN_MISSION"),     markOf("BTN_SACRIFICE"),
                           markOf("BTN_COMMON_DUP"), markOf("BTN_COMPETE_DUP"), markOf("BTN_GROUND_DUP")};
    m_widgets->titleIcon = find("BTN_TITLE_ICON");
    m_widgets->chapterReward = find("BTN_CHAPTER_REWARD");
    m_widgets->betterEquipment = find("BTN_NEWITEMS");
    // Both buttons start switched off and wait for their events: showNearestEquipmentHint() brings
    // the first, EnterTalkWithNPC() the second.
    m_widgets->betterEquipment->setEnabled(false);
    find("BTN_NPC_TALK")->setEnabled(false);
}

// ---- Town or battle

void frmShelter::initQuickMenu()
{
    isInMainCastle() ? showQuickMenu() : hideQuickMenu();
}

void frmShelter::showQuickMenu()
{
    find("PNL_SMALLICON")->setEnabled(true);
}

void frmShelter::hideQuickMenu()
{
    find("PNL_SMALLICON")->setEnabled(false);
}

// The opposite of initQuickMenu(): skills and goods belong to battle and are hidden in town, where
// the small icons show.
void frmShelter::initHPMP_And_SKILL_Menu()
{
    isInMainCastle() ? hideHPMP_And_Skill_Menu() : showHPMP_And_Skill_Menu();
}

void frmShelter::showHPMP_And_Skill_Menu()
{
    m_widgets->skillMenu.widget->setEnabled(true);
    m_widgets->goodsMenu.widget->setEnabled(true);
}

void frmShelter::hideHPMP_And_Skill_Menu()
{
    m_widgets->skillMenu.widget->setEnabled(false);
    m_widgets->goodsMenu.widget->setEnabled(false);
}

// ---- Which buttons show

void frmShelter::checkUIBaseControl()
{
    checkUIMenuControl(toInt(world().fightMode == FightMode::Arena ? MenuButtons::None : MenuButtons::Both));
}

// Acts in the arena only and leaves the buttons alone elsewhere, whereas checkUIBaseControl() sets
// them for every fight mode.
void frmShelter::checkUIModeControl()
{
    if (world().fightMode == FightMode::Arena)
        checkUIMenuControl(toInt(MenuButtons::None));
}

void frmShelter::checkUIMenuControl(int value)
{
    const MenuButtons buttons{value};
    // A number outside 0 to 2 changes nothing.
    if (!isWithin(buttons, MenuButtons::Both, MenuButtons::None))
        return;
    find("BTN_ENTER_UI")->setEnabled(buttons == MenuButtons::Both);
    // `NoHeroMenu` hides the hero menu but leaves the pause button in whatever state it has.
    if (buttons != MenuButtons::NoHeroMenu)
        find("BTN_PAUSE")->setEnabled(buttons == MenuButtons::Both);
}

void frmShelter::checkUIAssistant(int value)
{
    checkTownButton("BTN_ASSISTANT", "Animation33", value);
}

void frmShelter::checkUIMissionTrace(int value)
{
    checkTownButton("BTN_MISSION_TRACE", "Animation27", value);
}

// Outside the town the button is hidden whatever `value` says. In town 0 hides it, 1 shows it and
// starts its animation, and any other value, such as 2, leaves it as it is.
void frmShelter::checkTownButton(std::string_view name, std::string_view animation, int value)
{
    if (value == 0 || !isInMainCastle()) {
        find(name)->setEnabled(false);
        stopAnimation(Layout::Hud, animation);
    } else if (value == 1) {
        find(name)->setEnabled(true);
        playAnimation(Layout::Hud, animation);
    }
}

// Story and time-limited modes need only the town; the other three also need their script variable
// to be 1.
void frmShelter::checkAllDuplicateMode()
{
    const bool town = isInMainCastle();
    find("BTN_COMMON_DUP")->setEnabled(town);
    find("BTN_ACT_DUP")->setEnabled(town);
    find("BTN_COMPETE_DUP")->setEnabled(town && isSet(ScriptVar::OpenCompeteList));
    find("BTN_GROUND_DUP")->setEnabled(town && isSet(ScriptVar::OpenEpicList));
    find("BTN_TOWER_DUP")->setEnabled(town && isSet(ScriptVar::OpenGodTowerList));
}

void frmShelter::playAddDuplicateAnimation(int mode)
{
    // The table is not in numeric order: mode 3 plays "Animation25" and mode 4 "Animation24". A
    // mode of 7 or more, or a negative one, is ignored.
    if (mode >= 0 && mode < std::ssize(kUnlockAnimations))
        playAnimation(Layout::Hud, kUnlockAnimations[mode]);
}

void frmShelter::checkDailyReward()
{
    if (world().rewards->commonDaily.bFinished)
        find("BTN_NM7REWARD")->setEnabled(false);
}

void frmShelter::hideBackTown()
{
    for (std::string_view name : {"BTN_ENTER_UI", "BTN_PAUSE", "BTN_COMMON_DUP", "BTN_GROUND_DUP", "BTN_TOWER_DUP"})
        find(name)->setEnabled(false);
}

void frmShelter::EnterTalkWithNPC()
{
    // The exchange makes repeated calls harmless: only the first call after an exit touches the
    // button.
    if (!std::exchange(m_talkShown, true))
        find("BTN_NPC_TALK")->setEnabled(true);
}

void frmShelter::ExitTalkWithNPC()
{
    if (std::exchange(m_talkShown, false))
        find("BTN_NPC_TALK")->setEnabled(false);
}

void frmShelter::showNearestEquipmentHint()
{
    const bool found = world().hero->CheckNearestEquipMent();
    // Stored even when nothing was found, so an old hint is cleared. The bool becomes 1 or 0,
    // which is what isSet() tests for.
    world().setScriptVar(ScriptVar::BetterGearHint, found);
    if (!found)
        return;
    // A beckoning left from an earlier hint would run along with the new arrival, so it is stopped
    // first.
    stopAnimation(Layout::Hud, kHintBeckons);
    playAnimation(Layout::Hud, kHintArrives, [this] { playAnimation(Layout::Hud, kHintBeckons); });
    m_widgets->betterEquipment->setEnabled(true);
}

void frmShelter::ExistNearestEquipmentHint()
{
    m_widgets->betterEquipment->setEnabled(false);
    world().setScriptVar(ScriptVar::BetterGearHint, 0);
}

// ---- Each tick

void frmShelter::logicNewTips()
{
    const ZGame::NewTips& tips = world().newTips;
    const auto& marks = m_widgets->newMarks;
    marks.mission->setVisible(tips.bMissionControlNewTips);
    marks.sacrifice->setVisible(tips.bSacrificeNewTips);
    marks.story->setVisible(tips.dungeons[DungeonMode::Story]);
    marks.compete->setVisible(tips.dungeons[DungeonMode::Compete]);
    // The epic button carries the trial tower's mark.
    marks.epic->setVisible(tips.dungeons[DungeonMode::TrialTower]);
    // The hero menu's mark sums up what waits inside it: missions, sacrifice, goods or skill
    // points. One flag is enough to light it.
    marks.heroMenu->setVisible(tips.bMissionControlNewTips || tips.bSacrificeNewTips || tips.bGoodsNewTips ||
                               tips.bSkillPointNewTips);
}

void frmShelter::logicNearestEquipmentHint()
{
    // While a hint stands, the button goes away during an input lock and returns after it. Without
    // a hint nothing is touched, so the button stays hidden.
    if (isSet(ScriptVar::BetterGearHint))
        m_widgets->betterEquipment->setEnabled(!isSet(ScriptVar::InputLock));
}

void frmShelter::logicMilitaryTitle()
{
    const MilitaryTitle* title = world().hero->currentTitle;
    // The title is tested first, so without one the change flag is not used up and the picture is
    // still set once a title exists.
    if (title && std::exchange(world().titleChanged, false))
        m_widgets->titleIcon->setPicture(fmt::format("icon/titleICON/{}.png", title->icon));
}

void frmShelter::logicAwardChapter()
{
    m_widgets->chapterReward->setEnabled(isInMainCastle() && !world().rewards->chapterAward.bFinished);
}

} // namespace game
