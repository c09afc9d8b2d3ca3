/*
 * Writes attribute values into labels found by name, and colours them when two sets are compared.
 * The constructor pairs consecutive attributes with name suffixes, add appends further pairs, and
 * show and compare walk that one list, so an added label is formatted and coloured like the
 * others.
 */
#include "forms/menu/AttributeLabels.h"

namespace game {
namespace {

/// In the order of `Attribute`, from `PhysicalAttack` on.
constexpr std::string_view kBaseAttributeNames[] = {"PHYATK",    "PHYDEF",      "MAGICATK",        "MAGICDEF",
                                                    "HITRATE",   "JINK",        "CRITRATE",        "CRITDAMAGE",
                                                    "PARRYRATE", "PARRYDAMAGE", "DAMAGEREDUCTION", "CRITDEF"};

Color checkCompareAttribe(int current, int candidate)
{
    constexpr Color kBetter{0, 255, 0};
    constexpr Color kWorse{255, 0, 0};
    constexpr Color kSame{255, 255, 255};
    if (current == candidate)
        return kSame;
    return current < candidate ? kBetter : kWorse;
}

} // namespace

std::string percentDigits(int hundredths)
{
    // The strip has the point at '>' and the percent sign at '=', so 305 gives "3>05=". Without
    // the padding to two digits it would read "3>5=".
    return fmt::format("{}>{:02}=", hundredths / 100, hundredths % 100);
}

std::string digitsOf(EquipAttribute attribute, int value)
{
    // Rates lie in two places of the enumeration: between CritRate and BlockRate, and from
    // AttackDefenceBonus to the end.
    const bool isPercentage = isWithin(attribute, EquipAttribute::CritRate, EquipAttribute::BlockRate) ||
                              attribute >= EquipAttribute::AttackDefenceBonus;
    return isPercentage ? percentDigits(value) : std::to_string(value);
}

AttributeLabels::AttributeLabels(const frmBase& form, std::string_view prefix)
{
    int attribute = toInt(Attribute::PhysicalAttack);
    // Nothing but position ties a name to its attribute, so both orders must change together.
    for (const std::string_view name : kBaseAttributeNames)
        add(Attribute{attribute++}, form.find(fmt::format("{}{}", prefix, name)));
}

void AttributeLabels::show(const Attributes& values) const
{
    for (const auto& [attribute, label] : m_labels) {
        if (isWithin(attribute, Attribute::CritRate, Attribute::BlockRate))
            label->setText(percentDigits(values[attribute]));
        else
            label->setNumber(values[attribute]);
    }
}

void AttributeLabels::compare(const Attributes& current, const Attributes& candidate) const
{
    show(candidate);
    for (const auto& [attribute, label] : m_labels)
        label->setColor(checkCompareAttribe(current[attribute], candidate[attribute]));
}

} // namespace game
