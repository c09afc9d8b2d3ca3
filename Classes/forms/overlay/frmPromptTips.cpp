/*
 * Builds the overlay from its layouts and runs its prompt line, countdown, skip button and signs.
 * Most signs work alike: a method shows a panel, starts an animation of the overlay layout, and a
 * callback at the animation's end hides the panel again. The countdown and the skip button have no
 * such end and stay until they are told to go. Once a frame the form also lets the tutorial's
 * guide follow its control and gives the world its turn to handle messages, rare equipment and
 * rewards.
 */
#include "forms/overlay/frmPromptTips.h"

#include "actors/SpawnRecords.h"
#include "actors/hero/ZHero.h"
#include "core/audio/MusicInfo.h"
#include "core/script/ScriptSystem.h"
#include "core/text/FontManager.h"
#include "core/world/ZGame.h"
#include "platform/armature/Armature.h"
#include "platform/scene/Actions.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Label.h"

namespace game {
namespace {

constexpr std::string_view kPromptLine = "Animation0";
constexpr std::string_view kWarningSign = "Animation2";
constexpr std::string_view kFightSign = "Animation4";
constexpr std::string_view kValueRises = "Animation5";
constexpr std::string_view kValueFalls = "Animation6";
constexpr std::string_view kAchievementSign = "Animation8";

constexpr int kSkipFadeInMilliseconds = 40;
constexpr int kSkipFadeOutMilliseconds = 2000;
constexpr float kReviveDelaySeconds = 0.2f;
constexpr int kReviveParticle = 921;

// The index is the kind that showWarning takes, so reordering the names changes what existing
// callers announce. Entry 0 is the one whose name plate stays hidden.
constexpr auto strWaringDes = std::to_array<std::string_view>(
    {"空Boss", "狼人豪尔赫", "魔人豪尔赫", "巫师戈曼", "海神索尔", "圣骑士格拉德迪斯", "女神奥瑟莉娅", "妮娜公主",
     "杀人猫", "仙子之王", "精灵之王", "巨噬毒菇", "魔骷蜘蛛", "鱼人队长", "鱼人百夫长", "堕落小丑", "号角先锋",
     "地狱暗鬼", "冲刺魔电"});

} // namespace

frmPromptTips::frmPromptTips() : frmBase(FormId::Overlay, LayerClass::Prompt) {}

frmPromptTips::~frmPromptTips()
{
    // If a newer overlay has already entered itself here, the end of an older one must not clear
    // the pointer.
    if (mInstance == this)
        mInstance = nullptr;
}

// The layouts have to be taken before the first find(), which looks for widgets inside them. The
// static pointer is set last, so whoever finds it filled gets a form whose panels are already
// hidden and whose guide exists.
bool frmPromptTips::init()
{
    takeLayout(Layout::Overlay);
    m_speechLayout = takeLayout(Layout::SpeechBubble);
    takeLayout(Layout::MissionTips);
    takeLayout(Layout::RareEquip);
    initTeachingGuide();
    m_timerPanel = find("IMG_TIMES_BG");

    m_speechLayout->setVisible(false);
    m_speechNameX = m_speechLayout->find("LBL_CONVENIENCE_NAME")->position().x;
    m_speechTextX = m_speechLayout->find("LBL_CONVENIENCE_CONTENT")->position().x;
    for (const char* name : {"IMG_PROMPT_BG", "IMG_TIMES_BG", "IMG_MISSION_TIPS", "PNL_LEVELUP", "LBL_AUTO_TRACING",
                             "PNL_WARNING", "IMG_WARNING_NAMEBG", "PNL_FIGHTSTART"})
        find(name)->setVisible(false);
    // The methods that show and hide these three use setEnabled as well. A panel hidden here with
    // setVisible would not come back through them.
    for (const char* name : {"PNL_FIGHTINGVALUE_CHANGE", "PNL_PROMPT_ACHIEVEMENT", "PNL_PROMPT_SKILLPOINT"})
        find(name)->setEnabled(false);
    cleanAllRareEquip();
    onClick("BTN_SCRIPT_SKIP", &frmPromptTips::BTN_SCRIPT_SKIP_Click);
    endScriptSkip();
    OpenFormOpacity(children());

    mInstance = this;
    return true;
}

void frmPromptTips::onEnter()
{
    frmBase::onEnter();
    // Without this update() is not called, and neither the guide nor the world's queued messages
    // would move on.
    scheduleUpdate();
}

void frmPromptTips::update(float)
{
    followTeachingGuide();
    world().logicMessageTips();
    world().logicRareEquipDisplay();
    world().logicRewardIPhone6();
}

void frmPromptTips::showText(std::string_view text, Color color)
{
    find("IMG_PROMPT_BG")->setVisible(true);
    ui::Widget* label = find("LBL_PROMPT_DES");
    label->setText(text);
    label->setColor(color);
    playAnimation(Layout::Overlay, kPromptLine);
}

// There is one field for the old value, so two pairs cannot be nested: a second begin overwrites
// the value of the first. The achievement check runs at both ends, for the old value and for the
// new one.
void frmPromptTips::checkFightingValueBegin()
{
    m_fightingValueBefore = world().hero->getFightingValue();
    world().checkAchieveFightingValue(m_fightingValueBefore);
}

void frmPromptTips::checkFightingValueEnd()
{
    // After a level-up this comes seconds late, when the player may have left the game.
    if (!world().hero)
        return;
    const int after = world().hero->getFightingValue();
    showFightValueChanged(m_fightingValueBefore, after);
    world().checkAchieveFightingValue(after);
}

// A change from 1200 to 1150 shows 1200 in white and 1150 in red with the falling animation. Equal
// values show nothing and leave a running animation alone.
void frmPromptTips::showFightValueChanged(int before, int after)
{
    if (before == after)
        return;
    const bool rises = after > before;
    const auto show = [this](std::string_view name, int value, Color color) {
        find(name)->setNumber(value);
        find(name)->setColor(color);
    };
    world().hero->intoFightingChange(before, after);
    find("PNL_FIGHTINGVALUE_CHANGE")->setEnabled(true);
    show("ATL_EQUIP_FIGHTING_MIN", before, kWhite);
    show("ATL_EQUIP_FIGHTING_MAX", after, rises ? kGreen : kRed);
    // Both animations move the same panel, and the end of the older would hide the newer.
    stopAnimation(Layout::Overlay, rises ? kValueFalls : kValueRises);
    playAnimation(Layout::Overlay, rises ? kValueRises : kValueFalls, &frmPromptTips::hideFightValueChanged);
}

void frmPromptTips::hideFightValueChanged()
{
    find("PNL_FIGHTINGVALUE_CHANGE")->setEnabled(false);
}

void frmPromptTips::initTimeCountDes(const GbkText& caption)
{
    setText(m_timerPanel->find("LBL_TIMES_DES"), caption);
}

void frmPromptTips::showTimerCount(int seconds)
{
    m_timerPanel->find("ATL_TIMES")->setNumber(seconds);
    m_timerPanel->setVisible(true);
    // Kept apart from the panel's visibility: a menu hides the panel while the countdown still
    // runs, and this flag tells resumeTimerCount whether there is anything to bring back.
    m_timerRunning = true;
}

void frmPromptTips::endTimerCount()
{
    m_timerPanel->setVisible(false);
    m_timerRunning = false;
}

void frmPromptTips::pauseTimerCount()
{
    // Without the check in the resuming twin of this method, closing a menu would show the panel
    // of a countdown that has ended or never begun.
    if (m_timerRunning)
        m_timerPanel->setVisible(false);
}

void frmPromptTips::resumeTimerCount()
{
    if (m_timerRunning)
        m_timerPanel->setVisible(true);
}

void frmPromptTips::onPause()
{
    pauseTimerCount();
    pauseArrow();
}

void frmPromptTips::onResume()
{
    resumeTimerCount();
    resumeArrow();
}

void frmPromptTips::startScriptSkip()
{
    ui::Widget* button = find("BTN_SCRIPT_SKIP");
    // Touch and visibility are switched together here and in endScriptSkip, so that a hidden
    // button does not catch taps meant for what lies below.
    button->setTouchable(true);
    button->setVisible(true);
}

void frmPromptTips::endScriptSkip()
{
    ui::Widget* button = find("BTN_SCRIPT_SKIP");
    button->setTouchable(false);
    button->setVisible(false);
}

// The skip variable is set before the script's delay is cleared, so that a script which goes on
// from there already finds it. Hiding the button at the end makes one skip of one tap;
// startScriptSkip has to offer it again.
void frmPromptTips::BTN_SCRIPT_SKIP_Click()
{
    world().setScriptVar(ScriptVar::Skip, kSkipping);
    ScriptSystem::sharedScriptSystem().clearDelay();
    world().fadeInAndOutBlack(kSkipFadeInMilliseconds, kSkipFadeOutMilliseconds);
    endScriptSkip();
    playEffect(Sound::Click);
    world().addATalkingData("跳过剧情");
}

void frmPromptTips::showWarning(int kind)
{
    // The list has 19 names, so 0 to 18 are valid. Anything else is logged and leaves the panel,
    // the sound and a running warning untouched.
    if (kind < 0 || kind >= std::ssize(strWaringDes))
        return logError("there is no boss warning {}", kind);
    playEffect(Sound::Warning);
    find("IMG_WARNING_NAMEBG")->setVisible(kind != 0);
    find("PNL_WARNING")->setVisible(true);
    FontManager::sharedFontManager().drawTextWithFontlib(*find<ui::Label>("LBL_WARNING_DES"), kGameFont,
                                                         strWaringDes[kind]);
    // The name plate is hidden together with its panel, so the next warning starts from the same
    // state as the first.
    playAnimation(Layout::Overlay, kWarningSign, [this] {
        find("IMG_WARNING_NAMEBG")->setVisible(false);
        find("PNL_WARNING")->setVisible(false);
    });
}

void frmPromptTips::showFighting()
{
    ui::Widget* sign = find("PNL_FIGHTSTART");
    sign->setVisible(true);
    playAnimation(Layout::Overlay, kFightSign, [sign] { sign->setVisible(false); });
}

void frmPromptTips::showPromptAchieveMent()
{
    ui::Widget* sign = find("PNL_PROMPT_ACHIEVEMENT");
    sign->setEnabled(true);
    playAnimation(Layout::Overlay, kAchievementSign, [sign] { sign->setEnabled(false); });
}

void frmPromptTips::showAutoTracing()
{
    find("LBL_AUTO_TRACING")->setVisible(true);
}

void frmPromptTips::hideAutoTracing()
{
    find("LBL_AUTO_TRACING")->setVisible(false);
}

// The blast comes 0.2 seconds after the call, as an action of this form. The call itself returns
// at once.
void frmPromptTips::ReviveEffect()
{
    using namespace platform::actions;
    const auto blast = [] {
        // Looked up when the delay is over, not when it starts, because the hero may be gone by
        // then.
        ZHero* hero = world().hero;
        if (!hero)
            return;
        // The hero's row, not the facing, picks the variant.
        if (const auto items = world().getParticlesItems(kReviveParticle, Direction{hero->row()}))
            hero->createParticle(*items, kReviveParticle);
        // Stands outside the particle check: the hit is dealt, with a damage of 0, even when there
        // are no particle items for the hero's row.
        world().HurtEnemyOnceWithDamage(0);
    };
    runAction(sequence({delay(kReviveDelaySeconds), call(blast)}));
}

} // namespace game
