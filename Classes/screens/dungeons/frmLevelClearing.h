#pragma once

#include "core/tables/Prize.h"
#include "screens/dungeons/DungeonForm.h"
#include "screens/dungeons/DungeonRules.h"

namespace game {

enum class Currency;

/// The results of a won run: its grade, its reward and six boxes. It neither saves nor leaves the level; the level's
/// script does both after the countdown that closing starts.
class frmLevelClearing : public DungeonForm {
public:
    frmLevelClearing();
    ~frmLevelClearing() override;

    void initForm(const FormArgument&) override;

private:
    static constexpr int kBoxCount = 6;
    static constexpr int kPreciousBox = 0;

    struct Box {
        ui::Widget* button = nullptr;
        ui::Widget* word = nullptr;
        RefPtr<ui::Widget> cell;
        /// A template; empty until it is rolled.
        RewardItem reward;
    };

    bool init() override;
    void update(float) override;
    /// Blocks input until then.
    void after(float seconds, std::function<void()> step);
    void showRun();
    void calculateTotalEvaluate();
    void calculateRewardAttribe();
    void UnlockSystemFunction();
    void UnlockEquipMent();
    void BTN_CLOSED_SELF_Click();
    void recordClear();

    // ---- The boxes

    void initBox(int index);
    RewardItem createAGoods(int dropGroup) const;
    void rollPreciousReward();
    void visibleBOX();
    void offerPreciousBox();
    void addGuide(ui::Widget& widget, float scale = 1, Point at = {});
    static void showPrice(const Box& box, Currency currency, int price);
    void BTN_BOX_Click(int index);
    void offerToBuy(int index, Currency currency, int price);
    void dealRewardBox(int index);
    void rewardDoneCallback(int index);
    void showReward(const Box& box);
    void checkFreeBox();

    const DungeonMode m_mode;
    const int m_difficulty;
    RefPtr<DuplicateInfos> m_dungeon;
    ui::Widget* m_money = nullptr;
    ui::Widget* m_diamonds = nullptr;
    ui::Widget* m_experienceBar = nullptr;
    ui::Widget* m_closeButton = nullptr;

    std::array<Box, kBoxCount> m_boxes;
    /// The run as the panel shows it, and as it is graded: the hero's clock runs on under the screen.
    struct {
        int seconds = 0;
        int kills = 0;
        int damage = 0;
    } m_run;
    Grade m_grade = Grade::None;
    bool m_hadSS = false; ///< Before this run, at this difficulty.
    int m_freeCommonBoxes = 0;
    bool m_preciousIsFree = false;
    int m_preciousPrice = 0;
    bool m_freeBoxesDone = false;
};

} // namespace game
