/*
 * Frames the hero menu: it holds the tabs, each with a button, a layout and a page object, and
 * passes events on to the page of m_tab. A change of tab takes three steps in a fixed order:
 * record the new and the previous tab, clean up and swap the layouts, then initialise the new
 * page. initForm takes the same steps, but also locks the buttons until the opening animation has
 * finished. Weapon details and dialogs are shared by the pages, so closing them is handled here
 * too.
 */
#include "forms/menu/frmAttribeMain.h"

#include "actors/hero/ZHero.h"
#include "core/audio/MusicInfo.h"
#include "core/ids/GuideScenario.h"
#include "core/input/KeyCondition.h"
#include "forms/frmManager.h"
#include "forms/hud/frmShelter.h"
#include "forms/menu/AttributePage.h"
#include "forms/menu/EquipPage.h"
#include "forms/menu/MenuPage.h"
#include "forms/menu/MissionPage.h"
#include "forms/menu/PropPage.h"
#include "forms/menu/SacrificePage.h"
#include "forms/menu/SkillPage.h"
#include "forms/menu/SmeltPage.h"
#include "forms/overlay/frmPromptTips.h"

namespace game {
namespace {

// Gives each page class a function of the same type, so that kTabs can store it as a plain
// pointer.
template <class Page>
std::unique_ptr<MenuPage> makePage(frmAttribeMain& menu)
{
    return std::make_unique<Page>(menu);
}

struct TabRow {
    MenuTab id;
    std::string_view button;
    Layout layout;
    std::unique_ptr<MenuPage> (*makePage)(frmAttribeMain&);
};

// init fills m_tabs in this order and later pairs the two by index, so both must keep the same
// sequence.
constexpr TabRow kTabs[] = {
    {MenuTab::Attributes, "BTN_ATTRIB_BG", Layout::MenuAttributes, makePage<AttributePage>},
    {MenuTab::Equipment, "BTN_EQUIP_BG", Layout::MenuEquip, makePage<EquipPage>},
    {MenuTab::Missions, "BTN_MISSION_BG", Layout::MenuMission, makePage<MissionPage>},
    {MenuTab::Items, "BTN_PROP_BG", Layout::MenuItems, makePage<PropPage>},
    {MenuTab::Skills, "BTN_SKILL_BG", Layout::MenuSkill, makePage<SkillPage>},
    {MenuTab::Smelt, "BTN_SMELT_BG", Layout::MenuSmelt, makePage<SmeltPage>},
    {MenuTab::Sacrifice, "BTN_SACRIFICE_BG", Layout::MenuSacrifice, makePage<SacrificePage>},
};

constexpr Layout kDialogs[] = {Layout::Dialog0, Layout::Dialog1, Layout::Dialog2,     Layout::Dialog3,
                               Layout::Dialog4, Layout::Dialog5, Layout::EquipCompare};

constexpr int kPageAnimationCount = 7;
constexpr int kHeroLayerZ = 1;
constexpr float kDetailScale = 0.85f;

void setShown(ui::Widget& widget, bool shown)
{
    widget.setVisible(shown);
    widget.setEnabled(shown);
}

// The chosen tab is the one that is not bright, and its link follows the button.
void markChosen(ui::Widget& tabButton, bool chosen)
{
    tabButton.setBright(!chosen);
    tabButton.find("BTN_LINK")->setBright(!chosen);
}

bool isRefused(MenuTab tab)
{
    // In the tutorial only this list counts; the script's lock on the skills page is not looked
    // at.
    if (world().tutorialMode)
        return isOneOf(tab, MenuTab::Missions, MenuTab::Items, MenuTab::Sacrifice);
    return tab == MenuTab::Skills && world().scriptVar(ScriptVar::SkillsPageLocked) == 1;
}

// Tells the guide which tab was opened. Tabs without a guide step fall through to the default and
// report nothing.
void reportChosenTab(MenuTab tab)
{
    KeyCondition& guide = *world().keyCondition;
    switch (tab) {
    case MenuTab::Equipment:
        guide.hitKeyConditionsEnd(GuideStep::EquipmentTab);
        break;
    case MenuTab::Skills:
        guide.hitKeyConditionsEnd(GuideStep::SkillsTab);
        break;
    case MenuTab::Smelt:
        if (world().scriptVar(ScriptVar::Guide) == guide_scenario::kSmelt)
            frmAttribeMain::tell("强力推荐武器强化到10级，100%成功助你一臂之力。"_gbk);
        guide.hitKeyConditionsEnd(GuideStep::SmeltTab);
        break;
    case MenuTab::Sacrifice:
        world().addATalkingData("献祭菜单");
        guide.hitKeyConditionsEnd(GuideStep::SacrificeTab);
        break;
    default:
        break;
    }
}

} // namespace

frmAttribeMain::frmAttribeMain() : frmBase(FormId::HeroMenu, LayerClass::FullScreen), m_heroInWorld(ZObject::create())
{
}

// Defined here, where MenuPage is a complete type, as deleting the pages requires.
frmAttribeMain::~frmAttribeMain() = default;

bool frmAttribeMain::init()
{
    takeLayout(Layout::MenuBackground)->find("IMG_JPG_BG")->setPicture("icon/jpg_bg/beijing1.jpg");
    for (const TabRow& row : kTabs) {
        ui::Widget* layout = onClick(takeLayout(row.layout), &frmAttribeMain::BTNBackground_Click);
        layout->setTouchable(true);
        setShown(*layout, false);
        // Button and page stay empty until the second loop, when the bar and the dialogs exist as
        // well.
        m_tabs.push_back({row.id, nullptr, layout, nullptr});
    }
    ui::Widget* bar = takeLayout(Layout::Menu);
    for (const Layout dialog : kDialogs)
        setShown(*takeLayout(dialog, topGroup()), false);

    // Pages look up their widgets while they are constructed, so the layouts must have been taken
    // before. The click handlers keep references into m_tabs, so the vector must not grow from
    // here on: a reallocation would leave them dangling.
    for (std::size_t i = 0; i < m_tabs.size(); ++i) {
        Tab& tab = m_tabs[i];
        tab.button = onClick(bar->find(kTabs[i].button),
                             [this, &tab](ui::Widget&, ui::TouchPhase phase) { BTNTableControls_Click(tab, phase); });
        tab.page = kTabs[i].makePage(*this);
    }
    m_back = onClick(bar->find("BTN_BACK"), &frmAttribeMain::BTNBack_Click);
    m_pressLight = bar->find("BTN_MENU_BG");
    m_pressLight->setEnabled(false);
    m_heroAnchor = find("IMG_HEROSKILL_POSITION");
    addChild(world().skillPreviewLayer, kHeroLayerZ);
    return true;
}

void frmAttribeMain::initForm(const FormArgument& argument)
{
    // The hero stays hidden until EnterFormActionFinished finds the skills tab open.
    m_heroShown = false;
    Turn2ControlsItems(MenuTab{argument.number()});
    // Locked until the opening animation below ends and calls enableTouchedControl; a tab change
    // in between would disturb the page that is just opening.
    disableTouchedControl();
    UpdateControlsWithTables();
    RefreshTablesItems(m_tab);
    updateAllTablesNewTips();
    playAnimation(Layout::Menu, kOpening, &frmAttribeMain::enableTouchedControl);
    playAnimation(Layout::MenuBackground, kOpening);
}

void frmAttribeMain::stopAllAnimation()
{
    for (const TabRow& row : kTabs) {
        // Covers Animation0 to Animation6 of each tab's layout, whether or not it is playing.
        for (int number = 0; number < kPageAnimationCount; ++number)
            stopAnimation(row.layout, fmt::format("Animation{}", number));
    }
}

void frmAttribeMain::paint(float)
{
    paintHero();
    // Only the page on show is painted; the others stand still.
    if (MenuPage* current = page(m_tab))
        current->paint();
}

const frmAttribeMain::Tab* frmAttribeMain::findTab(MenuTab id) const
{
    const auto found = std::ranges::find(m_tabs, id, &Tab::id);
    // An id without a tab gives null, which the callers take as nothing to do.
    return found == m_tabs.end() ? nullptr : &*found;
}

MenuPage* frmAttribeMain::page(MenuTab tab) const
{
    const Tab* found = findTab(tab);
    return found ? found->page.get() : nullptr;
}

void frmAttribeMain::switchTo(MenuTab tab)
{
    // Comes first, because the cleaning in the next step depends on both the new and the previous
    // tab.
    Turn2ControlsItems(tab);
    UpdateControlsWithTables();
    RefreshTablesItems(tab);
}

void frmAttribeMain::Turn2ControlsItems(MenuTab tab)
{
    // Choosing the same tab again makes it its own predecessor.
    m_previousTab = std::exchange(m_tab, tab);
}

void frmAttribeMain::UpdateControlsWithTables()
{
    // Clears each tab first and then shows the one, so no record of the layout shown before is
    // needed.
    DisableAllControlsWithTables();
    ExitFormWithClean();
    if (const Tab* tab = findTab(m_tab)) {
        setShown(*tab->layout, true);
        markChosen(*tab->button, true);
    }
    // Must happen before RefreshTablesItems, whose initForm starts the new page's opening
    // animation.
    stopAllAnimation();
}

void frmAttribeMain::DisableAllControlsWithTables()
{
    for (const Tab& tab : m_tabs) {
        setShown(*tab.layout, false);
        markChosen(*tab.button, false);
        tab.page->dismissDialogs();
    }
}

void frmAttribeMain::ExitFormWithClean()
{
    // Only leaving the equipment page drops the nearest equipment and its hint. The hint's form
    // may not exist at that moment.
    if (m_previousTab == MenuTab::Equipment) {
        world().hero->cleanNearestEquipMent();
        if (frmShelter::Instance)
            frmShelter::Instance->ExistNearestEquipmentHint();
    }
    // During a tab change m_tab is already the new tab, so it is the new page that hears of the
    // closing.
    DisposeWeaponAttribeDialog();
    // Pages that were not open are called too, so exitForm must cope with a page that has nothing
    // to clean up.
    for (const Tab& tab : m_tabs)
        tab.page->exitForm();
}

void frmAttribeMain::RefreshTablesItems(MenuTab tab)
{
    if (MenuPage* opened = page(tab))
        opened->initForm(true);
    world().cleanSkillExhibition();
    // Reaches each page, not just the opened one; SkillPage uses it to call cleanSkillPoint.
    for (const Tab& each : m_tabs)
        each.page->tabChanged();
}

void frmAttribeMain::EnterFormActionFinished()
{
    m_heroShown = m_tab == MenuTab::Skills;
    if (MenuPage* current = page(m_tab))
        current->EnterFormActionFinished();
}

void frmAttribeMain::showTabMark(MenuTab tab, bool isNew)
{
    if (const Tab* found = findTab(tab))
        found->button->find("IMG_NEW_TIPS")->setVisible(isNew);
}

void frmAttribeMain::updateTablesNewTips(MenuTab tab)
{
    if (MenuPage* marked = page(tab))
        marked->updateTablesWithNewTips();
}

void frmAttribeMain::updateAllTablesNewTips()
{
    for (const Tab& tab : m_tabs)
        updateTablesNewTips(tab.id);
}

void frmAttribeMain::updateTablesSlide(MenuTab tab)
{
    if (MenuPage* listed = page(tab))
        listed->updateTablesSlide();
}

void frmAttribeMain::setControlsTouchable(bool touchable)
{
    // Locks the back button and the tab buttons only; the controls of a page are not touched.
    m_back->setTouchable(touchable);
    for (const Tab& tab : m_tabs)
        tab.button->setTouchable(touchable);
}

void frmAttribeMain::enableTouchedControl()
{
    setControlsTouchable(true);
    if (const Tab* tab = findTab(m_tab))
        setShown(*tab->layout, true);
    // Runs after the opening, once the layout is shown for certain.
    updateTablesSlide(m_tab);
}

void frmAttribeMain::disableTouchedControl()
{
    setControlsTouchable(false);
}

void frmAttribeMain::BTNTableControls_Click(const Tab& tab, ui::TouchPhase phase)
{
    // Lights the press marker while the finger is down or moving, and puts it out in the other
    // phases.
    const bool held = isOneOf(phase, ui::TouchPhase::Began, ui::TouchPhase::Moved);
    m_pressLight->setEnabled(held);
    // Lifting the finger on the tab that is already open changes nothing.
    if (phase == ui::TouchPhase::Ended && tab.id != m_tab)
        chooseTab(tab);
    // Has to follow chooseTab, which may have changed m_tab: a tab that was just opened turns
    // dark, while a refused one becomes bright again.
    tab.button->find("BTN_LINK")->setBright(tab.id != m_tab && !(held && tab.button->isPressed()));
}

void frmAttribeMain::chooseTab(const Tab& tab)
{
    playEffect(Sound::Click);
    if (isRefused(tab.id))
        return frmPromptTips::mInstance->showText("功能暂未开启");
    switchTo(tab.id);
    // Reported only after the switch, so a refused tab does not advance the guide.
    reportChosenTab(tab.id);
}

void frmAttribeMain::BTNBack_Click()
{
    // The pages are cleaned up while the form is still open.
    ExitFormWithClean();
    MusicInfo::sharedMusicInfo().resumeAllEffect();
    world().switchToState(GameState::Run);
    world().hero->checkLimitionBuff();
    playEffect(Sound::Click);
    closeForm(FormId::HeroMenu);
    // The menu can be closed at different points of the guide, so each step that may be waiting
    // for it is reported.
    for (const GuideStep step : {GuideStep::CloseHeroMenu, GuideStep::CloseMenuAgain, GuideStep::CloseSkills})
        world().keyCondition->hitKeyConditionsEnd(step);
}

void frmAttribeMain::BTNBackground_Click()
{
    // Closes the dialogs of these three pages whichever page is on show.
    for (const MenuTab tab : {MenuTab::Equipment, MenuTab::Items, MenuTab::Smelt}) {
        if (MenuPage* withDialogs = page(tab))
            withDialogs->dismissDialogs();
    }
}

void frmAttribeMain::EnterEquipDisplayWithAction(Point origin, Weapon* weapon)
{
    frmBase::EnterEquipDisplayWithAction(weapon, origin, kDetailScale);
}

// The current page is told even if no details were open. As SmeltPage::dismissDialogs comes
// through here, its weaponDetailClosed must not call dismissDialogs in turn, or the two would
// recurse without end.
void frmAttribeMain::DisposeWeaponAttribeDialog()
{
    DismissWeaponDisplayAttribe();
    if (MenuPage* current = page(m_tab))
        current->weaponDetailClosed();
}

// Yes means that the details have opened, and goes to the page on show; SmeltPage waits for it to
// lift its dimmer. A No ends at the equipment page and does not reach the current one as a
// closing.
void frmAttribeMain::EquipDisplayAttribeFinished(FormResult result)
{
    // The equipment page closes the details along with its dialogs, whichever page is shown.
    if (MenuPage* equipment = page(MenuTab::Equipment); equipment && result == FormResult::No)
        equipment->dismissDialogs();
    else if (MenuPage* current = page(m_tab); current && result == FormResult::Yes)
        current->weaponDetailOpened();
}

} // namespace game
