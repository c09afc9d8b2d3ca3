/*
 * Lets the player choose a hero and start a game with it. There are four slots: playable ones show
 * their saved level, play time and a looping demonstration, the others a picture and a refusal
 * text. initForm prepares everything but shows no demonstration until ActionFinished. From then on
 * each new choice goes through updateSelectedHero, which redraws all parts from m_selected, while
 * update moves the demonstration on tick by tick.
 */
#include "forms/front/frmSelectHero.h"

#include "actors/hero/HeroLook.h"
#include "core/ZTools.h"
#include "core/audio/MusicInfo.h"
#include "core/graphics/AniManager.h"
#include "core/graphics/SingleAnimation.h"
#include "core/graphics/ZAnimation.h"
#include "core/items/Weapon.h"
#include "core/save/GameRecord.h"
#include "core/save/HEROInfos.h"
#include "forms/frmManager.h"

#include <algorithm>

namespace game {
namespace {

constexpr int kSlotCount = 4;
constexpr int kFirstSelected = 1;
constexpr int kHighestLevelShown = 200;
constexpr int kMinutesPerHour = 60;
constexpr int kStandTicks = 240;

// animationCount is how many animations the layout has, named from "Animation0" up: a count of 4
// means Animation0 to Animation3.
struct Background {
    Layout layout;
    int animationCount;
};
constexpr std::array<Background, 3> kBackgrounds{
    {{Layout::HeroBackground1, 9}, {Layout::HeroBackground2, 8}, {Layout::HeroBackground3, 4}}};
// One entry per slot; the last two slots share the third background.
constexpr std::array kBackgroundOfSlot{0, 1, 2, 2};

/// By demonstration state: its column of the animation index.
constexpr std::array kDemoColumns{0, 21, 22, 23, 0, 21, 22, 24};

struct Announcement {
    std::string_view picture;
    std::string_view refusal;
};
/// For the slots after the playable ones.
constexpr Announcement kAnnouncements[] = {{"IMG_HERO3_ANIM", "该英雄即将开启"}, {"IMG_HERO4_ANIM", "该英雄暂未开启"}};

bool isPlayable(int hero)
{
    return hero < GameRecord::kHeroCount;
}

const Announcement& announcementOf(int hero)
{
    // Valid only for a hero that is not playable, since a playable one would give a negative
    // index. With two playable heroes, slot 3 takes entry 1.
    return kAnnouncements[hero - GameRecord::kHeroCount];
}

// Gives the first worn piece of the main weapon type, or null when the hero wears none.
const Weapon* savedMainWeapon(int hero)
{
    for (const Weapon* piece : GameRecord::sharedGameRecord().heroInfos(hero).worn) {
        if (piece->getWeaponType() == kMainWeaponSlot)
            return piece;
    }
    return nullptr;
}

} // namespace

frmSelectHero::frmSelectHero() : frmBase(FormId::SelectHero, LayerClass::FullScreen) {}

frmSelectHero::~frmSelectHero() = default;

bool frmSelectHero::init()
{
    for (std::size_t i = 0; i < kBackgrounds.size(); ++i) {
        m_backgrounds[i] = takeLayout(kBackgrounds[i].layout);
        // Searched from the background and not from the form, because every one of these layouts
        // has a widget of this name.
        m_backgrounds[i]->find("IMG_JPG_BG")->setPicture("icon/jpg_bg/beijing1.jpg");
        m_backgrounds[i]->setVisible(false);
    }
    takeLayout(Layout::SelectHero);
    for (int hero = 0; hero < kSlotCount; ++hero) {
        onClick(fmt::format("BTN_HERO{}", hero), [this, hero] { BTN_SELECT_HERO_Click(hero); });
        find(fmt::format("LBL_NAME{}", hero))->setVisible(false);
        find(fmt::format("LBL_INFO_{}", hero))->setVisible(false);
    }
    onClick("BTN_BACK", &frmSelectHero::BTN_BACK_MAINMENU_Click);
    onClick("BTN_ENTERGAME", &frmSelectHero::BTN_START_GAME_Click);
    find("BTN_TOP")->setEnabled(true);
    // Updates may arrive before a demonstration is chosen; doAction ignores them while the state
    // is kNoDemo.
    scheduleUpdate();
    return true;
}

void frmSelectHero::initForm(const FormArgument&)
{
    world().addATalkingData("进入选英雄界面");
    playAnimation(Layout::SelectHero, "Animation0");
    playAnimation(Layout::SelectHero, "Animation1");
    playAnimation(Layout::SelectHero, "Animation2", &frmSelectHero::ActionFinished);
    playAnimation(Layout::SelectHero, "Animation4");
    // The demonstrations must exist before updateHeroSuit can dress them.
    addAllAnimation();
    hideAllAnimation();
    updateHeroSuit();
    // Set before the calls below, which read it to pick the save and the button.
    m_selected = kFirstSelected;
    m_demoState = kNoDemo;
    updateSavaInfos();
    hideAllHeroControl();
    hideAllHeroStar();
}

void frmSelectHero::ActionFinished()
{
    updateSelectedHero();
    // BTN_TOP is enabled from init until the opening animation ends here.
    find("BTN_TOP")->setEnabled(false);
}

void frmSelectHero::onExit()
{
    frmBase::onExit();
    removeAllAnimation();
}

void frmSelectHero::update(float)
{
    // For a slot that is not playable, m_demoState still holds the previous hero's state, so it
    // must not be advanced.
    if (isPlayable(m_selected))
        doAction();
}

// ---- Buttons

void frmSelectHero::BTN_SELECT_HERO_Click(int hero)
{
    playEffect(Sound::Click);
    checkSelectedHero(hero);
    world().addATalkingData("点击选择英雄", hero);
}

void frmSelectHero::BTN_BACK_MAINMENU_Click()
{
    playEffect(Sound::Click);
    showForm(FormId::MainMenu);
    dismiss();
}

void frmSelectHero::checkSelectedHero(int hero)
{
    // Choosing the same hero again changes nothing, so its demonstration is not restarted.
    if (std::exchange(m_selected, hero) != hero)
        updateSelectedHero();
}

void frmSelectHero::checkStartGame()
{
    world().addATalkingData("开始游戏英雄ID", m_selected);
    // Comes first, so that the save is asked about and the game entered only for a playable hero.
    if (!isPlayable(m_selected))
        return refuse(GbkText::fromUtf8(announcementOf(m_selected).refusal));
    // Started now, the hero would begin anew over a save that is only out of reach for a while.
    if (!GameRecord::sharedGameRecord().canStart(m_selected))
        return refuse("该英雄的存档暂时无法读取，请重新启动游戏后再试"_gbk);
    playEffect(Sound::Click);
    world().Enter2GameModeNormal(m_selected);
    dismiss();
}

// ---- The selected hero

void frmSelectHero::updateSelectedHero()
{
    hideAllHeroStar();
    hideAllHeroInfos();
    hideAllHeroName();
    hideAllHeroBG();
    hideAllHeroControl();
    updateSavaInfos();
    updateAnimation();
}

void frmSelectHero::showOnlySelected(std::string_view prefix, int firstNumber)
{
    // firstNumber is the number in the name of slot 0's widget: with 1 and slot 2 selected, the
    // widget ending in 3 is shown and the rest are hidden.
    for (int hero = 0; hero < kSlotCount; ++hero)
        find(fmt::format("{}{}", prefix, firstNumber + hero))->setVisible(hero == m_selected);
}

void frmSelectHero::hideAllHeroBG()
{
    for (ui::Widget* background : m_backgrounds)
        background->setVisible(false);
    // Hiding all first and then showing one also works for the background that two slots share.
    m_backgrounds[kBackgroundOfSlot[m_selected]]->setVisible(true);
}

void frmSelectHero::hideAllHeroControl()
{
    // The selected button is the only one that is not bright, which marks the choice.
    for (int hero = 0; hero < kSlotCount; ++hero)
        find(fmt::format("BTN_HERO{}", hero))->setBright(hero != m_selected);
}

void frmSelectHero::updateSavaInfos()
{
    // A slot that is not playable has no save to read and shows zeros.
    int level = 0;
    int minutes = 0;
    if (isPlayable(m_selected)) {
        const HEROInfos& saved = GameRecord::sharedGameRecord().heroInfos(m_selected);
        level = std::min(saved.objLevel, kHighestLevelShown);
        minutes = saved.progress.gamePlayingCount / kTicksPerMinute;
    }
    find("ATL_HERO_LEVEL")->setNumber(level);
    // 135 minutes are shown as 2 hours and 15 minutes.
    find("LBL_SAVEDATA_TIME")->setText(fmt::format("{}小时{}分", minutes / kMinutesPerHour, minutes % kMinutesPerHour));
}

void frmSelectHero::updateAnimation()
{
    if (isPlayable(m_selected)) {
        // Begins at step 1, so a newly chosen hero acts at once instead of standing first.
        setState(m_selected * kDemosPerHero + 1);
    } else {
        hideAllAnimation();
        find(announcementOf(m_selected).picture)->setVisible(true);
    }
    const Background& background = kBackgrounds[kBackgroundOfSlot[m_selected]];
    for (int i = 0; i < background.animationCount; ++i)
        playAnimation(background.layout, fmt::format("Animation{}", i));
    playAnimation(Layout::SelectHero, "Animation3");
}

// ---- The demonstration

void frmSelectHero::addAllAnimation()
{
    const Point stage = find("Animation_into")->position();
    for (int state = 0; state < std::ssize(m_demos); ++state) {
        SingleAnimation* demo = AniManager::sharedAniManager().get();
        // When no more animations are to be had, the remaining entries stay null, and all users of
        // m_demos test for that.
        if (!demo)
            return;
        const int hero = state / kDemosPerHero;
        demo->init(ZTools::getAni(hero, kDemoColumns[state]), SingleAnimation::Mode::Manual, nullptr);
        demo->x = static_cast<int>(stage.x);
        // Turns a height measured from the bottom of the screen into one measured from the top.
        demo->y = kScreenHeight - static_cast<int>(stage.y);
        ZAnimation::loadEquipInfo(*demo, hero);
        addChild(demo);
        m_demos[state] = demo;
    }
}

void frmSelectHero::updateHeroSuit()
{
    for (int state = 0; state < std::ssize(m_demos); ++state) {
        const int hero = state / kDemosPerHero;
        const Weapon* weapon = savedMainWeapon(hero);
        // Without a saved main weapon the demonstration keeps the look that loadEquipInfo gave it.
        if (!weapon || !m_demos[state])
            continue;
        const int code = weapon->appearanceCode;
        // The code packs two looks in base kLookBase. Were the base 100, 1203 would hold 12 here
        // and 3 in the lower place, which only hero 1 uses, for its second weapon set.
        m_demos[state]->changeEquip(hero == 0 ? kHero0WeaponSet : kHero1FirstWeaponSet, code / kLookBase % kLookBase);
        if (hero == 1)
            m_demos[state]->changeEquip(kHero1SecondWeaponSet, code % kLookBase);
    }
}

void frmSelectHero::hideAllAnimation()
{
    for (SingleAnimation* demo : m_demos) {
        if (demo)
            demo->setVisible(false);
    }
    for (const Announcement& announcement : kAnnouncements)
        find(announcement.picture)->setVisible(false);
}

void frmSelectHero::removeAllAnimation()
{
    // Empties the array before cleaning, so no later call can reach a cleaned demonstration, and a
    // second call does nothing.
    for (SingleAnimation* demo : std::exchange(m_demos, {})) {
        if (demo)
            demo->Clean();
    }
}

void frmSelectHero::setState(int state)
{
    m_demoState = state;
    hideAllAnimation();
    // Step 0 ends by a countdown and not by its animation, so the count is refilled on each entry.
    if (state % kDemosPerHero == 0)
        m_standTicks = kStandTicks;
    // Shows it from its start: a change of hero may have left it half played.
    if (SingleAnimation* demo = m_demos[state])
        demo->init(demo->animationId(), SingleAnimation::Mode::Manual, nullptr);
}

void frmSelectHero::doAction()
{
    if (m_demoState == kNoDemo)
        return;
    SingleAnimation* demo = m_demos[m_demoState];
    if (demo) {
        demo->logic();
        demo->updateAnimation();
    }
    const int step = m_demoState % kDemosPerHero;
    // Step 0 ends when the countdown falls below zero, on the 241st call; other steps end with
    // their animation, or at once if the demonstration is missing. The next state stays within the
    // same hero: with four steps each, hero 1 goes 5, 6, 7, then 7 - 3 + 0 = 4, then 5 again.
    if (step == 0 ? --m_standTicks < 0 : !demo || demo->isActionOver())
        setState(m_demoState - step + (step + 1) % kDemosPerHero);
}

} // namespace game
