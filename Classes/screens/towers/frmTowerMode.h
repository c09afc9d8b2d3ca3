/*
 * Declares a form that keeps no state of its own, since the chosen tower goes straight to the
 * world.
 */
#pragma once

#include "core/ids/DungeonMode.h"
#include "screens/dungeons/DungeonForm.h"

namespace game {

/// Chooses between the two towers.
class frmTowerMode : public DungeonForm {
public:
    frmTowerMode();

    void initForm(const FormArgument&) override;

protected:
    bool init() override;

private:
    void chooseTower(DungeonMode tower);
    void BTN_EXIT_Click();
};

} // namespace game
