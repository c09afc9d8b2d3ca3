#pragma once

#include "forms/frmBase.h"

#include <span>

namespace game {

struct DuplicateReward;
struct RewardItem;

/// What the dungeon screens do alike.
class DungeonForm : public frmBase {
protected:
    static constexpr Point kDetailOrigin{480, 50};
    static constexpr Color kWhite{255, 255, 255};
    static constexpr std::string_view kGuideArmature = "Jiaoxue";

    using frmBase::frmBase;

    void blockInput(bool blocked) const { find("BTN_TOP")->setEnabled(blocked); }
    /// Of these widgets only the one at `index` stays visible; none for an index outside them.
    void showOnly(std::span<const std::string_view> names, int index) const;
    /// The same for the widgets `prefix`1 to `prefix``count`.
    void showOnlyNumber(std::string_view prefix, int count, int number) const;
    /// Visible and enabled, or neither.
    static void setPresent(ui::Widget& widget, bool present);
    static void prompt(const GbkText& text, Color color);

    static void displayItem(const RewardItem& item, ui::Widget& cell);
    static void displayAmounts(const DuplicateReward& box, ui::Widget& holder);
    /// A tap on an item's cell: equipment opens its details, and anything else only closes those that are open.
    void inspect(Weapon* weapon, Point origin = kDetailOrigin, float scale = 1);
};

} // namespace game
