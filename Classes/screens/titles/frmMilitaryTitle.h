#pragma once

#include "forms/frmBase.h"

namespace game {

struct MilitaryTitle;

/// Lists the military titles and sells the next one.
class frmMilitaryTitle : public frmBase {
public:
    frmMilitaryTitle();

    bool init() override;
    void initForm(const FormArgument&) override;

private:
    void EnterFormActionFinished();
    void AccomplishedActionFinished();
    void ExitForm();
    static bool isMilitaryNeedTeaching();

    void initTitleTables();
    void updateTitleTables();
    void checkFitTitle();
    void changeSelectedTitle(ui::Widget& button);
    void RefreshTitleDisplay();
    void RefreshCurrencyDisplay();
    void showBonuses();
    void checkPromoteNeedDiamond();
    void gain(MilitaryTitle& title);
    MilitaryTitle& selectedTitle() const;

    void BtnTitleItems_Click(ui::Widget& button);
    void BTN_PROMOTE_Click();
    void BTN_EXIT_Click();

    ui::ScrollView* m_list = nullptr;
    ui::Widget* m_details = nullptr;
    ui::Widget* m_bonuses = nullptr;
    /// Where the layout puts the bonus list; a short list sinks from there to the middle of its well.
    Point m_bonusesHome;
    ui::Widget* m_cover = nullptr;
    RefPtr<ui::Widget> m_selected; ///< The button of a row. Its tag is the title's index.
};

} // namespace game
