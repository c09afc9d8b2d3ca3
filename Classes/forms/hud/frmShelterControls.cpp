/*
 * Runs the battle controls of the HUD: the attack button, the skill buttons with their chains, and
 * the quick-use slots for potions and cures. initControls() binds the buttons and stores their
 * widgets in `m_widgets`, which the other methods then index by slot or group. Taps go to the hero
 * as attack or skill input, or use up goods, while the logic methods copy counts, cooldowns and
 * chain states from the hero back to the buttons. The cure button and the low-health alarm come
 * and go by comparing the hero's condition with a remembered flag, so their animations start only
 * on a change.
 */
#include "forms/hud/frmShelter.h"

#include "actors/hero/SkillGroup.h"
#include "core/audio/MusicInfo.h"
#include "core/ids/GuideScenario.h"
#include "core/input/KeyCondition.h"
#include "core/items/GoodsBase.h"
#include "core/items/Skill.h"
#include "core/world/ZGame.h"
#include "forms/hud/HudWidgets.h"
#include "platform/armature/Armature.h"
#include "platform/scene/ProgressTimer.h"

namespace game {
namespace {

using platform::ProgressTimer;

// The values index the button names, `m_widgets->goods` and the hero's `quickGoods` alike, so the
// order here and in the name list below must stay the same.
enum QuickSlot { kHealthSlot, kManaSlot, kHolySlot, kCureSlot };
constexpr std::string_view strGOODS_SHORTKEY[] = {"BTN_ADD_HP", "BTN_ADD_MP", "BTN_ADD_DISTORTION", "BTN_ADD_AB"};
constexpr std::string_view strBTNShelterShortKey[kSkillGroupCount] = {
    "Button_Skill1", "Button_Skill2", "Button_Skill3", "Button_Skill4", "Button_Skill5", "Button_Skill6"};
constexpr std::string_view strIMGShelterShortKey[kSkillGroupCount] = {"IMG_Skill1", "IMG_Skill2", "IMG_Skill3",
                                                                      "IMG_Skill4", "IMG_Skill5", "IMG_Skill6"};

// These names belong to the QuickGoods layout. The HUD layout has an "Animation0" of its own, so
// the layout must be passed with each name.
constexpr std::string_view kSlotsArrive = "Animation0";
constexpr std::string_view kCureAppears = "Animation2";
constexpr std::string_view kCureBeckons = "Animation3";
constexpr std::string_view kCureLeaves = "Animation4";
constexpr std::string_view kHealthIsLow = "Animation5";

constexpr int kSweepTag = 0;
constexpr int kChainEffectTag = 1;
constexpr int kNone = -1;
constexpr int kChainEffectTicks = 120;
constexpr Color kAffordable{255, 255, 255};
constexpr Color kUnaffordable{255, 0, 0};

/// The guide scenarios in which the potions are free.
constexpr int kPotionScenarios[] = {guide_scenario::kFirstPotions, guide_scenario::kHealthPotion,
                                    guide_scenario::kGirlyStone, guide_scenario::kHolyPotion};

// The layouts are shared between levels, so a button keeps its sweep and its effect.

ProgressTimer* sweepOf(ui::Widget& button, std::string_view picture)
{
    if (auto* kept = dynamic_cast<ProgressTimer*>(button.nodeByTag(kSweepTag)))
        return kept;
    // A new sweep starts hidden and full; showSweep() later sets both its visibility and its
    // percentage.
    ProgressTimer* sweep = ProgressTimer::create(Sprite::create(picture));
    sweep->setReversed(true);
    sweep->setPercentage(hud::kFullPercent);
    sweep->setVisible(false);
    button.addNode(sweep, 0, kSweepTag);
    return sweep;
}

// The effect starts playing when it is created and is merely hidden. logicSkillAutoEffect()
// therefore has only to switch its visibility.
Node* chainEffectOf(ui::Widget& button)
{
    if (Node* kept = button.nodeByTag(kChainEffectTag))
        return kept;
    Armature* effect = Armature::create("Skill_Auto");
    effect->playWithIndex(0);
    effect->setVisible(false);
    button.addNode(effect, 0, kChainEffectTag);
    return effect;
}

void showSweep(ProgressTimer& sweep, bool visible, int percent = 0)
{
    sweep.setVisible(visible);
    sweep.setPercentage(static_cast<float>(percent));
}

/// The place in the hero's active list of the skill that a chain shows, or `kNone`.
int shownSkillIndex(const ZHero& hero, const SkillGroup& chain)
{
    // Two lookups follow, each with its own range check: `shownSlot` picks an entry of the chain,
    // and that entry is a key into `skillKeys`. A chain without a shown slot holds -1 and stops at
    // this first check.
    if (!isWithin(chain.shownSlot, 0, SkillGroup::kLength - 1))
        return kNone;
    const int key = chain.entries[chain.shownSlot];
    return isWithin(key, 0, kSkillKeyCount - 1) ? hero.skillKeys[key] : kNone;
}

// A null skill is a valid input and means an empty button: icon and sweep are both hidden and
// nothing else is read.
void showSkill(const HudWidgets::SkillButton& shown, const ZHero& hero, const Skill* skill)
{
    shown.icon->setVisible(skill != nullptr);
    if (!skill)
        return showSweep(*shown.sweep, false);
    shown.icon->setPicture(world().getIcon(IconKind::SkillFrame, skill->iconId));
    // The tint is worked out anew on each call, so an icon that turned red for lack of mana goes
    // back to white once there is enough.
    shown.icon->setColor(hero.checkMPEnough(skill->getNeedMP()) ? kAffordable : kUnaffordable);
    showSweep(*shown.sweep, skill->cooling, hud::percentOf(skill->coolDownCount, skill->getCoolDown()));
}

// Guided use skips the stock check, the cooldown and the removal that dealGoodsHPMP() does for
// ordinary use.
void useGuidedGoods(int slot, GoodsBase& goods, ZHero& hero)
{
    KeyCondition& guide = *world().keyCondition;
    switch (slot) {
    case kHealthSlot:
        guide.hitKeyConditionsEnd(GuideStep::FirstHealthPotion);
        guide.hitKeyConditionsEnd(GuideStep::BossHealthPotion);
        // The health potion takes its own way out: it does not clear the Guide variable here, as
        // the holy potion and the cure do below.
        return goods.affactObject(&hero);
    case kHolySlot:
        guide.hitKeyConditionsEnd(GuideStep::FirstHolyPotion);
        guide.hitKeyConditionsEnd(GuideStep::BossHolyPotion);
        break;
    case kCureSlot:
        guide.hitKeyConditionsEnd(GuideStep::BossGirlyStone);
        break;
    // The mana slot has no guide step, so tapping it during a potion scenario does nothing.
    default:
        return;
    }
    // Ends the scenario, so the next tap goes through the ordinary checks for stock and cooldown.
    world().setScriptVar(ScriptVar::Guide, guide_scenario::kNone);
    goods.affactObject(&hero);
    hero.updateSpecialBuff();
}

// Counts slots from the left, so the enum order decides which ones show. The arena gets 1 + 1 = 2,
// health and mana; normal and endless fights get 2 + 1 = 3, adding the holy slot. The cure slot is
// never included, because it appears only on demand.
int quickSlotCount(FightMode mode)
{
    if (mode == FightMode::Arena)
        return kManaSlot + 1;
    return isOneOf(mode, FightMode::Normal, FightMode::Endless) ? kHolySlot + 1 : 0;
}

} // namespace

// Must run before the logic methods and the tap handlers, since they read the widgets stored here.
void frmShelter::initControls()
{
    for (int i = 0; i < kQuickGoodsCount; ++i) {
        ui::Widget* button = onClick(strGOODS_SHORTKEY[i], &frmShelter::BTN_GOODS_HPMP_Clicks);
        m_widgets->goods[i] = {button, button->find("ATL_GOODS_COUNT"),
                               sweepOf(*button, "icon/goods/goodsCoolDown1.png")};
    }
    onClick("Button_ATK", &frmShelter::BTN_ATTACK_Click);
    for (int i = 0; i < kSkillGroupCount; ++i) {
        ui::Widget* button = onClick(strBTNShelterShortKey[i], &frmShelter::BTN_SKILLMENU_ITEM_Click);
        m_widgets->skills[i] = {button, button->find(strIMGShelterShortKey[i]),
                                sweepOf(*button, "icon/skill/skillCoolDown.png"), chainEffectOf(*button)};
    }
}

// ---- Attack and skills

void frmShelter::BTN_ATTACK_Click(ui::Widget&, ui::TouchPhase phase)
{
    // A finger lifted off the button, or after a dialog came up over it, lets go of the attack too.
    if (phase == ui::TouchPhase::Began)
        world().hero->checkPressAttack();
    else if (isOneOf(phase, ui::TouchPhase::Ended, ui::TouchPhase::Cancelled))
        world().hero->setPressAttack(false);
}

// Finds the button's place among the stored ones, which is also the number of its chain. An
// unknown button falls back to group 0, so the result can always index the skill buttons.
int frmShelter::getSkillShortKeyID(const ui::Widget& button) const
{
    const std::size_t index = hud::indexIn(m_widgets->skills, button);
    return index < m_widgets->skills.size() ? static_cast<int>(index) : 0;
}

void frmShelter::BTN_SKILLMENU_ITEM_Click(ui::Widget& button)
{
    ZHero& hero = *world().hero;
    const int group = getSkillShortKeyID(button);
    world().addATalkingData("点击技能按钮", group);
    // The chain is read as the button shows it: `shownSlot` is kept by logicSkillShortKey() and
    // stays on the old skill while the chain is switching.
    const SkillGroup& chain = *hero.skillGroups[group];
    playEffect(chain.shownSlot == kNone ? Sound::Refusal : Sound::Click);

    const int skillIndex = shownSkillIndex(hero, chain);
    // A button without a usable skill works as an attack button.
    if (skillIndex == kNone)
        return hero.checkPressAttack();
    // A skill already running, or a hero who can't cast now, drops the tap before any input is
    // written.
    if (hero.isSkillState() || !hero.canBeSkill())
        return;
    hero.setPressSkill(true);
    // The index and the group go to the hero together: the first names the skill, the second the
    // chain it came from.
    hero.input.skillIndex = skillIndex;
    hero.setSkillTableID(group);
    world().keyCondition->paused = false;
}

// Copies each chain's current slot to its shown slot and redraws the button from it. Both lists
// are walked only as far as the shorter one, so a hero with fewer chains is no problem.
void frmShelter::logicSkillShortKey()
{
    const ZHero& hero = *world().hero;
    const std::vector<int> skillIds = hero.getSkillList(false);
    for (std::size_t i = 0; i < std::min(hero.skillGroups.size(), m_widgets->skills.size()); ++i) {
        const HudWidgets::SkillButton& shown = m_widgets->skills[i];
        SkillGroup& chain = *hero.skillGroups[i];
        // While one chain switches to its next skill, the later buttons keep their look too.
        if (chain.switchTicks != 0)
            return showSweep(*shown.sweep, true, hud::percentOf(chain.switchTicks, SkillGroup::kSwitchTicks));
        chain.shownSlot = chain.currentSlot;
        if (chain.shownSlot == kNone)
            return;
        const int index = shownSkillIndex(hero, chain);
        // `kNone` is negative and fails the first half of the test, and an index past the skill
        // list fails the second. Both lead to a null skill and so to an empty button.
        const bool hasSkill = index >= 0 && index < std::ssize(skillIds);
        showSkill(shown, hero, hasSkill ? ZObject::getSkillWithList(hero.activeSkills, skillIds[index]) : nullptr);
    }
}

// The effect shows while `restoreTicks` is between 1 and 120. At 121 it is still hidden, at 120 it
// appears, and at 0 it is gone.
void frmShelter::logicSkillAutoEffect()
{
    const auto& chains = world().hero->skillGroups;
    for (std::size_t i = 0; i < std::min(chains.size(), m_widgets->skills.size()); ++i)
        m_widgets->skills[i].chainEffect->setVisible(isWithin(chains[i]->restoreTicks, 1, kChainEffectTicks));
}

// ---- The quick-use slots

void frmShelter::initGoodsHPMP()
{
    for (int slot = 0; slot < kQuickGoodsCount; ++slot)
        hud::setActive(*m_widgets->goods[slot].button, slot < quickSlotCount(world().fightMode));
    // The loop above has just switched the cure button off, so the flag must say the same. If the
    // hero already carries a debuff, logicGoodsTips() then sees a difference and brings the button
    // in.
    m_cureShown = false;
    playAnimation(Layout::QuickGoods, kSlotsArrive);
}

void frmShelter::logicGoodsHPMP()
{
    for (int slot = 0; slot < kQuickGoodsCount; ++slot) {
        const GoodsBase* goods = world().hero->quickGoods[slot];
        // An empty slot keeps its last count and sweep.
        if (!goods)
            continue;
        const HudWidgets::GoodsButton& shown = m_widgets->goods[slot];
        shown.count->setNumber(goods->getCount());
        // In tutorial mode goods are not used up, so a number would mean nothing.
        shown.count->setVisible(!world().tutorialMode);
        showSweep(*shown.sweep, goods->cooling, hud::percentOf(goods->coolDownLeft, goods->getCoolDown()));
    }
}

void frmShelter::BTN_GOODS_HPMP_Clicks(ui::Widget& button)
{
    const int slot = static_cast<int>(hud::indexIn(m_widgets->goods, button));
    world().addATalkingData("使用物品", slot);
    dealGoodsHPMP(slot);
}

void frmShelter::dealGoodsHPMP(int slot)
{
    ZHero& hero = *world().hero;
    // A slot outside the range gives a null pointer and ends in the return below, so a button that
    // was not found is harmless.
    GoodsBase* goods = isWithin(slot, 0, kQuickGoodsCount - 1) ? hero.quickGoods[slot] : nullptr;
    if (!goods || hero.getHP() <= 0)
        return;
    // Checked before stock and cooldown, so the guide can ask for a potion the hero has run out
    // of.
    if (std::ranges::count(kPotionScenarios, world().scriptVar(ScriptVar::Guide)) > 0)
        return useGuidedGoods(slot, *goods, hero);

    const bool endlessSupply = world().tutorialMode;
    if (!endlessSupply && goods->getCount() < 1)
        return;
    // Cooldown holds in tutorial mode too; only the stock is endless there. The refusal comes
    // before the removal, so a tap during cooldown costs nothing.
    if (goods->cooling) {
        playEffect(Sound::Refusal);
        return showText("物品冷却中"_gbk);
    }
    if (!endlessSupply)
        hero.removeAGoods(*goods, 1);
    ZObject::setGoodsCoolDown(*goods);
    goods->affactObject(&hero);
    hero.updateSpecialBuff();
    // Sends the cure button away at once. Should a debuff remain, the next logicGoodsTips() brings
    // it back.
    if (slot == kCureSlot)
        outGoodsABNormal();
    playEffect(Sound::GoodsUsed);
}

// Acts only when the hero's condition and the remembered flag differ. With a debuff and
// `m_cureShown` false the button comes in and the flag turns true, so the following ticks do
// nothing until the debuff ends.
void frmShelter::logicGoodsTips()
{
    if (world().fightMode != FightMode::Normal)
        return;
    const ZHero& hero = *world().hero;
    if (hero.checkExsitBuffInTables(BuffTable::Debuffs) != m_cureShown)
        m_cureShown ? outGoodsABNormal() : intoGoodsABNormal();
    if (hero.checkNeedTipHPFlash() != m_lowHealthShown)
        m_lowHealthShown ? ExitGoodsHP() : intoGoodsHP();
}

void frmShelter::intoGoodsABNormal()
{
    ui::Widget* button = m_widgets->goods[kCureSlot].button;
    m_cureShown = true;
    button->setVisible(true);
    // The button can't be tapped while it is flying in; the callback at the end of the arrival
    // turns touch back on and starts the beckoning.
    button->setTouchable(false);
    // The leaving animation ends by hiding the button, so it must not run on beside the arrival.
    stopAnimation(Layout::QuickGoods, kCureLeaves);
    playAnimation(Layout::QuickGoods, kCureAppears, [this, button] {
        playAnimation(Layout::QuickGoods, kCureBeckons);
        button->setTouchable(true);
    });
}

void frmShelter::outGoodsABNormal()
{
    ui::Widget* button = m_widgets->goods[kCureSlot].button;
    m_cureShown = false;
    button->setTouchable(false);
    // Either animation may be running, depending on how far the arrival got, so both are stopped.
    // The button stays visible until the leaving animation has ended.
    stopAnimation(Layout::QuickGoods, kCureAppears);
    stopAnimation(Layout::QuickGoods, kCureBeckons);
    playAnimation(Layout::QuickGoods, kCureLeaves, [button] { button->setVisible(false); });
}

void frmShelter::intoGoodsHP()
{
    m_lowHealthShown = true;
    find("IMG_ADD_HP")->setEnabled(true);
    playAnimation(Layout::QuickGoods, kHealthIsLow);
}

void frmShelter::ExitGoodsHP()
{
    m_lowHealthShown = false;
    find("IMG_ADD_HP")->setEnabled(false);
    stopAnimation(Layout::QuickGoods, kHealthIsLow);
}

} // namespace game
