#pragma once

#include "forms/frmBase.h"

namespace game {

struct RewardItem;

/// What the screens that show prizes do alike.
class ScreenForm : public frmBase {
protected:
    static constexpr Color kWhite{255, 255, 255};

    using frmBase::frmBase;

    void blockInput(bool blocked) const { find("BTN_TOP")->setEnabled(blocked); }
    /// Visible and enabled, or neither.
    static void setPresent(ui::Widget& widget, bool present);
    static void prompt(const GbkText& text, Color color);
    static void displayItem(const RewardItem& item, ui::Widget& cell);
};

} // namespace game
