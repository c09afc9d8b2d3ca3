#pragma once

#include "screens/dungeons/DungeonForm.h"

namespace game {

/// The wait before the results of a sweep, which it always opens.
class frmSweeping : public DungeonForm {
public:
    frmSweeping();

    void initForm(const FormArgument&) override;

protected:
    bool init() override;
};

} // namespace game
