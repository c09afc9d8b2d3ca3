#pragma once

#include "forms/menu/MenuList.h"
#include "forms/menu/MenuPage.h"
#include "platform/armature/Armature.h"

namespace game {

class frmBlackStencil;

/// Strengthens the weapon or crystal in its slot: for gold at a risk, or for diamonds with certainty.
class SmeltPage : public MenuPage {
public:
    explicit SmeltPage(frmAttribeMain& menu);

    static bool checkCanSmelt(const Weapon* weapon);
    /// Turns to this page with the weapon in the slot, or says that it cannot be strengthened.
    void jumpToSmeltEquip(Weapon* weapon);

    void initForm(bool fresh) override;
    void EnterFormActionFinished() override;
    void updateTablesSlide() override;
    void paint() override;
    void dismissDialogs() override;
    void exitForm() override;
    void weaponDetailOpened() override { endAttempt(); }
    void weaponDetailClosed() override { endAttempt(); }

private:
    enum class Payment { Gold, Diamonds };

    void initSmeltTables();
    void updateSmeltTables();
    void updateSmeltStrengthen();
    /// None empties the slot.
    void putIntoSlot(Weapon* weapon);
    void showSlotDetail();

    void BtnSmeltItems_Click(int index);
    void BTNSmeltStrengthen_Click();
    void BTN_SMELT_NEEDSTRENGTHEN_Click();
    void BTN_SMELT_UNLOAD_Click();

    // An attempt, from first to last.
    void BTN_SMELT_COMMON_Click(Payment payment);
    void EQUIPMENT_SMELT_CallBack(FormResult answer);
    void SmeltActionFinished();
    void failAttempt();
    void passAttempt();
    void WeaponSmeltAnimationEvent(Armature& armature, platform::MovementEvent event);
    void WeaponSmeltResult();
    void WeaponSmeltMax();
    /// Lifts the dimmer, but only once the result is on the screen.
    void endAttempt();
    void closeDimmer();

    /// Of the next attempt on the weapon in the slot.
    int price(Payment payment) const;

    CellGrid m_grid;
    ui::Widget* m_slot;
    ui::Widget* m_slotIcon;
    ui::Widget* m_money;
    ui::Widget* m_diamonds;
    ui::Widget* m_moneyPrice;
    ui::Widget* m_diamondPrice;
    ui::Widget* m_fightingValue;
    RefPtr<Weapon> m_weapon;          ///< In the slot.
    RefPtr<frmBlackStencil> m_dimmer; ///< Covers the menu during an attempt.
    Payment m_payment = Payment::Gold;
    bool m_resultShown = false;
};

} // namespace game
