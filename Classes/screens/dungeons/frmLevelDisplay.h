#pragma once

#include "screens/dungeons/DungeonForm.h"

namespace game {

/// Shows what the entered dungeon drops and which weapon it calls for, and starts the run.
/// Takes the difficulty; reports `No` when the player goes back.
class frmLevelDisplay : public DungeonForm {
public:
    frmLevelDisplay() : DungeonForm(FormId::LevelEntry, LayerClass::FullScreen) {}

    void initForm(const FormArgument& argument) override;

private:
    static constexpr int kAdviceCell = 3;

    bool init() override;
    ui::Widget& cell(int index) const;
    void showDrops();
    void showAdvice();
    void BTN_YES_Click();
    void BTN_NO_Click();

    int m_difficulty = 0;
    /// By cell: three drops, then the advised weapon. Any may be none.
    std::array<RefPtr<Weapon>, kAdviceCell + 1> m_weapons;
};

} // namespace game
