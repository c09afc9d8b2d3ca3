#pragma once

#include "forms/menu/MenuPage.h"
#include "forms/menu/frmSacrificeTypeDialog.h"

namespace game {

/// Turns tokens, gold or diamonds into a random prize, and shows six pieces that could be won.
class SacrificePage : public MenuPage {
public:
    explicit SacrificePage(frmAttribeMain& menu);

    void initForm(bool fresh) override;
    void EnterFormActionFinished() override;
    void paint() override;
    void updateTablesWithNewTips() override;
    void dismissDialogs() override { highlight(kNoKind); }
    void exitForm() override { m_showcase.clear(); }

    /// Asks how to draw with this kind of token, as a tap on its button does.
    void BTN_SACRIFICE_CONTROL_Click(int kind);

private:
    static constexpr int kNoKind = -1;

    void checkSacrificeList();
    void updateDisplaySacrifice();
    void BTN_DISPLAY_WP_Click(int index);
    void highlight(int kind);

    void prepareSacrifice();
    void BTN_SACRIFICETYPE_CallBack(FormResult result, SacrificeDraw draw);
    int dropGroupOf(SacrificeDraw draw) const;
    /// Takes the tokens, or the price when `inMoney`. False when the hero has too little.
    bool pay(SacrificeDraw draw, bool inMoney);
    /// Moves the guarantee on, or tells the guide that its draw is done.
    void countDraw() const;
    void exhibitionSacrifice(SacrificeDraw draw, bool inMoney);
    void BTN_SACRIFICERESULT_CallBack(FormResult result);

    std::vector<ui::Widget*> m_kindButtons;
    std::vector<ui::Widget*> m_tokenCounts;
    std::vector<ui::Widget*> m_cells;
    std::vector<RefPtr<Weapon>> m_showcase; ///< Templates.
    int m_kind = 0;
};

} // namespace game
