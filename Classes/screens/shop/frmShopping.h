#pragma once

#include "core/items/ItemIds.h"
#include "core/items/Merchant.h"
#include "forms/menu/MenuList.h"

#include <optional>

namespace game {

/// A merchant's stock on one tab, and on the other what the hero can sell there. Its argument is the `Merchant`.
class frmShopping : public frmBase {
public:
    frmShopping();
    ~frmShopping() override;

    bool init() override;
    void initForm(const FormArgument& merchant) override;

    /// Of the selected entry; `None` and 0 without one.
    Currency getPriceType() const;
    int getSinglePrice() const;
    static int getGoodsBaseSinglePrice(const GoodsBase& goods, bool sell);
    int getWeaponSinglePrice(const Weapon& weapon, bool sell) const;

private:
    enum class Tab { Buy, Sell };

    void update(float) override;
    void BTN_EXIT_Click();

    // ---- Tabs and the grid

    void BTN_SHOP_CONTROL_Click(Tab tab);
    void UpdateControlsWithTables();
    void updateShopObjectList();
    void initShopForm(bool rewind);
    void initShoppingTables();
    void updateShoppingTables();
    void handleShopTables() { m_grid->cull(); } // NOLINT(bugprone-unchecked-optional-access): made in init
    void showGoodsCell(ui::Widget& cell, const GoodsBase* goods) const;
    bool isSelling() const { return m_tab == Tab::Sell; }

    // ---- The selection

    void BtnShopItems_Click(int index);
    void BTN_GOODS_WP_Click();
    void BTN_GOODS_TOP_Click();
    void displayGoods(const GoodsBase& goods);
    void displayWeapon(Weapon* weapon);
    void EquipDisplayAttribeFinished(FormResult result) override;
    void DismissAllShopItemsDialog();
    void dropSelection();
    /// Empty without a selection.
    RewardItem selected() const;

    // ---- The quantity and the total

    void BTN_NUM_ADD_Click(ui::Widget&, ui::TouchPhase phase) { touchQuantity(+1, "BTN_NUM_MINUS", phase); }
    void BTN_NUM_MINUS_Click(ui::Widget&, ui::TouchPhase phase) { touchQuantity(-1, "BTN_NUM_ADD", phase); }
    void touchQuantity(int step, std::string_view otherButton, ui::TouchPhase phase);
    void stepQuantity(int step);
    void updateGoodsCount();
    void displayGoodsCount();
    void hideAllPriceType();
    void showWallet();
    int total() const;

    // ---- Trading: frmShoppingTrade.cpp

    void BTN_SHOP_CONFIRM_Click();
    void sell(const RewardItem& entry);
    void offerPurchase();
    void BUY_CallBack(FormResult result);
    void buy(const RewardItem& entry);
    void BTN_SELL_ALL_Click();
    void BTN_SELL_ALL_CallBack(FormResult color);
    bool checkHaveCommonGoods(int color) const;
    void SELL_ALL_CallBack(FormResult result);
    void refreshAfterTrade();
    bool canAfford() const;

    RefPtr<Merchant> m_merchant;
    std::optional<CellGrid> m_grid;
    RewardList m_entries;
    Tab m_tab = Tab::Buy;
    int m_quantity = 1;
    bool m_hasStepped = false; ///< Since the finger went down on a quantity button.
    int m_colorToSell = 0;
};

} // namespace game
