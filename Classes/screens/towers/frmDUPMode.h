#pragma once

#include "screens/dungeons/DungeonForm.h"

namespace game {

/// Chooses normal or extreme play for the world's pending dungeon mode: the compete mode or a tower.
class frmDUPMode : public DungeonForm {
public:
    frmDUPMode();

    void initForm(const FormArgument&) override;

protected:
    bool init() override;

private:
    void BTN_NORMAL_Click();
    void BTN_NET_Click();
    void EnterDUPWithNetWork_CallBack(FormResult result);
};

} // namespace game
