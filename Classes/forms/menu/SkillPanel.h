#pragma once

#include "core/Engine.h"
#include "core/ids/Layout.h"
#include "platform/ui/Widget.h"

#include <optional>

namespace game {

class Skill;

/// The planned level while a raise is not yet committed, else the real one.
int shownLevelOf(const Skill& skill);

/// The name and the numbers of the skill that is selected on the skills page.
class SkillPanel {
public:
    struct Item {
        std::string name;
        std::string value; ///< For a strip of digits.
        Layout layout = Layout::EquipDeputyRow;
        bool startsRow = false;

        bool operator==(const Item&) const = default;
    };

    explicit SkillPanel(ui::Widget& root);

    /// Without a skill the panel is empty. It is called each tick, and makes new widgets only when they would differ.
    void updateSkillAttribe(Skill* skill, int freePoints);
    void clear();

private:
    struct Sheet {
        std::vector<Item> items;
        std::string note;
        bool itemsGrey = false;
        bool noteGrey = false;

        bool operator==(const Sheet&) const = default;
    };

    static Sheet sheetOf(Skill& skill);
    void showCost(const Skill* skill, int freePoints);
    void layOut(const Sheet& sheet);

    ui::Widget* m_name;
    ui::Widget* m_items;
    ui::Widget* m_costCaption;
    ui::Widget* m_cost;
    ui::Widget* m_noteTemplate;
    std::optional<Sheet> m_shown;
};

} // namespace game
