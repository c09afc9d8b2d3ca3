#pragma once

#include "core/ids/Attribute.h"
#include "core/items/ItemIds.h"
#include "forms/frmBase.h"

namespace game {

/// Hundredths of a percent, for a strip of digits: 305 shows as 3.05%.
std::string percentDigits(int hundredths);
/// A bonus of equipment or of a title, for the same strip: a percentage if the attribute is a rate.
std::string digitsOf(EquipAttribute attribute, int value);

/// The twelve numbers of the `attribute_rows` component.
class AttributeLabels {
public:
    /// `prefix` is the start of their names, such as "ATL_ATT_".
    AttributeLabels(const frmBase& form, std::string_view prefix);

    void show(const Attributes& values) const;
    /// One more label, to be filled along with the twelve.
    void add(Attribute attribute, ui::Widget* label) { m_labels.emplace_back(attribute, label); }
    /// Shows the candidate's values: green where they are higher than the current ones, red where lower.
    void compare(const Attributes& current, const Attributes& candidate) const;

private:
    std::vector<std::pair<Attribute, ui::Widget*>> m_labels;
};

} // namespace game
