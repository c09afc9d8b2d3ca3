#pragma once

#include "forms/menu/MenuList.h"
#include "forms/menu/MenuPage.h"
#include "forms/menu/SkillPanel.h"

namespace game {

/// Lists the hero's skills, raises and resets them, and lets the live hero perform the selected one.
class SkillPage : public MenuPage {
public:
    explicit SkillPage(frmAttribeMain& menu);

    void initForm(bool fresh) override;
    void EnterFormActionFinished() override;
    void updateTablesSlide() override { m_list.updateSlide(); }
    void paint() override;
    void updateTablesWithNewTips() override;
    void dismissDialogs() override { select(kNoRow); }
    void exitForm() override;
    void tabChanged() override { cleanSkillPoint(); }

private:
    enum class SkillTable { Initiative, Passive };
    static constexpr int kNoRow = -1;

    /// None for a row that the current table does not have.
    Skill* skillAt(int row) const;
    const std::vector<RefPtr<Skill>>& skills() const;

    void initSkillTables();
    void markCurrentTable();
    void updateSkillTables();
    void updateSkillItemWithNewTips();
    void select(int row);
    static bool refusedInTutorial();

    void ButtonSkillControls_Click(SkillTable table);
    void BtnSkillItems_Click(int row);
    void BtnSkillPointAdd_Click(int row, ui::TouchPhase phase);
    void BtnSkillPointMinus_Click(int row);
    void ButtonSkillSublime_Click();
    void BTN_SKILL_SUBLIME_CallBack(FormResult answer);

    void cleanSkillPoint();
    void confirmSkillPoint();
    void AutomaticConfirmSkillPoint();
    void sublimeSkillPoint();

    MenuList m_list;
    SkillPanel m_panel;
    ui::Widget* m_freePointsLabel;
    ui::Widget* m_fightingValue;
    std::vector<RefPtr<ui::Widget>> m_rows; ///< The "BTN_SKILL" of each.
    SkillTable m_table = SkillTable::Initiative;
    int m_selectedRow = kNoRow;
    int m_freePoints = 0; ///< The hero's, less those of a raise that is not yet committed.
};

} // namespace game
