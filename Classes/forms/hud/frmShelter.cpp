/*
 * Builds the HUD from three layouts, refreshes it on each tick, and shows, hides or locks it on
 * request. init has to come first, because the other methods reach their widgets through what it
 * stores in m_widgets; initForm then sets the HUD up for the level, and update calls the logic
 * methods one after another. Fading and instant hiding share one lock count, so each order that
 * hides the HUD needs one that shows it before touches work again.
 */
#include "forms/hud/frmShelter.h"

#include "core/input/RockerHandler.h"
#include "core/world/ZGame.h"
#include "forms/hud/HudWidgets.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Actions.h"

namespace game {
namespace {

namespace actions = platform::actions;

// The position gives the number that callers pass as a plain int, from 0 for FadeIn to 5, so an
// entry moved or inserted would change what their requests do.
enum class Showing { FadeIn, FadeOut, Hide, Show, FadeInWithoutJoystick, FadeOutWithoutJoystick };

constexpr float kFadeSeconds = 1;
constexpr Point kHealthBarStart{100, 433};

constexpr std::string_view kIdleAnimations[] = {"Animation2",  "Animation18", "Animation20", "Animation35",
                                                "Animation36", "Animation37", "Animation38", "Animation41"};

} // namespace

// The header only declares HudWidgets, so the constructor and destructor stand here, where the
// type is complete and the unique_ptr can delete it.
frmShelter::frmShelter() : frmBase(FormId::Hud, LayerClass::FullScreen), m_widgets(std::make_unique<HudWidgets>()) {}

frmShelter::~frmShelter()
{
    // The particle hangs on the layout's widget and not on this form, so it would not go away with
    // the form by itself.
    if (m_hpParticle)
        m_hpParticle->removeFromParent();
    // The next level's HUD may have taken over the layouts already.
    if (Instance != this)
        return;
    Instance = nullptr;
    hideText();
}

bool frmShelter::init()
{
    m_widgets->shelter.widget = takeLayout(Layout::Hud);
    m_widgets->skillMenu.widget = takeLayout(Layout::SkillMenu, topGroup());
    m_widgets->goodsMenu.widget = takeLayout(Layout::QuickGoods, topGroup());

    initBars();
    initControls();
    initMenu();
    bindButtons();
    hideText();
    hideKillAmyCount();
    // The layout may still show the time that another hero had left.
    hideDoubleEXP();
    find("IMG_BOSS_DBM")->setVisible(false);
    find("LBL_BOSS_DBM")->setVisible(true);
    find("BTN_WARNING_LEVELLOW")->setEnabled(false);
    // From here on, an older HUD that is destroyed later finds that Instance is another one and
    // leaves the notices alone.
    Instance = this;
    return true;
}

void frmShelter::initForm(const FormArgument&)
{
    const ZGame& game = world();
    logicAwardChapter();
    ExitGoodsHP();
    initQuickMenu();
    initHPMP_And_SKILL_Menu();
    addHPParticle();
    initGoodsHPMP();
    OpenFormOpacity(m_widgets->shelter.widget->children());

    checkUIBaseControl();
    checkUIAssistant(game.scriptVar(ScriptVar::AssistantOpen));
    checkUIMissionTrace(game.scriptVar(ScriptVar::TraceButton));
    checkUIMenuControl(game.scriptVar(ScriptVar::MenuButtons));
    checkUIModeControl();
    checkAllDuplicateMode();
    checkFightingValue();
    checkDailyReward();

    for (std::string_view animation : kIdleAnimations)
        playAnimation(Layout::Hud, animation);
}

void frmShelter::onEnter()
{
    frmBase::onEnter();
    scheduleUpdate();
}

void frmShelter::onExit()
{
    frmBase::onExit();
    onPause();
}

// The other animations run on, so that none leaves a shared button half way through its entrance.
void frmShelter::stopAllAnimation()
{
    for (HudWidgets::Root* root : m_widgets->roots())
        root->widget->stopAllActions();
    stopAnimation(Layout::QuickGoods, "Animation2");
    stopAnimation(Layout::QuickGoods, "Animation4");
    stopAnimation(Layout::Hud, "Animation0");
    stopAnimation(Layout::Hud, "Animation39");
}

void frmShelter::update(float)
{
    // Methods such as logicHeroBars and logicFury use the hero without a test of their own and
    // rely on this one.
    if (!world().hero)
        return;
    logicHeroBars();
    placeHPParticle();
    logicMonsterBar();
    logicGoodsTips();
    logicSkillShortKey();
    logicGoodsHPMP();
    logicFury();
    world().hero->cleanTalkWithNPC();
    logicSkillAutoEffect();
    logicNewTips();
    logicFighting();
    logicStrengthenAttribute();
    logicNearestEquipmentHint();
    logicMilitaryTitle();
    logicLevelLow();
    logicAwardChapter();
}

bool frmShelter::isInMainCastle()
{
    return world().curSceneID == kTownLevel;
}

void frmShelter::DisableShelter()
{
    ++m_locks;
    setTouchEnabledForm(false);
}

void frmShelter::EnableShelter()
{
    // Showing a HUD that was never hidden must not count below zero. From -1, two later locks
    // would give 1, and the first unlock would already let touches through.
    m_locks = std::max(m_locks - 1, 0);
    if (m_locks == 0)
        setTouchEnabledForm(true);
}

// Kinds 2 and 3 match no branch here; hideAndVisible takes those. Fading out locks at once, but
// fading in unlocks only after the fade's full length.
void frmShelter::fadeInAndOut(int kind)
{
    const Showing showing{kind};
    if (isOneOf(showing, Showing::FadeIn, Showing::FadeInWithoutJoystick)) {
        setVisible(true);
        addHPParticle();
        fadeLayouts(true);
        // Apart from the fade, so that the lock is lifted even when another order cuts the fade short.
        m_widgets->shelter.widget->runAction(actions::sequence(
            {actions::delay(kFadeSeconds), actions::call(lifetime().guard([this] { EnableShelter(); }))}));
    } else if (isOneOf(showing, Showing::FadeOut, Showing::FadeOutWithoutJoystick)) {
        removeHPParticle();
        DisableShelter();
        fadeLayouts(false);
    }

    if (showing == Showing::FadeIn)
        RockerHandler::sharedRockerHandler().fadeIn();
    else if (showing == Showing::FadeOut)
        RockerHandler::sharedRockerHandler().fadeOut();
}

void frmShelter::hideAndVisible(int kind)
{
    const Showing showing{kind};
    if (showing == Showing::Hide) {
        removeHPParticle();
        DisableShelter();
    } else if (showing == Showing::Show) {
        addHPParticle();
        EnableShelter();
    } else {
        return;
    }
    // A fade still running would go on writing its own opacity over the one set below. Show has to
    // set it as well, since an earlier fade-out leaves the layouts transparent.
    stopFades();
    setVisible(showing == Showing::Show);
    for (HudWidgets::Root* root : m_widgets->roots())
        root->widget->setOpacity(isVisible() ? kOpaque : 0);
}

void frmShelter::fadeLayouts(bool in)
{
    stopFades();
    for (HudWidgets::Root* root : m_widgets->roots()) {
        root->fade = in ? actions::fadeIn(kFadeSeconds) : actions::fadeOut(kFadeSeconds);
        root->widget->runAction(root->fade);
    }
}

// Stops only the stored fades. stopAllActions would also drop the delayed unlock that fadeInAndOut
// runs on the shelter's widget.
void frmShelter::stopFades()
{
    for (HudWidgets::Root* root : m_widgets->roots()) {
        if (root->fade)
            root->widget->stopAction(root->fade);
    }
}

void frmShelter::addHPParticle()
{
    // removeHPParticle keeps the pointer while the old system runs out, so one may still be
    // attached here.
    if (m_hpParticle)
        m_hpParticle->removeFromParent();
    m_hpParticle = ParticleSystem::create("particle/YQ_HP.plist");
    placeHPParticle();
    m_widgets->shelter.widget->addNode(m_hpParticle);
}

// Ends the emission and leaves the system to remove itself, whereas onPause detaches it at once.
void frmShelter::removeHPParticle()
{
    if (!m_hpParticle)
        return;
    m_hpParticle->setAutoRemove(true);
    m_hpParticle->setDuration(0);
}

void frmShelter::placeHPParticle()
{
    if (!m_hpParticle || !world().hero)
        return;
    // Puts the particle at the end of the filled part. With a bar 250 wide and 33 percent, 82.5 is
    // cut to 82, which gives x 182 and y 433.
    const float barWidth = m_widgets->hero.bar.health->contentSize().width;
    const float filled = barWidth * static_cast<float>(world().hero->hpBar.percent) / hud::kFullPercent;
    m_hpParticle->setPosition(kHealthBarStart + Point(std::trunc(filled), 0));
}

void frmShelter::onPause()
{
    if (m_hpParticle)
        m_hpParticle->removeFromParent();
}

} // namespace game
