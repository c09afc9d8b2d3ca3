/*
 * Runs the strengthening of one weapon, from the choice in the grid to the result. A tap selects a
 * cell, a dialog button moves its weapon into the slot, and a payment button starts an attempt.
 * The attempt then passes through a question, the payment, an animation, the roll and a message or
 * strike, each step calling the next from a callback. m_weapon and m_dimmer tie these steps
 * together: the callbacks check them, because the page may have been left in between. The dimmer
 * goes once the result is out and the weapon details have opened or closed.
 */
#include "forms/menu/SmeltPage.h"

#include "actors/hero/ZHero.h"
#include "core/ZTools.h"
#include "core/audio/MusicInfo.h"
#include "core/input/KeyCondition.h"
#include "core/items/Weapon.h"
#include "core/tables/RewardManager.h"
#include "forms/dialogs/frmBlackStencil.h"
#include "forms/frmManager.h"
#include "forms/overlay/frmPromptTips.h"
#include "platform/armature/Armature.h"

#include <algorithm>

namespace game {
namespace {

constexpr int kColumnsX[] = {0, 80, 160};
/// No scenario has this step at present.
constexpr GuideStep kDiamondStep{16};
// Serves both the price and the gain of a diamond attempt, so the two must change together.
constexpr int kLevelsForDiamonds = 4;
/// A failure takes no level up to this one.
constexpr int kSafeLevel = 10;
constexpr std::uint8_t kSuccessShade = 220;
// The cell's own veil is red, which means "cannot be worn".
constexpr Color kVeilColor{11, 7, 20};
constexpr std::uint8_t kVeilOpacity = 190;
constexpr Point kScreenCentre{400, 240};
constexpr std::string_view kAttemptAnimation = "Animation5";
constexpr std::string_view kSlotAnimation = "Animation6";

// Adds up the prices of the steps that one diamond attempt covers. From level 5 these are the rows
// 5, 6, 7 and 8; two levels below the limit only two rows count. A step without a row adds
// nothing.
int checkSmeltNeedDiamond(int level)
{
    int sum = 0;
    for (int step = level; step < std::min(level + kLevelsForDiamonds, Weapon::kMaxSmeltLevel); ++step) {
        if (const SmeltDiamond* row = rowAt(RewardManager::sharedRewardManager()->smeltDiamonds, step))
            sum += row->price;
    }
    return sum;
}

bool isAtLimit(const Weapon& weapon)
{
    return weapon.getSmeltLevel() >= Weapon::kMaxSmeltLevel;
}

} // namespace

SmeltPage::SmeltPage(frmAttribeMain& menu)
    : MenuPage(menu, Layout::MenuSmelt), m_grid(menu, "SV_SMELTITEMS", "SLD_SmeltItems", "BTN_SmeltPage"),
      m_slot(onClick("BTN_SMELT_NEEDSTRENGTHEN", &SmeltPage::BTN_SMELT_NEEDSTRENGTHEN_Click)),
      m_slotIcon(find("IMG_SMELT_NEEDSTRENGTHEN")), m_money(find("ATL_SMELT_MONEY")),
      m_diamonds(find("ATL_SMELT_DIAMOND")), m_moneyPrice(find("ATL_SMELT_NEED_MONEY")),
      m_diamondPrice(find("ATL_SMELT_NEED_DIAMOND")), m_fightingValue(find("ATL_SMELT_FIGHTING"))
{
    onClick("BTN_SMELT_STRENGTHEN", &SmeltPage::BTNSmeltStrengthen_Click);
    onClick("BTN_SMELT_UNLOAD", &SmeltPage::BTN_SMELT_UNLOAD_Click);
    // Both buttons share one handler and differ only in the payment they pass on.
    menu.onClick("BTN_SMELT_COMMONBG", [this] { BTN_SMELT_COMMON_Click(Payment::Gold); });
    menu.onClick("BTN_SMELT_SPECIALBG", [this] { BTN_SMELT_COMMON_Click(Payment::Diamonds); });
    onClick("SV_SMELTITEMS", &SmeltPage::dismissDialogs);
    // The dialog stands where the tapped cell was at that moment, so it must go when the grid
    // moves.
    m_grid.onMove([this] { dismissDialogs(); });
}

bool SmeltPage::checkCanSmelt(const Weapon* weapon)
{
    // Compares pointers: the very same weapon must be listed, not one with equal values.
    return std::ranges::any_of(hero().smeltList, [weapon](const Weapon* listed) { return listed == weapon; });
}

void SmeltPage::jumpToSmeltEquip(Weapon* weapon)
{
    if (!checkCanSmelt(weapon)) {
        frmAttribeMain::tell("该类型物品不可强化"_gbk);
        return;
    }
    // The switch has to come first, because it runs exitForm and initForm, and both empty the
    // slot.
    menu().switchTo(MenuTab::Smelt);
    putIntoSlot(weapon);
    showSlotDetail();
}

void SmeltPage::initForm(bool)
{
    m_grid.slider().setVisible(false);
    initSmeltTables();
    m_grid.rewind();
    // Comes after the grid is built, since this also draws the weapons into the cells.
    putIntoSlot(nullptr);
    hero().ResetFightingValue(*m_fightingValue);
    paint();
    playOpening(0);
}

void SmeltPage::EnterFormActionFinished()
{
    playAnimations({1, 2, 3, 4, 6});
    m_grid.slider().setVisible(true);
}

void SmeltPage::updateTablesSlide()
{
    m_grid.updateSlide();
    m_grid.enableFirst(hero().smeltList.size());
}

void SmeltPage::exitForm()
{
    // Leaving the page ends a running attempt as well. With the slot empty and the dimmer gone,
    // the callbacks still to come return at their first check.
    closeDimmer();
    m_grid.clear();
    putIntoSlot(nullptr);
}

void SmeltPage::paint()
{
    m_grid.cull();
    m_money->setNumber(hero().getMoney());
    m_diamonds->setNumber(hero().getDiamond());
    hero().updateFightingValue(*m_fightingValue);

    // The check also guards price(), which reads the weapon without testing for none.
    const bool priced = m_weapon && !isAtLimit(*m_weapon);
    m_moneyPrice->setVisible(priced);
    m_diamondPrice->setVisible(priced);
    if (priced) {
        m_moneyPrice->setNumber(price(Payment::Gold));
        m_diamondPrice->setNumber(price(Payment::Diamonds));
    }
}

void SmeltPage::dismissDialogs()
{
    hideDialog(Layout::Dialog4);
    hideDialog(Layout::Dialog5);
    menu().DisposeWeaponAttribeDialog();
    // A caller that still needs the selected index has to read it before this.
    m_grid.forgetSelection();
}

// ---- The grid and the slot

void SmeltPage::initSmeltTables()
{
    m_grid.build(hero().smeltList.size(), kColumnsX, [this](int index) { BtnSmeltItems_Click(index); });
}

void SmeltPage::updateSmeltTables()
{
    for (ui::Widget* cell : m_grid.cells()) {
        // A cell's tag is its index in smeltList. Cells beyond the end of the list get no weapon
        // and are drawn empty.
        const Weapon* weapon = rowAt(hero().smeltList, cell->tag());
        CellGrid::showWeapon(*cell, weapon);
        const bool inSlot = weapon && weapon == m_weapon.get();
        ui::Widget* veil = cell->find("IMG_ITEMS_LENS");
        veil->setFill(kVeilColor, kVeilOpacity);
        veil->setVisible(inSlot);
        // The weapon in the slot cannot be picked a second time.
        cell->setTouchable(!inSlot);
    }
}

void SmeltPage::updateSmeltStrengthen()
{
    CellGrid::showWeaponSlot(*m_slot, *m_slotIcon, m_weapon);
    if (m_weapon)
        menu().playAnimation(Layout::MenuSmelt, kSlotAnimation);
    else
        frmAttribeMain::stopAnimation(Layout::MenuSmelt, kSlotAnimation);
}

void SmeltPage::putIntoSlot(Weapon* weapon)
{
    // Must be set before the two updates below, as both read it.
    m_weapon = weapon;
    m_grid.forgetSelection();
    updateSmeltStrengthen();
    updateSmeltTables();
}

void SmeltPage::showSlotDetail()
{
    menu().EnterEquipDisplayWithAction(frmAttribeMain::kDetailRight, m_weapon);
}

void SmeltPage::BtnSmeltItems_Click(int index)
{
    dismissDialogs();
    // The grid can have more cells than there are weapons. A tap on an empty one only closes the
    // dialogs.
    if (index >= std::ssize(hero().smeltList))
        return;
    // Has to stand between dismissDialogs, which forgets the selection, and selectedCell, which
    // relies on it.
    m_grid.updateItemsEffect(index);
    showDialog(Layout::Dialog4, m_grid.selectedCell()->worldPosition());
    menu().EnterEquipDisplayWithAction(frmAttribeMain::kDetailLeft, hero().smeltList[index]);
    playEffect(Sound::Click);
}

void SmeltPage::BTNSmeltStrengthen_Click()
{
    // Read first, because dismissDialogs forgets the selection and the index would be lost.
    const int index = m_grid.selectedIndex();
    dismissDialogs();
    if (index < 0)
        return;
    putIntoSlot(hero().smeltList[index]);
    showSlotDetail();
    playEffect(Sound::Click);
}

void SmeltPage::BTN_SMELT_NEEDSTRENGTHEN_Click()
{
    if (!m_weapon)
        return;
    dismissDialogs();
    showDialog(Layout::Dialog5, m_slot->worldPosition());
    showSlotDetail();
    playEffect(Sound::Click);
}

void SmeltPage::BTN_SMELT_UNLOAD_Click()
{
    dismissDialogs();
    putIntoSlot(nullptr);
    playEffect(Sound::Click);
}

// ---- An attempt

int SmeltPage::price(Payment payment) const
{
    // Needs a weapon in the slot; the callers check that.
    return payment == Payment::Gold ? m_weapon->getSmeltMoney() : checkSmeltNeedDiamond(m_weapon->getSmeltLevel());
}

void SmeltPage::BTN_SMELT_COMMON_Click(Payment payment)
{
    // A dimmer means that an attempt is still running, so a second tap must not start another.
    if (!m_weapon || m_dimmer)
        return;
    if (isAtLimit(*m_weapon))
        return refuseWithMessage("武器强化已达上限，无需要继续强化"_gbk);
    // Paired with checkFightingValueEnd in WeaponSmeltResult.
    overlay().checkFightingValueBegin();
    playEffect(Sound::Click);
    m_payment = payment;
    const bool gold = payment == Payment::Gold;
    if (!gold)
        world().keyCondition->hitKeyConditionsBegin(kDiamondStep);
    // The tutorial skips both the question and the check of funds, as its attempt costs nothing.
    if (world().tutorialMode)
        return EQUIPMENT_SMELT_CallBack(FormResult::Yes);

    const int cost = price(payment);
    if (gold ? hero().isMoneyEnough(cost) : hero().isDiamondEnough(cost)) {
        menu().ask(gold ? formatGbk("是否花费{}金币进行强化", cost) : formatGbk("是否花费{}钻石进行强化", cost),
                   [this](FormResult answer) { EQUIPMENT_SMELT_CallBack(answer); });
    }
}

void SmeltPage::EQUIPMENT_SMELT_CallBack(FormResult answer)
{
    // The slot may have been emptied while the question was open.
    if (answer != FormResult::Yes || !m_weapon)
        return;
    playEffect(Sound::Smelting);
    // Paid before the roll, and a failed attempt gives nothing back.
    const int cost = world().tutorialMode ? 0 : price(m_payment);
    if (m_payment == Payment::Gold)
        hero().addMoney(-cost, false);
    else
        hero().addDiamond(-cost, false);
    // Fully transparent at first, yet from here on its presence marks the attempt as running.
    m_dimmer = static_cast<frmBlackStencil*>(showForm(FormId::Dimmer));
    m_dimmer->setOpacity(0);
    menu().playAnimation(Layout::MenuSmelt, kAttemptAnimation, [this] { SmeltActionFinished(); });
}

void SmeltPage::SmeltActionFinished()
{
    if (!m_weapon)
        return;
    const int roll = ZTools::getRandomValue(0, ZTools::kPerTenThousand);
    const bool certain = world().tutorialMode || m_payment == Payment::Diamonds;
    // The bound itself passes: with a probability of 2500, a roll of 2500 succeeds and 2501 fails.
    // Diamonds and the tutorial succeed whatever the roll.
    if (certain || roll <= m_weapon->getSmeltProbability())
        passAttempt();
    else
        failAttempt();
}

void SmeltPage::failAttempt()
{
    // A failure at 11 falls back to 10, while one at 10 stays there.
    if (m_weapon->getSmeltLevel() > kSafeLevel)
        m_weapon->setSmeltLevel(m_weapon->getSmeltLevel() - 1);
    playEffect(Sound::SmeltFailed);
    // The result waits for the message to report back, just as a success waits for its strike.
    frmAttribeMain::tell("强化失败"_gbk)->addListenerCallBack(menu().lifetime().guard([this](FormResult) {
        WeaponSmeltResult();
    }));
}

void SmeltPage::passAttempt()
{
    // From level 5, gold leads to 6 and diamonds to 9.
    m_weapon->setSmeltLevel(m_weapon->getSmeltLevel() + (m_payment == Payment::Gold ? 1 : kLevelsForDiamonds));
    playEffect(Sound::Success);
    Armature* strike = frmAttribeMain::playArmature("WeaponSmelt", 0);
    strike->setPosition(kScreenCentre);
    strike->setMovementListener(
        menu().lifetime().guard([this](Armature& armature, platform::MovementEvent event, const std::string&) {
            WeaponSmeltAnimationEvent(armature, event);
        }));
    m_dimmer->setOpacity(kSuccessShade);
    // As a child of the dimmer, the strike is drawn with it.
    m_dimmer->addNode(strike);
}

void SmeltPage::WeaponSmeltAnimationEvent(Armature& armature, platform::MovementEvent event)
{
    // Each event other than the start counts as the end of the strike.
    if (event == platform::MovementEvent::Start)
        return;
    armature.removeFromParent();
    WeaponSmeltResult();
}

void SmeltPage::WeaponSmeltResult()
{
    // exitForm drops the dimmer and the weapon together, so this check also keeps the lines below
    // from reading an empty slot.
    if (!m_dimmer)
        return;
    world().checkAchieveSmeltWeapon(*m_weapon);
    if (isAtLimit(*m_weapon))
        WeaponSmeltMax();
    m_dimmer->setOpacity(0);
    hero().updateAllAttribute();
    showSlotDetail();
    // Until this is set, endAttempt leaves the dimmer in place, so details that open or close
    // earlier do not cut the attempt short.
    m_resultShown = true;
    // Without details on the screen no notice of their opening is to be expected, so the attempt
    // ends here.
    if (!shownForm(FormId::WeaponDetail))
        endAttempt();
    overlay().checkFightingValueEnd();
    world().keyCondition->hitKeyConditionsEnd(kDiamondStep);
    menu().saveInUI();
}

// The last level adds a star, and with it the weapon's place in the sorted lists changes.
void SmeltPage::WeaponSmeltMax()
{
    // Taking the weapon out and acquiring it again gives it its new place. m_weapon holds a
    // reference, which keeps it alive in between.
    hero().removeAEquipment(m_weapon);
    hero().acquireAEquipMent(m_weapon, true);
    // A worn weapon must not stand in the bag too, where acquiring it may have put it.
    if (std::ranges::count(hero().worn, m_weapon) > 0)
        std::erase(hero().bag, m_weapon);
    // Draws the cells anew, as their indices may now mean other weapons.
    putIntoSlot(m_weapon);
}

void SmeltPage::endAttempt()
{
    if (m_resultShown)
        closeDimmer();
}

void SmeltPage::closeDimmer()
{
    m_resultShown = false;
    // The member is emptied before closeForm runs, so a call that comes back here during closing
    // finds nothing left to close.
    if (m_dimmer)
        closeForm(std::exchange(m_dimmer, nullptr));
}

} // namespace game
