#pragma once

#include "core/items/ItemIds.h"
#include "forms/menu/MenuList.h"
#include "forms/menu/MenuPage.h"

namespace game {

/// The hero's goods, in a list of common and a list of rare ones.
class PropPage : public MenuPage {
public:
    explicit PropPage(frmAttribeMain& menu);

    void initForm(bool fresh) override;
    void EnterFormActionFinished() override;
    void updateTablesSlide() override { m_grid.updateSlide(); }
    void paint() override;
    void updateTablesWithNewTips() override;
    void dismissDialogs() override;
    void exitForm() override;

private:
    void checkGoodsList();
    void initPropTables();
    void updatePropTables();
    void updatePropItemWithNewTips();
    void updatePropButtonList();
    /// None without a selection.
    GoodsBase* selectedGoods() const;

    void ButtonPropControls_Click(SellKind list);
    void PropSV_Click();
    void BtnPropItems_Click(int index);
    void BTN_PROP_USING_Click();
    void BTN_PROP_USING_CallBack(FormResult);
    void BTN_PROP_DIACARD_Click();
    void BTN_PROP_DIACARD_CallBack(FormResult answer);

    CellGrid m_grid{menu(), "SV_PROP", "SLD_PROPItems", "BTN_PropPage"};
    SellKind m_list = SellKind::Common;
    std::vector<RefPtr<GoodsBase>> m_goods;
    RefPtr<GoodsBase> m_inUse; ///< It has had its effect, and is paid for when its message closes.
    bool m_showsCoolDowns = false;
    ui::Widget* m_name = find("LBL_PROP_NAME");
    ui::Widget* m_description = find("LBL_PROP_SHORTDES");
    ui::Widget* m_price = find("ATL_PROP_VALUE");
    ui::Widget* m_moneyIcon;
    ui::Widget* m_diamondIcon;
};

} // namespace game
