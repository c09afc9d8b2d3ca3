#pragma once

#include "screens/dungeons/DungeonForm.h"

namespace game {

/// One chapter box and its contents. Takes the hero's `DuplicateReward`; reports `Yes` when it is received.
class frmLevelReward : public DungeonForm {
public:
    frmLevelReward() : DungeonForm(FormId::LevelReward, LayerClass::Dialog) {}

    void initForm(const FormArgument& argument) override;

private:
    bool init() override;
    void update(float) override;
    void showItems();
    void showState();
    void BTN_RECEIVE_Click();
    void PrepareExitForm();

    ui::Widget* m_root = nullptr;
    RefPtr<DuplicateReward> m_box;
    int m_boxIndex = 0; ///< Within its chapter.
    int m_idleTicks = 0;
};

} // namespace game
