#pragma once

#include "actors/hero/ZHero.h"
#include "platform/scene/Action.h"
#include "platform/ui/Widget.h"

#include <algorithm>

namespace platform {
class ProgressTimer;
}

namespace game {

/// The widgets that the HUD touches on every tick. Only its own source files include this.
struct HudWidgets {
    using Widget = ui::Widget;
    static constexpr int kBuffIconCount = 8;

    struct Root {
        RefPtr<Widget> widget;
        RefPtr<platform::Action> fade;
    };
    struct Bar {
        Widget* health = nullptr;
        Widget* trail = nullptr;
    };
    struct Numbers {
        Widget* health = nullptr;
        Widget* maxHealth = nullptr;
        Widget* level = nullptr;
    };
    struct EnemyPanel {
        Widget* panel = nullptr;
        Widget* rankMark = nullptr; ///< Not every panel has one.
        std::vector<Bar> segments;  ///< Equal shares of the health, the last to go first.
        Numbers numbers;
    };
    struct BuffIcon {
        Widget* button = nullptr;
        Widget* stacks = nullptr;
    };
    using BuffRow = std::array<BuffIcon, kBuffIconCount>;
    struct SkillButton {
        Widget* button = nullptr;
        Widget* icon = nullptr;
        platform::ProgressTimer* sweep = nullptr;
        Node* chainEffect = nullptr;
    };
    struct GoodsButton {
        Widget* button = nullptr;
        Widget* count = nullptr;
        platform::ProgressTimer* sweep = nullptr;
    };

    std::array<Root*, 3> roots() { return {&shelter, &skillMenu, &goodsMenu}; }

    Root shelter, skillMenu, goodsMenu;

    struct {
        Bar bar;
        Numbers numbers;
        Widget *manaBar, *mana, *maxMana, *experienceBar, *furyBar, *money, *diamonds;
        ui::Widget* fightingValue;
        std::array<Widget*, 2> portraits;
        BuffRow buffs;
    } hero{};

    struct {
        std::vector<EnemyPanel> panels;
        std::vector<Widget*> elementMarks; ///< From element 1 on.
        BuffRow buffs;
    } enemy;

    struct {
        Widget *sign, *timer, *minutes, *seconds;
    } blessing{};

    struct {
        Widget *heroMenu, *mission, *sacrifice, *story, *compete, *epic;
    } newMarks{};

    std::array<SkillButton, kSkillGroupCount> skills;
    std::array<GoodsButton, kQuickGoodsCount> goods;
    Widget* levelLow = nullptr;
    Widget* titleIcon = nullptr;
    Widget* betterEquipment = nullptr;
    Widget* chapterReward = nullptr;
};

namespace hud {

constexpr int kFullPercent = 100;

/// In 64 bits, because experience outgrows a hundredth of an int.
inline int percentOf(std::int64_t part, std::int64_t whole)
{
    return whole > 0 ? static_cast<int>(std::clamp<std::int64_t>(part * kFullPercent / whole, 0, kFullPercent)) : 0;
}

inline void setActive(ui::Widget& button, bool active)
{
    button.setVisible(active);
    button.setTouchable(active);
}

/// The place of a button in one of the rows above; the row's length if it is not there.
template <class Row>
std::size_t indexIn(const Row& row, const ui::Widget& button)
{
    return std::ranges::find(row, &button, &Row::value_type::button) - row.begin();
}

} // namespace hud
} // namespace game
