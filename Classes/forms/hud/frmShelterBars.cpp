/*
 * Fills the HUD's bars, numbers, buff icons and warnings from the hero and from the monster under
 * attack. initBars looks the widgets up once and stores them in m_widgets; the logic methods then
 * write the current values into them on each tick. Hero and monster share showHealth and
 * showBuffs, which differ only in the widgets they are given. The fury effect works on changes
 * instead: logicFury compares the value with m_furyFullShown and starts an animation only when the
 * two disagree.
 */
#include "forms/hud/frmShelter.h"

#include "actors/buffs/BuffBase.h"
#include "actors/buffs/BuffInfo.h"
#include "core/audio/MusicInfo.h"
#include "core/data/DuplicateInfos.h"
#include "core/input/KeyCondition.h"
#include "core/world/ZGame.h"
#include "forms/frmManager.h"
#include "forms/hud/HudWidgets.h"
#include "platform/ui/Label.h"

namespace game {
namespace {

using hud::kFullPercent;

constexpr int kFuryImageCount = 9;
constexpr int kSecondsPerMinute = 60;
constexpr std::string_view kFuryFull = "Animation16";
constexpr std::string_view kFurySpent = "Animation17";

constexpr std::string_view strZObjectAttribe[] = {"IMG_Huo", "IMG_Bing", "IMG_YuanSu", "IMG_Guang", "IMG_An"};
constexpr std::string_view strMonsterRankText[] = {"IMG_JingYing", "IMG_XiaoBoss", "IMG_JiXian", "IMG_Boss"};
// Each is followed by the icon's number.
constexpr std::string_view strBUFFICON_H = "BTN_BUFF_H";
constexpr std::string_view strBUFFICON_M = "BTN_BUFF_M";

struct EnemyPanelNames {
    std::string_view panel;
    std::string_view stem; ///< Of the names of its bars and numbers.
    std::string_view rankMark;
    // The health is split over two bars, whose names end in HP1 and HP2, instead of one ending in
    // HP.
    bool halved = false;
};

// By rank, from 1. The last one serves the highest rank too.
constexpr EnemyPanelNames kEnemyPanels[] = {
    {"PNL_Monster4", "MONSTER4", ""},
    {"PNL_Monster3", "MONSTER3", strMonsterRankText[0]},
    {"PNL_Monster2", "MONSTER2", strMonsterRankText[1]},
    {"PNL_Monster1", "MONSTER1", strMonsterRankText[2]},
    {"PNL_BOSS1", "BOSS1", "", true},
};
// One more than there are panels, because ranks 5 and 6 share the last.
constexpr int kHighestRank = 6;

// Builds the widget names from the stem: BOSS1 gives PB_BOSS1_HP1 for a bar, PB_BOSS1_HP1_RD for
// its trail and ATL_BOSS1_LV for the level. An empty rankMark becomes a null pointer, which users
// of the panel have to test for.
HudWidgets::EnemyPanel findEnemyPanel(const frmBase& form, const EnemyPanelNames& names)
{
    const auto bar = [&](std::string_view segment) {
        const std::string name = fmt::format("PB_{}_HP{}", names.stem, segment);
        return HudWidgets::Bar{form.find(name), form.find(name + "_RD")};
    };
    const auto number = [&](std::string_view what) { return form.find(fmt::format("ATL_{}_{}", names.stem, what)); };
    return {form.find(names.panel),
            names.rankMark.empty() ? nullptr : form.find(names.rankMark),
            names.halved ? std::vector{bar("1"), bar("2")} : std::vector{bar("")},
            {number("HP"), number("MAXHP"), number("LV")}};
}

// Icon i is the button whose name is the stem followed by i, from 0. Each starts hidden and
// untouchable until showBuffs finds a buff for it.
HudWidgets::BuffRow findBuffRow(const frmBase& form, std::string_view stem)
{
    HudWidgets::BuffRow row;
    for (std::size_t i = 0; i < row.size(); ++i) {
        ui::Widget* button = form.find(fmt::format("{}{}", stem, i));
        hud::setActive(*button, false);
        row[i] = {button, button->find("ATL_BUFF_LAMINATE")};
    }
    return row;
}

// Spreads one percentage over equal segments. With two segments, 75 percent gives 150 for the
// first and 50 for the second; 40 percent gives 80 and -20. The results go to setPercent
// unclamped. At 40 percent the second trail is hidden, as 80 is less than 100.
void showHealth(const ZObject& actor, std::span<const HudWidgets::Bar> segments, const HudWidgets::Numbers& numbers)
{
    const int count = static_cast<int>(segments.size());
    for (int i = 0; i < count; ++i) {
        segments[i].health->setPercent(actor.hpBar.percent * count - i * kFullPercent);
        segments[i].trail->setPercent((actor.hpBar.percent + actor.hpBar.drain) * count - i * kFullPercent);
        // A segment lies over the ones before it. Its trail shows only over a full one: once the segment before has
        // begun to drain, that one's own trail tells the whole loss.
        segments[i].trail->setVisible(actor.hpBar.percent * count >= i * kFullPercent);
    }
    // Widened before the addition, so that the sum cannot overflow an int.
    numbers.health->setNumber(std::int64_t{actor.getHP()} + actor.hpBar.pending);
    numbers.maxHealth->setNumber(actor.getMAXHP());
    numbers.level->setNumber(actor.level);
}

// Null for a missing actor as well as for an index past the end, so callers need just one test.
const BuffInfo* buffAt(const ZObject* actor, std::size_t index)
{
    return actor && index < actor->activeBuffs.size() ? actor->activeBuffs[index].get() : nullptr;
}

// Icon i stands for the actor's buff i, the same pairing that the click handlers use to get back
// from an icon to its buff. A null actor clears the whole row, and buffs beyond the row's length
// are not shown.
void showBuffs(const ZObject* actor, const HudWidgets::BuffRow& row)
{
    for (std::size_t i = 0; i < row.size(); ++i) {
        const BuffInfo* info = buffAt(actor, i);
        hud::setActive(*row[i].button, info != nullptr);
        if (!info)
            continue;
        row[i].button->setPicture("icon/buff/" + info->getBuff()->icon);
        row[i].button->setOpacity(static_cast<std::uint8_t>(info->alpha));
        row[i].stacks->setVisible(info->laminate != 0);
        row[i].stacks->setNumber(info->laminate);
    }
}

void openBuffDetail(const BuffInfo& info)
{
    // A script may have opened a dialog while the finger was down. Pausing over it would make the pause the state
    // that the dialog returns to, with nothing left to end it.
    if (world().curState != GameState::Run)
        return;
    world().switchToState(GameState::Pause);
    showForm(FormId::BuffDisplay, info.getBuff());
}

// Also hides the rank marks and element marks, which are looked up separately from the panels.
void hideEnemy(const HudWidgets& widgets)
{
    for (const HudWidgets::EnemyPanel& panel : widgets.enemy.panels) {
        panel.panel->setVisible(false);
        if (panel.rankMark)
            panel.rankMark->setVisible(false);
    }
    for (ui::Widget* mark : widgets.enemy.elementMarks)
        mark->setVisible(false);
}

bool isInDungeon()
{
    return world().enteredDuplicate && !frmShelter::isInMainCastle();
}

// isInDungeon has to be tested first, because it guards the use of enteredDuplicate. A hero of
// level 12 is too low where 15 is asked for; one of exactly 15 is not. In fight modes other than
// Normal the answer is no.
bool isHeroLevelLow()
{
    const ZGame& game = world();
    return isInDungeon() && game.fightMode == FightMode::Normal &&
           game.hero->level < game.enteredDuplicate->getLevel(game.levelMode);
}

} // namespace

// The lookups come first: hideEnemy, hideFuryEFF and the click bindings below all work on the
// widgets stored here.
void frmShelter::initBars()
{
    m_widgets->hero = {
        .bar = {find("PB_HERO_HP"), find("PB_HERO_HP_REDUCE")},
        .numbers = {find("ATL_SHELTER_HERO_HP"), find("ATL_SHELTER_HERO_MAXHP"), find("ATL_CUR_LEVEL")},
        .manaBar = find("PB_HERO_MP"),
        .mana = find("ATL_SHELTER_HERO_MP"),
        .maxMana = find("ATL_SHELTER_HERO_MAXMP"),
        .experienceBar = find("PB_HERO_EXP"),
        .furyBar = find("PB_CUR_SP"),
        .money = find("ATL_SHELTER_MONEY"),
        .diamonds = find("ATL_SHELTER_STONE"),
        .fightingValue = find<ui::AtlasLabel>("ATL_SHELTER_FIGHTING"),
        .portraits = {find("IMG_H0_PORTRAIT"), find("IMG_H1_PORTRAIT")},
        .buffs = findBuffRow(*this, strBUFFICON_H),
    };
    m_widgets->blessing = {find("IMG_STRENGTHEN_ATTRIBUTE"), find("PNL_STRENGTHEN_ATTRIBUTE"),
                           find("ATL_STRENGTHEN_MIN"), find("ATL_STRENGTHEN_SEC")};
    m_widgets->levelLow = find("BTN_LEVEL_LOW");
    m_widgets->levelLow->setEnabled(false);

    auto& enemy = m_widgets->enemy;
    for (const EnemyPanelNames& names : kEnemyPanels)
        enemy.panels.push_back(findEnemyPanel(*this, names));
    for (std::string_view name : strZObjectAttribe)
        enemy.elementMarks.push_back(find(name));
    enemy.buffs = findBuffRow(*this, strBUFFICON_M);
    hideEnemy(*m_widgets);
    // No entry of kEnemyPanels names this panel or the last of the rank marks, so hideEnemy does
    // not reach them and they are hidden by name.
    find("PNL_BOSS2")->setVisible(false);
    for (std::string_view name : strMonsterRankText)
        find(name)->setVisible(false);
    // The last level may have left it burning.
    hideFuryEFF();

    onClick("BTN_BAOQI", &frmShelter::BTN_FURY_Click);
    for (const HudWidgets::BuffIcon& icon : m_widgets->hero.buffs)
        onClick(icon.button, &frmShelter::BTN_BUFFICON_H_Click);
    for (const HudWidgets::BuffIcon& icon : enemy.buffs)
        onClick(icon.button, &frmShelter::BTN_BUFFICON_M_Click);
}

void frmShelter::logicHeroBars()
{
    ZHero& hero = *world().hero;
    const auto& shown = m_widgets->hero;
    hero.logicZObjectHP();
    // The hero has a single bar, passed as a span of one, so the percentage is shown unscaled.
    showHealth(hero, {&shown.bar, 1}, shown.numbers);
    shown.mana->setNumber(hero.getMP());
    shown.maxMana->setNumber(hero.getMAXMP());
    for (int i = 0; i < std::ssize(shown.portraits); ++i)
        shown.portraits[i]->setVisible(i == world().heroID);
    shown.furyBar->setPercent(hud::percentOf(hero.fury.value, kMaxFury));
    shown.manaBar->setPercent(hud::percentOf(hero.getMP(), hero.getMAXMP()));
    shown.experienceBar->setPercent(hud::percentOf(hero.getCurEXP(), hero.getMAXEXP()));
    shown.money->setNumber(hero.getMoney());
    shown.diamonds->setNumber(hero.getDiamond());
    showBuffs(&hero, shown.buffs);
}

void frmShelter::logicMonsterBar()
{
    const auto& shown = m_widgets->enemy;
    ZObject* monster = world().getAttackedMonster();
    // Everything is hidden first and then only what fits the current monster is shown, so a change
    // of target needs no memory of the previous one. The buffs are refreshed before the null test,
    // so that losing the target empties their row too.
    hideEnemy(*m_widgets);
    showBuffs(monster, shown.buffs);
    if (!monster)
        return;

    monster->logicZObjectHP();
    // Keeps the index below in range: rank 0 would wrap around when 1 is taken off. Rank 1 takes
    // entry 0, and ranks 5 and 6 both take entry 4. A monster of another rank gets no panel but
    // can still show its element.
    if (isWithin(monster->rank, 1, kHighestRank)) {
        const auto& panel = shown.panels[std::min<std::size_t>(monster->rank, shown.panels.size()) - 1];
        panel.panel->setVisible(true);
        if (panel.rankMark)
            panel.rankMark->setVisible(true);
        showHealth(*monster, panel.segments, panel.numbers);
    }
    // Elements count from 1 and the marks from 0, so element 3 lights mark 2; with 0 no mark is
    // shown.
    if (isWithin(monster->defenceElement, 1, static_cast<int>(shown.elementMarks.size())))
        shown.elementMarks[monster->defenceElement - 1]->setVisible(true);
}

void frmShelter::BTN_BUFFICON_H_Click(ui::Widget& icon, ui::TouchPhase phase)
{
    world().addATalkingData("查看英雄Buff");
    if (phase != ui::TouchPhase::Ended)
        return;
    playEffect(Sound::Click);
    world().keyCondition->hitKeyConditionsEnd(GuideStep::BuffIcon);
    // The buff may have run out under the finger.
    if (const BuffInfo* info = buffAt(world().hero, hud::indexIn(m_widgets->hero.buffs, icon)))
        openBuffDetail(*info);
}

void frmShelter::BTN_BUFFICON_M_Click(ui::Widget& icon)
{
    // Looks up the target again at the time of the click. If it is gone, or its buff has run out,
    // the click does nothing, not even a sound.
    if (const BuffInfo* info = buffAt(world().getAttackedMonster(), hud::indexIn(m_widgets->enemy.buffs, icon))) {
        playEffect(Sound::Click);
        openBuffDetail(*info);
    }
}

// Acts only when the fury reaches or leaves its maximum; calling the show methods on each tick
// would restart their animations over and over.
void frmShelter::logicFury()
{
    const bool full = world().hero->fury.value >= kMaxFury;
    if (full == m_furyFullShown)
        return;
    m_furyFullShown = full;
    full ? showFuryFull() : showFuryUsing();
}

void frmShelter::showFuryFull()
{
    // The spent animation hides the panel when it ends, so it has to be stopped before the panel
    // is shown again.
    stopAnimation(Layout::Hud, kFurySpent);
    visualFuryEFF();
    playAnimation(Layout::Hud, kFuryFull);
}

void frmShelter::showFuryUsing()
{
    stopAnimation(Layout::Hud, kFuryFull);
    // The panel stays visible while this plays and is hidden only at its end.
    playAnimation(Layout::Hud, kFurySpent, [this] { find("PNL_FURY_EF")->setVisible(false); });
}

void frmShelter::visualFuryEFF()
{
    ui::Widget* effect = find("PNL_FURY_EF");
    effect->setVisible(true);
    for (int i = 0; i < kFuryImageCount; ++i)
        effect->find(fmt::format("IMG_FURY_EF_{}", i))->setVisible(true);
}

// Leaves m_furyFullShown as it is, so logicFury does not answer by starting an animation. The
// bar's zero lasts until logicHeroBars next writes the hero's real value.
void frmShelter::hideFuryEFF()
{
    stopAnimation(Layout::Hud, kFuryFull);
    find("PNL_FURY_EF")->setVisible(false);
    m_widgets->hero.furyBar->setPercent(0);
}

void frmShelter::BTN_FURY_Click()
{
    if (world().curState == GameState::Run)
        world().hero->prepareFury();
}

void frmShelter::checkFightingValue()
{
    // initForm calls this without testing for a hero, unlike update, which returns early when
    // there is none.
    if (ZHero* hero = world().hero)
        hero->ResetFightingValue(*m_widgets->hero.fightingValue);
}

void frmShelter::logicFighting()
{
    if (world().curState != GameState::UI)
        world().hero->updateFightingValue(*m_widgets->hero.fightingValue);
}

void frmShelter::logicStrengthenAttribute()
{
    const auto& blessing = world().hero->blessing;
    const auto& shown = m_widgets->blessing;
    shown.sign->setEnabled(blessing.bHasStrengthAttribute);
    shown.timer->setEnabled(blessing.bHasStrengthAttribute && !blessing.bNeedHideAttributeCount);
    // With no time left the digits keep their last values. Otherwise the count is in ticks: 125
    // seconds' worth of them shows as 2 minutes and 5 seconds.
    if (!blessing.bHasStrengthAttribute || blessing.mStrengthAttributeCount <= 0)
        return;
    const int seconds = blessing.mStrengthAttributeCount / kTicksPerSecond;
    shown.minutes->setNumber(seconds / kSecondsPerMinute);
    shown.seconds->setNumber(seconds % kSecondsPerMinute);
}

void frmShelter::logicLevelLow()
{
    m_widgets->levelLow->setEnabled(isHeroLevelLow());
}

void frmShelter::showLevelLow()
{
    // The flag is cleared before the other tests, so a call in town uses it up too, and a second
    // call does nothing until it is set again.
    const bool justEntered = std::exchange(world().hero->run.justEntered, false);
    if (!justEntered || !isInDungeon())
        return;
    ui::Widget* warning = find("BTN_WARNING_LEVELLOW");
    warning->setEnabled(isHeroLevelLow());
    // The warning is disabled again when its animation ends; a hero of sufficient level never gets
    // the animation.
    if (warning->isEnabled())
        playAnimation(Layout::Hud, "Animation40", [warning] { warning->setEnabled(false); });
}

} // namespace game
