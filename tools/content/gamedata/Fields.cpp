/*
 * Turns YAML values into the integers and byte rows that the game data is made of. Numbers, prices
 * and attribute maps all pass through whole(), which checks the range and fails on the YAML value
 * itself. A caller fills the columns of an ItemRow and calls addFlags, and write() then puts the
 * texts, numbers and flags out in a fixed order.
 */
#include "gamedata/Fields.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace content::gamedata {

namespace {

// attributes() returns values by position in this list, so reordering it moves numbers into other
// columns.
constexpr std::array<std::string_view, game::kDeputyAttributeCount> kAttributeNames{"hp",
                                                                                    "maxMp",
                                                                                    "attack",
                                                                                    "defence",
                                                                                    "zoradAttack",
                                                                                    "zoradDefence",
                                                                                    "hit",
                                                                                    "dodge",
                                                                                    "criticalRate",
                                                                                    "criticalDamage",
                                                                                    "blockRate",
                                                                                    "blockStrength",
                                                                                    "damageReduction",
                                                                                    "criticalResistance",
                                                                                    "attackDefenceBonus",
                                                                                    "absoluteHit",
                                                                                    "absoluteDodge"};

/// The shop multiplies a price by up to 999.
constexpr int kHighestPrice = 2'000'000;

} // namespace

int whole(const Yaml& value, const Variables& variables, int min, int max)
{
    if (!isFormula(value))
        return value.integerOr(0, min, max);
    // The range applies to the rounded result, so 0.6 passes a minimum of 1. NaN compares false
    // with both bounds and needs its own test; after that the cast to int cannot overflow.
    const double result = std::round(evaluate(value, variables));
    if (std::isnan(result) || result < min || result > max)
        value.fail(fmt::format("gives {}, outside {} to {}", result, min, max));
    return static_cast<int>(result);
}

Price::Price(const Yaml& source, const Variables& variables)
{
    // An absent price stays at None and 0, which packed() turns into 0.
    if (!source)
        return;
    if (source.size() != 1)
        source.fail("a price has one currency");
    const Yaml value = source.entries().front().second;
    // Exploit is currency 0, which cannot lead a number.
    currency = value.key().pick<game::Currency>({{"money", game::Currency::Money},
                                                 {"diamonds", game::Currency::Diamond},
                                                 {"tower", game::Currency::TowerValue}});
    amount = whole(value, variables, 1, kHighestPrice);
}

int Price::packed() const
{
    // Joins decimal digits: currency digit 1 and amount 500 give 1500. The highest price has seven
    // digits, so one more in front still fits an int.
    return currency == game::Currency::None ? 0 : std::stoi(fmt::format("{}{}", game::toInt(currency), amount));
}

std::vector<int> attributes(const Yaml& source, int count, const Variables& variables)
{
    // Attributes that the map does not name stay 0.
    std::vector<int> values(count);
    // With a count of 2 only "hp" and "maxMp" are accepted. Negative values are allowed here.
    for (const auto& [name, value] : source.entries())
        values[value.key().choice(std::span(kAttributeNames).first(count))] = whole(value, variables, Yaml::kMinInt);
    return values;
}

int elementPosition(const Yaml& name)
{
    // The position of "none" in the list below, so leaving the element out and writing "none" mean
    // the same.
    constexpr int kNone = 5;
    return name.choiceOr(kNone, {"fire", "ice", "arcane", "light", "dark", "none"});
}

void ItemRow::addFlags(const std::vector<int>& positions)
{
    // The list ends at the highest position: {0, 3} writes the length 4 and then 1, 0, 0, 1. The
    // maximum of an empty list is undefined, hence the separate case.
    const int length = positions.empty() ? 0 : std::ranges::max(positions) + 1;
    flags.writeShort(length);
    for (int position = 0; position < length; ++position)
        flags.writeByte(std::ranges::count(positions, position) > 0);
}

void ItemRow::write(ByteWriter& out) const
{
    out.writeString(source["name"]);
    // An absent text is still written, as an empty string, so that what follows keeps its place.
    for (const Yaml& text : {source["description"], source["note"]})
        text ? out.writeString(text) : out.writeString("");
    // These go out without a count, unlike the flags and the second list, so their number must be
    // what the reader expects.
    for (const int value : a)
        out.writeInt(value);
    out.writeBytes(flags.bytes()).writeShort(std::ssize(b));
    for (const int value : b)
        out.writeInt(value);
}

void writeInts(ByteWriter& out, const std::vector<int>& values)
{
    out.writeInt(std::ssize(values));
    for (const int value : values)
        out.writeInt(value);
}

void declareKeys(Plan& plan, std::string_view kind, const Yaml& map)
{
    // A key put in the middle of the map renumbers all keys after it.
    int number = 0;
    for (const auto& [name, value] : map.entries())
        plan.names().pin(kind, name, number++, value);
}

} // namespace content::gamedata
