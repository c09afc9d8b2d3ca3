#pragma once

#include "core/items/Mission.h"
#include "forms/menu/MenuList.h"
#include "forms/menu/MenuPage.h"

namespace game {

/// The hero's main or side missions, and the text, targets and rewards of the selected one.
class MissionPage : public MenuPage {
public:
    explicit MissionPage(frmAttribeMain& menu);

    void initForm(bool fresh) override;
    void EnterFormActionFinished() override;
    void updateTablesSlide() override { m_list.updateSlide(); }
    void paint() override { m_list.cull(); }
    void updateTablesWithNewTips() override;
    void dismissDialogs() override { select(kNoRow); }
    void exitForm() override;

private:
    static constexpr int kNoRow = -1;

    void checkMissionList();
    void initMissionTables();
    void updateMissionTables();
    void updateMissionButtonList();
    void updateMissionItemWithNewTips();
    /// Marks the row and shows its mission, which cannot change while the menu is open.
    void select(int index);
    void DisplayMissionDescribe(const Mission* mission);
    /// False if there was nothing to list.
    bool DisplayMissionReward(const Mission& mission);
    ui::Widget* addReward(std::string_view stencil, Point position);
    ui::Widget* addNamedReward(const GbkText& name, int count, int line);

    void ButtonMissionControls_Click(MissionKind kind);
    void BtnMissionItems_Click(int index);

    MenuList m_list{menu(), "SV_MISSION", "SLD_MissionItems"};
    MissionKind m_kind = MissionKind::Main;
    std::vector<RefPtr<Mission>> m_missions;
    std::vector<RefPtr<ui::Widget>> m_rows; ///< Their buttons, one for each mission.
    ui::Widget* m_mainButton = find("BTN_MAIN_MISSION");
    ui::Widget* m_branchButton = find("BTN_LINE_MISSION");
    ui::Widget* m_rewards = find("PNL_MISSION_REWARD");
    ui::Widget* m_rewardStencils = find("PNL_REWARD_STENCILS");
};

} // namespace game
