#pragma once

#include "forms/frmManager.h"

namespace game {

/// The search for an opponent, as a show: the opponent is set before it opens.
class frmPKFinding : public frmBase {
public:
    frmPKFinding() : frmBase(FormId::PKFinding, LayerClass::FullScreen) {}

    bool init() override
    {
        takeLayout(Layout::PKFinding);
        return true;
    }

    void initForm(const FormArgument&) override
    {
        playAnimation(Layout::PKFinding, kOpening, [this] { m_found = true; });
        playAnimation(Layout::PKFinding, kSearching);
        scheduleUpdate();
    }

private:
    static constexpr std::string_view kSearching = "Animation1";

    void update(float) override
    {
        if (!m_found)
            return;
        dismiss();
        showForm(FormId::PKFound);
    }

    bool m_found = false;
};

} // namespace game
