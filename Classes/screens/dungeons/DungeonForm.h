#pragma once

#include "screens/ScreenForm.h"

#include <span>

namespace game {

class DuplicateInfos;
struct DuplicateReward;

/// What the dungeon screens do alike.
class DungeonForm : public ScreenForm {
protected:
    static constexpr Point kDetailOrigin{480, 50};
    static constexpr std::string_view kGuideArmature = "Jiaoxue";

    using ScreenForm::ScreenForm;

    /// Of these widgets only the one at `index` stays visible; none for an index outside them.
    void showOnly(std::span<const std::string_view> names, int index) const;
    /// The same for the widgets `prefix`1 to `prefix``count`.
    void showOnlyNumber(std::string_view prefix, int count, int number) const;

    static void displayAmounts(const DuplicateReward& box, ui::Widget& holder);
    static void displayHardStars(const DuplicateInfos& dungeon, ui::Widget& star, ui::Widget& number);
    /// Sweeps the current mode, or says why an offline run cannot.
    static void startSweep();
    /// A tap on an item's cell: equipment opens its details, and anything else only closes those that are open.
    void inspect(Weapon* weapon, Point origin = kDetailOrigin, float scale = 1);
    /// The same for the towers' cells, which click once more as they open a piece.
    void inspectInTower(Weapon* weapon, Point origin);
};

} // namespace game
