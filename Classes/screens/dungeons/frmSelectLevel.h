/*
 * Declares the dungeon choice screen, whose working state is a mode, a chapter, a row and a
 * difficulty. A change of chapter refills the dungeon list, rebuilds the rows and picks a new row,
 * and picking a row resets the difficulty to 0. Methods that use the chosen dungeon go through
 * m_selected, which is null when the list is empty.
 */
#pragma once

#include "core/ids/DungeonMode.h"
#include "screens/dungeons/DungeonForm.h"
#include "screens/dungeons/LevelRow.h"

namespace game {

/// Lists the dungeons of the world's current mode, and starts a run, a sweep or a chapter box.
class frmSelectLevel : public DungeonForm {
public:
    frmSelectLevel();
    ~frmSelectLevel() override;

    void initForm(const FormArgument&) override;
    void updateSliderByScrollView(ui::ScrollView& view, ui::Slider& slider) override;
    void updateScrollViewBySlider(ui::Slider& slider, ui::ScrollView& view) override;

private:
    bool init() override;
    void onExit() override;
    void update(float) override;
    /// Like `onClick`, but any touch first dismisses the guide.
    void onTap(ui::Widget* widget, std::function<void()> handler);
    void EnterActionFinished();
    void checkLinkNetwork();
    void checkSweepAll();
    void addAGuide();
    void dismissAGuide();

    void BTNStartGame_Click();
    void StartDuplicate();
    void UI_DisplayLevel_CallBack(FormResult);
    void Prepare_BUY_ACTCOUNT();
    void BTN_BUY_ACTCOUNT_CallBack(FormResult answer);
    void BTN_SWEEP_ALL_Click();
    void BTNClosedSelf_Click();

    // ---- The list and the chosen dungeon

    void initDifficultyButtons();
    void checkLevelList();
    void initLevelTables();
    void updateLevelTables();
    void initDefaultSelectedLevel();
    void BtnSelectLevel_Click(int index);
    void selectRow(int index);
    void showNoSelection();
    void BTN_LEVELMODE_Click(int difficulty);
    void setDuplicateMode(int difficulty);
    void updateSelectedMode();
    void paintLevelFrame(const DuplicateInfos& dungeon);
    void updateLevelExcuteCount(const DuplicateInfos& dungeon);
    void checkDupPingJI(const DuplicateInfos& dungeon);
    void checkDuplicateMode(const DuplicateInfos& dungeon);

    // ---- Chapters and their boxes

    void initChapterPanel();
    void turnChapter(int steps);
    void updataChapter();
    void updateRewardBox();
    void checkChapterNewBoxTips();
    void BTN_REWARD_BOX_Click(int box);
    void openRewardBox(int box);
    void BTN_NEWBOX_TIPS_Click();
    void BTN_REWARD_BOX_CallBack(FormResult);

    bool isStory() const { return m_mode == DungeonMode::Story; }

    // Fixed for the form's lifetime, so a later change of the world's mode does not affect an open
    // form.
    const DungeonMode m_mode;
    ui::ScrollView* m_list = nullptr;
    ui::Slider* m_slider = nullptr;
    ui::Widget* m_startButton = nullptr;
    ui::Widget* m_runsLeft = nullptr;
    ui::Widget* m_runPrice = nullptr;

    // Rows are built from this list in the same order, so an index into it is also an index into
    // m_rows.
    std::vector<RefPtr<DuplicateInfos>> m_shownDungeons;
    std::vector<LevelRow> m_rows;
    // Points into m_rows, so clearing or growing that vector invalidates it. initLevelTables sets
    // it to null before rebuilding.
    const LevelRow* m_selected = nullptr;
    int m_difficulty = 0;
    int m_chapter = 0; ///< From 0.
    bool m_guideShown = false;
    // Counted by update, and set to zero whenever the guide is shown or dismissed.
    int m_idleTicks = 0;
};

} // namespace game
