/*
 * Runs the equipment tab, where the player inspects, wears, takes off, compares, strengthens and
 * discards weapons. A tap on a bag cell or a worn slot selects it and opens its dialog; the
 * dialog's buttons then look the weapon up again through the selection. Changes of what is worn go
 * through changeWorn, which recalculates the hero and rebuilds the bag list. Cells are tied to
 * weapons only by index, so the list has to be rebuilt whenever the bag changes.
 */
#include "forms/menu/EquipPage.h"

#include "actors/hero/ZHero.h"
#include "core/audio/MusicInfo.h"
#include "core/ids/GuideScenario.h"
#include "core/input/KeyCondition.h"
#include "core/items/Weapon.h"
#include "core/tables/Record.h"
#include "forms/menu/SmeltPage.h"
#include "forms/overlay/frmPromptTips.h"
#include "platform/armature/Armature.h"

#include <algorithm>

namespace game {
namespace {

using SlotNames = std::array<std::string_view, kWornSlotCount>;
// The three name tables share one order, which is also that of hero().worn and of getWeaponType():
// a weapon's type is the index of its slot.
constexpr SlotNames strBTNEquipedWeaponName{"BTN_EquipedSword", "BTN_EquipedNecklace", "BTN_EquipedStone",
                                            "BTN_EquipedRing", "BTN_EquipCloth"};
constexpr SlotNames strBTNShowingWeaponName{"BTN_SHOW_SWORD", "BTN_SHOW_NECKLACE", "BTN_SHOW_STONE", "BTN_SHOW_RING",
                                            "BTN_SHOW_CLOTH"};
constexpr SlotNames strIMGEquipedWeaponName{"IMG_EquipedSword", "IMG_EquipedNecklace", "IMG_EquipedStone",
                                            "IMG_EquipedRing", "IMG_EquipCloth"};

constexpr int kColumns[] = {25, 115, 205};
constexpr Point kDialogPlace{437, 24};
// The comparison opens in the half of the screen that the selected cell is not in.
constexpr Point kCompareAbove{450, 240};
constexpr Point kCompareBelow{450, 60};
constexpr int kBestMarkZ = 1000;

// Only the image over the button changes. The button stays as touchable as it was, so its handler
// has to check the condition itself.
void veil(ui::Widget* button, bool veiled)
{
    button->find("IMG_LENS")->setVisible(veiled);
}

// Adds a node each time and removes none. The marks do not pile up because updateEquipTables runs
// only on cells that build has just made.
void addBestEquipMent(ui::Widget& cell)
{
    cell.addNode(frmAttribeMain::playArmature("Blink", 0), kBestMarkZ);
}

} // namespace

EquipPage::EquipPage(frmAttribeMain& menu) : MenuPage(menu, Layout::MenuEquip)
{
    for (int slot = 0; slot < kWornSlotCount; ++slot) {
        m_slots.push_back({menu.onClick(strBTNEquipedWeaponName[slot], [this, slot] { BTNEquipedWeapon_Click(slot); }),
                           find(strBTNShowingWeaponName[slot]), find(strIMGEquipedWeaponName[slot])});
    }
    m_comparison.add(Attribute::MaxHP, find("ATL_COMPARE_MAXHP"));
    m_comparison.add(Attribute::MaxMP, find("ATL_COMPARE_MAXMP"));

    m_bag.onMove([this] { dismissDialogs(); });
    // In the tutorial a slip of the finger must not close the dialog that the guide points at.
    m_bag.view().onScroll(menu.lifetime().guard([this] {
        // followView also runs the move handler set above, so leaving it out is what keeps the
        // dialogs open.
        if (!world().tutorialMode)
            m_bag.followView();
    }));
    onClick("SV_EQUIP", &EquipPage::dismissDialogs);
    onClick("BTN_HITEQUIP", &EquipPage::BTN_HITEQUIP_Click);
    onClick("BTN_EquipedR", &EquipPage::ButtonEquiped_Click);
    onClick("BTN_StrengthenEquipR", &EquipPage::BTNEquipSmelt_Click);
    onClick("BTN_CompareEquipR", &EquipPage::ButtonEquipCompare_Click);
    onClick("BTN_SellEquipR", &EquipPage::ButtonEquipDiacard_Click);
    onClick("BTN_EQUIPED_STRENGTHEN", &EquipPage::BTNEquipSwordSmelt_Click);
    onClick("BTN_EQUIPED_UNLOAD", &EquipPage::BTNEquipedUNLoad_Click);
}

void EquipPage::initForm(bool fresh)
{
    if (fresh) {
        // Has to be cleared before updateTablesWithNewTips below, which copies it to the tab's
        // mark.
        world().newTips.bEquipMentNewTips = false;
        hero().CheckNearestEquipMent();
    }
    selectWornSlot(kNoWornSlot);
    // Stays hidden during the opening animation; EnterFormActionFinished shows it again.
    m_bag.slider().setVisible(false);
    initEquipTables();
    // Only opening the page goes back to the top. The other callers of initEquipTables do not
    // rewind.
    m_bag.rewind();
    updateTablesWithNewTips();
    updateCurrentHeroName();
    RefreshEquipedSword();
    hero().ResetFightingValue(*m_fightingValue);
    playOpening(0);
}

void EquipPage::EnterFormActionFinished()
{
    playAnimations({1, 2, 3, 6});
    m_bag.slider().setVisible(true);
    // The exchange clears the request as it reads it, so the best pieces are put on once and not
    // at each later opening.
    if (std::exchange(world().handOver.wearBestRequested, false))
        RefreshBestEquipedSword();
}

void EquipPage::updateTablesSlide()
{
    m_bag.updateSlide();
    // The grid is padded to whole rows: seven weapons make nine cells, of which the last two have
    // to stay disabled.
    m_bag.enableFirst(hero().bag.size());
}

void EquipPage::paint()
{
    m_bag.cull();
    m_attributes.show(hero().attributes);
    m_money->setNumber(hero().getMoney());
    m_diamonds->setNumber(hero().getDiamond());
    hero().updateFightingValue(*m_fightingValue);
}

void EquipPage::updateTablesWithNewTips()
{
    menu().showTabMark(MenuTab::Equipment, world().newTips.bEquipMentNewTips);
}

// The worn slot is deselected, but the bag's selection survives, since cleanItemsEffect ends only
// the blinking. selectedWeapon() therefore still answers after this call, while
// selectedWornWeapon() gives null.
void EquipPage::dismissDialogs()
{
    for (const Layout layout : {Layout::Dialog0, Layout::Dialog1, Layout::EquipCompare})
        hideDialog(layout);
    menu().DisposeWeaponAttribeDialog();
    m_bag.cleanItemsEffect();
    selectWornSlot(kNoWornSlot);
}

void EquipPage::updateCurrentHeroName()
{
    for (const int heroId : {0, 1})
        find(fmt::format("IMG_EQUIPH{}_NAME", heroId))->setVisible(heroId == world().heroID);
}

// ---- The bag

void EquipPage::initEquipTables()
{
    m_bag.build(hero().bag.size(), kColumns, [this](int index) { BtnEquipItems_Click(index); });
    updateEquipTables();
}

void EquipPage::updateEquipTables()
{
    for (ui::Widget* cell : m_bag.cells()) {
        // A cell's tag is its index in the bag. Padding cells have no weapon, hence the null
        // checks below.
        const Weapon* weapon = rowAt(hero().bag, cell->tag());
        CellGrid::showWeapon(*cell, weapon);
        cell->find("IMG_ITEMS_LENS")->setVisible(weapon && !hero().checkWearEquipMent(*weapon));
        if (weapon && weapon->best)
            addBestEquipMent(*cell);
    }
    updateEquipItemWithNewTips();
}

void EquipPage::updateEquipItemWithNewTips()
{
    for (ui::Widget* cell : m_bag.cells()) {
        const Weapon* weapon = rowAt(hero().bag, cell->tag());
        cell->find("IMG_NEW_TIPS")->setVisible(weapon && weapon->newTips);
    }
}

Weapon* EquipPage::selectedWeapon() const
{
    return rowAt(hero().bag, m_bag.selectedIndex());
}

void EquipPage::BtnEquipItems_Click(int index)
{
    // Runs before the lookup, so a tap on a cell without a weapon still closes what was open.
    dismissDialogs();
    Weapon* weapon = rowAt(hero().bag, index);
    if (!weapon)
        return;
    m_bag.updateItemsEffect(index);
    // Has to follow updateItemsEffect, which makes the previously selected cell touchable again,
    // and that may be this same cell.
    m_bag.selectedCell()->setTouchable(false);
    showDialog(Layout::Dialog0, kDialogPlace);
    menu().EnterEquipDisplayWithAction(frmAttribeMain::kDetailLeft, weapon);
    // Opening the details counts as having seen the weapon; the next call takes the mark off its
    // cell.
    weapon->newTips = false;
    updateEquipItemWithNewTips();
    veil(find("BTN_EquipedR"), !hero().checkWearEquipMent(*weapon));
    veil(find("BTN_StrengthenEquipR"), !SmeltPage::checkCanSmelt(weapon));
    // The same tap can complete any of these steps, so all are reported and the page need not know
    // which one the guide is at.
    reportSteps({GuideStep::SelectEquipment, GuideStep::SelectSecondEquipment, GuideStep::SelectSecondEquipmentAgain,
                 GuideStep::SelectThirdEquipment, GuideStep::SelectThirdEquipmentAgain});
    playEffect(Sound::Click);
}

void EquipPage::ButtonEquipDiacard_Click()
{
    menu().ask("是否确定丢弃该装备"_gbk, [this](FormResult answer) { BTN_EQUIP_DIACARD_CallBack(answer); });
    playEffect(Sound::Click);
}

void EquipPage::BTN_EQUIP_DIACARD_CallBack(FormResult answer)
{
    // Looked up when the answer arrives rather than kept from the question, so a selection that is
    // gone by then ends the matter here.
    Weapon* weapon = selectedWeapon();
    if (answer != FormResult::Yes || !weapon)
        return;
    hero().removeAEquipment(weapon);
    dismissDialogs();
    // The removal shifts the indices of later weapons. Rebuilding gives the cells matching tags
    // and drops the selection.
    initEquipTables();
}

// ---- The worn slots

void EquipPage::RefreshEquipedSword()
{
    for (int slot = 0; slot < kWornSlotCount; ++slot)
        showWornSlot(slot);
    // With all slots empty, neither the dialogs nor the attributes are touched.
    if (std::ranges::any_of(hero().worn, [](const Weapon* weapon) { return weapon != nullptr; })) {
        dismissDialogs();
        hero().refreshAttributes();
    }
}

void EquipPage::showWornSlot(int slot)
{
    CellGrid::showWeaponSlot(*m_slots[slot].button, *m_slots[slot].icon, hero().worn[slot]);
}

void EquipPage::selectWornSlot(int slot)
{
    m_selectedSlot = slot;
    for (int i = 0; i < kWornSlotCount; ++i) {
        // The selected slot is the one that is not bright. kNoWornSlot equals no index, so it
        // brightens all of them.
        m_slots[i].button->setBright(i != slot);
        m_slots[i].frame->setBright(i != slot);
    }
}

Weapon* EquipPage::selectedWornWeapon() const
{
    return m_selectedSlot == kNoWornSlot ? nullptr : hero().worn[m_selectedSlot].get();
}

void EquipPage::BTNEquipedWeapon_Click(int slot)
{
    world().addATalkingData("查看装备武器");
    Weapon* weapon = hero().worn[slot];
    // An empty slot leaves the open dialogs and the selection as they are.
    if (!weapon)
        return;
    dismissDialogs();
    // Has to come after dismissDialogs, which resets the selected slot.
    selectWornSlot(slot);
    reportSteps({GuideStep::SelectWornEquipment});
    showDialog(Layout::Dialog1, kDialogPlace);
    menu().EnterEquipDisplayWithAction(frmAttribeMain::kDetailRight, weapon);
    playEffect(Sound::Click);
    veil(find("BTN_EQUIPED_STRENGTHEN"), !SmeltPage::checkCanSmelt(weapon));
}

// ---- Wearing

void EquipPage::changeWorn(int slot, Weapon* weapon)
{
    // Buff effects come off before the change and go back on after the recalculation, which would
    // otherwise drop what they had added.
    hero().removeAllBuffAffect();
    // Holds a reference of its own, so the weapon outlives the moment between leaving the slot and
    // entering the bag.
    if (const RefPtr<Weapon> former = hero().worn[slot]) {
        hero().unfixAEquipMent(slot);
        hero().addAEquipMent(former);
    }
    if (weapon)
        hero().fixAEquipMent(slot, weapon);
    hero().updateAllAttribute();
    hero().addAllBuffAffect();

    showWornSlot(slot);
    // This resets m_selectedSlot. The slot is passed by value, so a caller may hand in
    // m_selectedSlot itself.
    dismissDialogs();
    initEquipTables();
}

void EquipPage::ButtonEquiped_Click()
{
    Weapon* weapon = selectedWeapon();
    // The type is used as a slot index below, so a negative one cannot be worn.
    if (!weapon || weapon->getWeaponType() < 0)
        return;
    overlay().checkFightingValueBegin();
    if (hero().level < weapon->level)
        return frmAttribeMain::refuse("等级不足，暂时无法装备"_gbk);
    if (!hero().checkWearEquipMent(*weapon))
        return frmAttribeMain::refuse("无法装备该类型装备"_gbk);
    changeWorn(weapon->getWeaponType(), weapon);
    overlay().checkFightingValueEnd();
    reportSteps({GuideStep::WearEquipment, GuideStep::WearSecondEquipment, GuideStep::WearThirdEquipment});
    playEffect(Sound::Equipped);
}

void EquipPage::BTNEquipedUNLoad_Click()
{
    if (m_selectedSlot == kNoWornSlot)
        return;
    overlay().checkFightingValueBegin();
    world().addATalkingData("卸载武器");
    // A null weapon only empties the slot: the former piece goes to the bag and nothing takes its
    // place.
    changeWorn(m_selectedSlot, nullptr);
    overlay().checkFightingValueEnd();
    playEffect(Sound::Unequipped);
    hero().CheckNearestEquipMent();
}

void EquipPage::RefreshBestEquipedSword()
{
    overlay().checkFightingValueBegin();
    for (Weapon* weapon : hero().inventory) {
        // If two flagged pieces share a type, the later one stays on, because changeWorn sends the
        // earlier one back to the bag.
        if (weapon->best)
            changeWorn(weapon->getWeaponType(), weapon);
    }
    overlay().checkFightingValueEnd();
}

void EquipPage::BTN_HITEQUIP_Click()
{
    playEffect(Sound::Click);
    RefreshBestEquipedSword();
    const bool guided = world().scriptVar(ScriptVar::Guide) == guide_scenario::kFirstDraw;
    overlay().showText(guided ? "现在请自由选择需要装备的武器" : "已更换最高战力装备");
    reportSteps({GuideStep::WearBest});
}

// ---- Comparing and strengthening

void EquipPage::ButtonEquipCompare_Click()
{
    Weapon* weapon = selectedWeapon();
    if (!weapon || weapon->getWeaponType() < 0)
        return;
    // World y grows upwards. A cell in the lower half opens the dialog at y 240, one in the upper
    // half at y 60, so the cell stays in sight.
    const bool cellIsLow = m_bag.selectedCell()->worldPosition().y < kScreenHeight / 2;
    showDialog(Layout::EquipCompare, cellIsLow ? kCompareAbove : kCompareBelow);
    updateEquipCompareDialog(*weapon);
    playEffect(Sound::Click);
}

// Tries the weapon on without the bag or the widgets noticing: the slot's pointer is swapped, the
// attributes are calculated, and the swap is undone. Both sets are calculated without buffs, so
// their difference comes from the weapon alone.
void EquipPage::updateEquipCompareDialog(Weapon& weapon)
{
    // Recomputing drops what buffs have added, and a weaker piece would cut the hero's health.
    const Attributes untouched = hero().attributes;
    // A reference, so that the exchange changes the hero's slot and not a copy.
    RefPtr<Weapon>& slot = hero().worn[weapon.getWeaponType()];
    const RefPtr<Weapon> worn = std::exchange(slot, &weapon);
    hero().updateAllAttribute();
    const Attributes candidate = hero().attributes;
    // The former piece must be back before the second calculation, which supplies the current side
    // of the comparison.
    slot = worn;
    hero().updateAllAttribute();
    m_comparison.compare(hero().attributes, candidate);
    hero().attributes = untouched;
}

void EquipPage::strengthen(Weapon* weapon)
{
    // The cast is unchecked, so the page registered for this tab has to be a SmeltPage. Without a
    // page or a weapon only the click is heard.
    if (auto* smelting = static_cast<SmeltPage*>(menu().page(MenuTab::Smelt)); smelting && weapon)
        smelting->jumpToSmeltEquip(weapon);
    playEffect(Sound::Click);
}

void EquipPage::BTNEquipSmelt_Click()
{
    strengthen(selectedWeapon());
}

void EquipPage::BTNEquipSwordSmelt_Click()
{
    strengthen(selectedWornWeapon());
    reportSteps({GuideStep::SmeltWornEquipment});
}

} // namespace game
