#pragma once

#include "core/ids/DungeonMode.h"
#include "core/tables/Prize.h"
#include "screens/dungeons/DungeonForm.h"

namespace platform {
struct HttpResponse;
}

namespace game {

class DuplicateInfos;
struct TowerSet;

/// The floors of the tower that is the current dungeon mode. With the world's online flag it is in extreme mode:
/// floors in order, one try a day, and rewards. Without it every floor is open, and none earns anything.
class frmSelectTower : public DungeonForm {
public:
    frmSelectTower();
    ~frmSelectTower() override;

    void initForm(const FormArgument&) override;
    void STARTGAME_CallBack(FormResult result);
    void BUYReviveCount_CallBack(FormResult result);
    void CheckEnterTowerTimeFromServer(const platform::HttpResponse& reply);

protected:
    bool init() override;
    void onEnter() override;
    void update(float) override;

private:
    static constexpr int kNoFloor = -1;
    static constexpr Point kItemDetailOrigin{100, 50};

    struct Floor {
        RefPtr<TowerSet> set;
        RefPtr<DuplicateInfos> dungeon;
    };

    /// Binds a button that closes the weapon details and clicks before it acts.
    void onAction(std::string_view name, void (frmSelectTower::*action)());
    const Floor* selectedFloor() const;

    // ---- The list, and the details of the chosen floor
    void loadTower();
    void checkTowerSet();
    void initTitle();
    void initTowerTable();
    void updateTowerTable();
    void paintRow(int index);
    void markRow(int index, bool selected);
    void btnResponse_Click(ui::Widget& button);
    void changeSelectedTower(int index);
    void checkFitTower();
    static void checkSVPercent(ui::ScrollView& view, double fraction);
    void RefreshTowerDisplay();
    void updateBossPortrait(int portrait);
    void checkEnterGame();
    void RefreshFirstReward(const TowerSet& set);
    void RefreshDropReward(const DuplicateInfos& dungeon);

    // ---- The two play modes
    void checkLinkNetwork();
    void checkSweepAll();
    void checkTowerSetTeaching();
    void changeMode(bool online);
    void tipsNetworkChanged(int movement);

    void BTN_START_GAME_Click();
    void BTN_BUY_DUPCOUNT_Click();
    void BTN_RECEIVE_Click();
    void BTN_REWARDBOX_Click();
    void BTN_TYPE_NET_Click();
    void BTN_TYPE_NONE_Click();
    void BTN_SWEEP_TOWER_Click();
    void BTN_TOWER_SHOP_Click();
    void BTN_EXIT_Click();
    void ExitForm();

    const DungeonMode m_mode;
    ui::ScrollView* m_list = nullptr;
    ui::Widget* m_towerValue = nullptr;
    /// Both from the bottom up.
    std::vector<Floor> m_floors;
    std::vector<RefPtr<ui::Widget>> m_rows;
    int m_selected = kNoFloor;
    RewardItem m_firstReward;
    std::array<RefPtr<Weapon>, 2> m_drops;
};

} // namespace game
