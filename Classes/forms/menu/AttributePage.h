/*
 * Declares a page that looks up its labels once, at construction, and afterwards only writes to
 * them.
 */
#pragma once

#include "forms/menu/AttributeLabels.h"
#include "forms/menu/MenuPage.h"

namespace game {

/// The hero's portrait and all his numbers, read anew each tick.
class AttributePage : public MenuPage {
public:
    explicit AttributePage(frmAttribeMain& menu);

    void initForm(bool fresh) override;
    void EnterFormActionFinished() override;
    void paint() override;

private:
    void updateCurrentHeroPortrait();

    // The base class is constructed before these initialisers run, so menu() and find() can
    // already be used in them.
    AttributeLabels m_attributes{menu(), "ATL_ATT_"};
    ui::Widget* m_level = find("ATL_ATT_LEVEL");
    ui::Widget* m_money = find("ATL_ATT_MONEY");
    ui::Widget* m_diamonds = find("ATL_ATT_DIAMOND");
    ui::Widget* m_fury = find("ATL_ATT_CURSP");
    ui::Widget* m_experienceBar = find("PB_HERO_EXP");
    ui::Widget* m_fightingValue = find("ATL_ATT_FIGHTING");
};

} // namespace game
