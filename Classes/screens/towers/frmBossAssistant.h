#pragma once

#include "screens/dungeons/DungeonForm.h"

namespace game {

/// The caution before a boss floor. It reports Yes to enter and No to go back.
class frmBossAssistant : public DungeonForm {
public:
    frmBossAssistant();

    void initForm(const FormArgument&) override;

protected:
    bool init() override;

private:
    void answer(FormResult result);
};

} // namespace game
