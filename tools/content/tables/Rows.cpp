/*
 * Expands the `rows` of a table source into a vector where a row's position equals its index. An
 * entry with `at` fills the rows it names, and one without takes the row after the previous entry.
 */
#include "tables/Rows.h"

#include <fmt/core.h>

namespace content {

namespace {

/// The row count is stored as a short.
constexpr int kLastRow = 32766;

/// "7" or "7..12".
std::pair<int, int> rangeOf(const Yaml& at)
{
    const std::string text = at.text();
    const size_t dots = text.find("..");
    const int first = at.withText(text.substr(0, dots)).integer(0, kLastRow);
    // "7..12" gives {7, 12}. The first number is the lower bound of the second, so "12..7" is
    // refused.
    return {first, dots == text.npos ? first : at.withText(text.substr(dots + 2)).integer(first, kLastRow)};
}

Row makeRow(const Yaml& source, int index, int n)
{
    const Yaml values = source.substituted({{"row", std::to_string(index)}, {"n", std::to_string(n)}});
    if (!values.isMap())
        return {index, n, {}, values};
    return {index, n, values["id"], values.without("id").without("at")};
}

} // namespace

std::vector<Row> expandRows(const Yaml& table)
{
    std::vector<Row> rows;
    int next = 0;
    for (const Yaml& source : table["rows"].items()) {
        const auto [first, last] = source.isMap() && source.has("at") ? rangeOf(source["at"]) : std::pair(next, next);
        while (std::ssize(rows) <= last)
            rows.push_back({.index = static_cast<int>(rows.size())});
        for (int index = first; index <= last; ++index) {
            if (rows[index].values.exists())
                source.fail(fmt::format("row {} is already written at {}", index, rows[index].values.where()));
            // For "7..9", `row` runs 7, 8, 9 while `n` runs 1, 2, 3.
            rows[index] = makeRow(source, index, index - first + 1);
        }
        next = last + 1;
    }
    return rows;
}

} // namespace content
