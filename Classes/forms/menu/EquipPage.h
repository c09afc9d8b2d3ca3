/*
 * Declares the equipment page, which keeps two selections apart: the bag's lives in the cell grid
 * as a cell, the worn one here as a slot number. Weapons themselves are not stored; they are
 * fetched from the hero through these selections when needed.
 */
#pragma once

#include "forms/menu/AttributeLabels.h"
#include "forms/menu/MenuList.h"
#include "forms/menu/MenuPage.h"

namespace game {

/// The five worn slots and the bag.
class EquipPage : public MenuPage {
public:
    explicit EquipPage(frmAttribeMain& menu);

    void initForm(bool fresh) override;
    void EnterFormActionFinished() override;
    void updateTablesSlide() override;
    void paint() override;
    void updateTablesWithNewTips() override;
    /// Also closes the weapon's details.
    void dismissDialogs() override;
    // Drops the cells and with them the bag's selection; initForm builds them anew.
    void exitForm() override { m_bag.clear(); }

private:
    // Must be tested before a slot number is used as an index into hero().worn.
    static constexpr int kNoWornSlot = -1;

    // The button takes the tap and carries the rank frame and any animated icon; a still picture
    // goes to the separate icon widget.
    struct WornSlot {
        ui::Widget* button;
        ui::Widget* frame;
        ui::Widget* icon;
    };

    void initEquipTables();
    void updateEquipTables();
    void updateEquipItemWithNewTips();
    void RefreshEquipedSword();
    void showWornSlot(int slot);
    void selectWornSlot(int slot);
    void updateCurrentHeroName();
    /// None without a selection.
    Weapon* selectedWeapon() const;
    // Null without a selected slot, and also when that slot is empty.
    Weapon* selectedWornWeapon() const;

    /// Puts what the slot holds into the bag, and this weapon, if any, in its place.
    void changeWorn(int slot, Weapon* weapon);
    void RefreshBestEquipedSword();
    void updateEquipCompareDialog(Weapon& weapon);
    void strengthen(Weapon* weapon);

    void BtnEquipItems_Click(int index);
    void BTNEquipedWeapon_Click(int slot);
    void ButtonEquiped_Click();
    void BTNEquipedUNLoad_Click();
    void BTN_HITEQUIP_Click();
    void ButtonEquipCompare_Click();
    void BTNEquipSmelt_Click();
    void BTNEquipSwordSmelt_Click();
    void ButtonEquipDiacard_Click();
    void BTN_EQUIP_DIACARD_CallBack(FormResult answer);

    // The last name is a prefix: the page marks are BTN_EquipPage0 to BTN_EquipPage4.
    CellGrid m_bag{menu(), "SV_EQUIP", "SLD__EquipedItems", "BTN_EquipPage"};
    std::vector<WornSlot> m_slots;
    int m_selectedSlot = kNoWornSlot;
    AttributeLabels m_attributes{menu(), "ATL_EQUIP_"};
    // Holds two labels more than the twelve, for maximum HP and MP, which the constructor adds.
    AttributeLabels m_comparison{menu(), "ATL_COMPARE_"};
    ui::Widget* m_money = find("ATL_EQUIP_MONEY");
    ui::Widget* m_diamonds = find("ATL_EQUIP_DIAMOND");
    ui::Widget* m_fightingValue = find("ATL_EQUIP_FIGHTING");
};

} // namespace game
