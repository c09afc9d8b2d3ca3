#pragma once

#include "core/tables/Prize.h"
#include "screens/dungeons/DungeonForm.h"

namespace game {

struct TowerSet;

/// The daily box of a tower floor. Its argument is the hero's `TowerSet` of that floor.
class frmTowerReward : public DungeonForm {
public:
    frmTowerReward();

    void initForm(const FormArgument&) override;

protected:
    bool init() override;

private:
    void showItems();
    void updateRewardState();
    void BTN_RECEIVE_Click();
    void ExitForm();

    RefPtr<TowerSet> m_floor;
    RewardList m_items;
    /// Where the layout puts the row of cells, which stands in the middle of the room that it is given.
    float m_itemsLeft = 0;
};

} // namespace game
