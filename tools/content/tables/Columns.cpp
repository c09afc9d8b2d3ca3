/*
 * Writes the rows of a table from YAML, guided by a description of its columns. A value goes from
 * its group to its column, which may repeat it, then to a field, where the default is filled in,
 * and last to the writer for its kind; a column that has columns of its own goes back to the group
 * step. Fields come out in the order of the columns, whatever the order in the row. Plain numbers
 * are collected on the way and returned to the caller.
 */
#include "tables/Columns.h"

#include "tables/Formula.h"

#include <fmt/core.h>
#include <fnmatch.h>

#include <algorithm>
#include <cmath>

namespace content {

namespace {

// The order must match the names in Column::kind(), which casts an index to this enum.
enum class Kind { Number, Raw, Decimal, Percent, Flag, Text, Ids, Prizes, PerHero };

constexpr int kPercentScale = 100;
/// The first hero's id stands in the thousands of a per-hero number.
constexpr int kFirstHeroFactor = 1000;

/// A column is written as its kind alone, or as a map of settings.
struct Column {
    explicit Column(const Yaml& source) : source(source)
    {
        if (source.isMap())
            source.allowKeys({"kind", "columns", "count", "default", "of", "choices", "min", "max"});
    }

    // A column written as its kind alone answers every setting with an absent value, so callers
    // need not tell the two forms apart.
    Yaml operator[](std::string_view setting) const { return source.isMap() ? source[setting] : Yaml(); }

    Kind kind() const
    {
        const Yaml name = source.isMap() ? source["kind"] : source;
        // A map without a "kind" falls back to index 0, a number.
        return static_cast<Kind>(
            name.choiceOr(0, {"number", "raw", "decimal", "percent", "flag", "text", "ids", "prizes", "perHero"}));
    }

    Yaml source;
};

// Lives for one row and keeps references to the job, the row and the output, which must outlive
// it. Formulas can use the row's index and n as variables.
class RowWriter {
public:
    RowWriter(Job& job, const Row& row, TableWriter& out)
        : m_job(job), m_row(row), m_out(out), m_variables{{"row", row.index}, {"n", row.n}}
    {
    }

    void writeGroup(const Yaml& columns, const Yaml& values)
    {
        const auto entries = columns.entries();
        // A group of one column takes its value directly, without a map that names the column.
        if (values.exists() && !values.isMap() && entries.size() == 1)
            return writeColumn(Column(entries.front().second), values);
        // Names are checked before the group writes anything; a misspelt column would otherwise be
        // passed over in silence.
        for (const auto& [name, value] : values.entries()) {
            if (!columns.has(name))
                value.fail("the table has no such column");
        }
        for (const auto& [name, column] : entries)
            writeColumn(Column(column), values[name]);
    }

    /// The plain numbers that the row was given, by column; the first of a column that has several.
    RowNumbers numbers;

private:
    void writeColumn(const Column& column, const Yaml& value)
    {
        if (!column["count"])
            return writeField(column, value);
        const int count = column["count"].integer(1);
        // Missing items are passed on as absent values, so the field count stays fixed: with a
        // count of 3 and two items, the third field takes the default or fails.
        const std::vector<Yaml> items = value.exists() ? value.items(0, count) : std::vector<Yaml>();
        for (int i = 0; i < count; ++i)
            writeField(column, i < std::ssize(items) ? items[i] : Yaml());
    }

    void writeField(const Column& column, const Yaml& given)
    {
        if (column["columns"])
            return writeGroup(column["columns"], given);
        const Yaml value = given.exists() ? given : column["default"];
        const Kind kind = column.kind();
        // Lists may be left out, even without a default. The failure points at the row's values
        // or, if it has none, at the column.
        if (!value.exists() && kind != Kind::Ids && kind != Kind::Prizes) {
            (m_row.values.exists() ? m_row.values : column.source)
                .fail(fmt::format("row {} needs a value for '{}'", m_row.index, column.source.key().text()));
        }
        // An error that already has its place passes through as it is; any other is raised again
        // at the value, so that the message leads to the source.
        try {
            writeValue(column, kind, value);
        } catch (const LocatedError&) {
            throw;
        } catch (const Error& error) {
            value.fail(error.what());
        }
    }

    void writeValue(const Column& column, Kind kind, const Yaml& value)
    {
        switch (kind) {
        case Kind::Number: {
            const int number = whole(column, value);
            // try_emplace keeps the first number under a name. The key is the column's own name
            // without its group, so columns of the same name in different groups share one entry.
            numbers.try_emplace(column.source.key().text(), number);
            m_out.number(number);
            break;
        }
        case Kind::Raw:
            m_out.raw(whole(column, value));
            break;
        case Kind::Decimal:
            m_out.decimal(real(value));
            break;
        case Kind::Percent:
            // Rounded because the product can miss a whole number: 0.29 * 100 gives
            // 28.999999999999996.
            m_out.decimal(std::round(real(value) * kPercentScale));
            break;
        case Kind::Flag:
            m_out.number(value.flag());
            break;
        case Kind::Text:
            m_out.text(value);
            break;
        case Kind::Ids:
            m_out.list(ids(column, value));
            break;
        case Kind::Prizes:
            m_out.list(prizes(value));
            break;
        case Kind::PerHero:
            m_out.number(perHero(column, value));
            break;
        }
    }

    double real(const Yaml& value) const { return isFormula(value) ? evaluate(value, m_variables) : value.number(); }

    /// The number of a name of the kind `of`, or of one of several kinds.
    int lookUp(const Yaml& name, const Yaml& of)
    {
        // Kinds are tried in their order, so a name known to two of them gets the number of the
        // first.
        const std::vector<Yaml> kinds = of.oneOrMany();
        for (const Yaml& kind : kinds) {
            if (const std::optional<int> number = m_job.findNumber(kind.text(), name.text()))
                return *number;
        }
        return m_job.number(kinds.at(0).text(), name); // Fails, with the usual message.
    }

    /// A number, a formula or, if `of` is there, a name.
    int whole(const Yaml& value, const Yaml& of, int min = Yaml::kMinInt, int max = Yaml::kMaxInt)
    {
        // With "of" a plain number is still taken as it stands, and only other text is looked up
        // as a name. Formula results are rounded, so 2.6 becomes 3.
        if (!isFormula(value) && (!of.exists() || value.isNumber()))
            return value.integer(min, max);
        const double result = isFormula(value) ? std::round(real(value)) : lookUp(value, of);
        // Checked while still a double, because converting a value outside the range of int is
        // undefined.
        if (result < min || result > max)
            value.fail(fmt::format("gives {} in row {}, outside {} to {}", result, m_row.index, min, max));
        return static_cast<int>(result);
    }

    int whole(const Column& column, const Yaml& value)
    {
        if (const Yaml choices = column["choices"]) {
            std::vector<std::string> names;
            for (const auto& choice : choices.entries())
                names.push_back(choice.first);
            // The views point into the strings of names, so they are made only after the last
            // push_back.
            const std::vector<std::string_view> views(names.begin(), names.end());
            return choices[names[value.choice(views)]].integer();
        }
        // The limits apply here only; a number from "choices" is taken as declared.
        return whole(value, column["of"], column["min"].integerOr(Yaml::kMinInt),
                     column["max"].integerOr(Yaml::kMaxInt));
    }

    std::vector<TableWriter::Entry> ids(const Column& column, const Yaml& list)
    {
        std::vector<TableWriter::Entry> entries;
        for (const Yaml& item : list.items()) {
            // Formulas are ruled out first, so that a "*" in one is not read as a pattern.
            const bool isPattern =
                column["of"] && !isFormula(item) && item.text().find_first_of("*?[") != std::string::npos;
            for (const int id :
                 isPattern ? numbersMatching(m_job, column["of"].text(), item) : std::vector{whole(column, item)})
                entries.push_back({.id = id});
        }
        return entries;
    }

    std::vector<TableWriter::Entry> prizes(const Yaml& list)
    {
        std::vector<TableWriter::Entry> entries;
        for (const Yaml& item : list.items()) {
            const bool isGoods = item.has("goods");
            const std::string of = isGoods ? "goods" : "equipment";
            // Allows only the kind that was found, so an item with both "goods" and "equipment"
            // fails.
            item.allowKeys({of, "count"});
            entries.push_back({isGoods, whole(item[of], item.withText(of), 0),
                               item.has("count") ? whole(item["count"], Yaml(), 1) : 1});
        }
        return entries;
    }

    int perHero(const Column& column, const Yaml& value)
    {
        // A single value stands for both heroes: 7 gives 7007, and [3, 12] gives 3012. Ids end at
        // 999, so that the second cannot spill into the thousands.
        const std::vector<Yaml> heroes = value.isList() ? value.items(2, 2) : std::vector{value, value};
        const auto id = [&](const Yaml& hero) { return whole(hero, column["of"], 0, kFirstHeroFactor - 1); };
        return id(heroes[0]) * kFirstHeroFactor + id(heroes[1]);
    }

    Job& m_job;
    const Row& m_row;
    TableWriter& m_out;
    const Variables m_variables;
};

} // namespace

std::vector<int> numbersMatching(Job& job, std::string_view kind, const Yaml& pattern)
{
    const std::string text = pattern.text();
    std::vector<int> numbers;
    for (const auto& [name, number] : job.names(kind)) {
        if (fnmatch(text.c_str(), name.c_str(), 0) == 0)
            numbers.push_back(number);
    }
    // A pattern without a match is taken as a mistake and not as an empty list.
    if (numbers.empty())
        pattern.fail(fmt::format("matches no {}", kind));
    // Makes the result independent of the order in which the job lists its names.
    std::ranges::sort(numbers);
    return numbers;
}

RowNumbers writeRow(Job& job, const Yaml& columns, const Row& row, TableWriter& out)
{
    out.row(row.id.textOr(""));
    RowWriter writer(job, row, out);
    writer.writeGroup(columns, row.values);
    // A member is not moved out of a local object by itself, so without std::move the numbers
    // would be copied.
    return std::move(writer.numbers);
}

} // namespace content
