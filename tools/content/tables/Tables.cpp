#include "tables/Tables.h"

#include "tables/Columns.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace content {

namespace {

constexpr const char* kConfigSource = "config.yaml";
constexpr int kRandomTableLength = 10000;

void declareRows(Plan& plan, const Yaml& table)
{
    for (const Row& row : expandRows(table)) {
        if (row.id.exists())
            plan.names().pin(table["names"].text(), row.id.text(), row.index, row.id);
    }
}

/// Some screens have a fixed number of cells for what several columns of a row list together.
void checkCells(const Yaml& table, const std::vector<Row>& rows)
{
    const Yaml cells = table["cells"];
    if (!cells)
        return;
    cells.allowKeys({"columns", "most"});
    const int most = cells["most"].integer(0);
    std::vector<std::string> columns;
    for (const Yaml& column : cells["columns"].items(1, Yaml::kMaxInt)) {
        if (!table["columns"].has(column.text()))
            column.fail("the table has no such column");
        columns.push_back(column.text());
    }
    for (const Row& row : rows) {
        std::size_t filled = 0;
        for (const std::string& column : columns)
            filled += row.values[column].oneOrMany().size();
        if (std::cmp_greater(filled, most))
            row.values.fail(fmt::format("lists {} items in {}, and the screen has only {} cells", filled,
                                        fmt::join(columns, " and "), most));
    }
}

/// Rows grouped by a column, such as the dungeons by their chapter, where each group is balanced above the groups
/// before it. Rows whose group is 0 stand outside. Of two rows out of order, the later one is refused, since rows are
/// added at the end.
void checkRising(const Yaml& table, const std::vector<Row>& rows, const std::vector<RowNumbers>& numbers)
{
    const Yaml rises = table["rises"];
    if (!rises)
        return;
    rises.allowKeys({"along", "columns"});
    const std::string along = rises["along"].text();
    for (const Yaml& column : rises["columns"].items(1, Yaml::kMaxInt)) {
        const std::string name = column.text();
        for (const RowNumbers& row : numbers) {
            if (!row.contains(along) || !row.contains(name))
                column.fail(fmt::format("is not a plain number of the table, or '{}' is not", along));
        }
        for (size_t later = 0; later < rows.size(); ++later) {
            const int group = numbers[later].at(along);
            const int value = numbers[later].at(name);
            for (size_t earlier = 0; earlier < later && group != 0; ++earlier) {
                const int otherGroup = numbers[earlier].at(along);
                const int other = numbers[earlier].at(name);
                const bool below = otherGroup != 0 && otherGroup < group && value < other;
                const bool above = otherGroup > group && value > other;
                if (!below && !above)
                    continue;
                const Yaml place = rows[later].values[name] ? rows[later].values[name] : rows[later].values;
                place.fail(fmt::format("gives {} in row {} of {} {}, {} the {} of row {} in {} {}: a row's curves "
                                       "follow its number, so a row added at the end needs curves of its own",
                                       value, rows[later].index, along, group, below ? "below" : "above", other,
                                       rows[earlier].index, along, otherGroup));
            }
        }
    }
}

void compileTable(Job& job)
{
    const Yaml table =
        job.yaml(job.name()).allowKeys({"file", "names", "minRows", "maxRows", "cells", "rises", "columns", "rows"});
    const std::vector<Row> rows = expandRows(table);
    if (std::ssize(rows) < table["minRows"].integerOr(0))
        table["minRows"].fail(fmt::format("the table has only {} rows", rows.size()));
    // Some screens show a fixed number of rows, and a row more would be given out but never shown.
    if (table.has("maxRows") && std::ssize(rows) > table["maxRows"].integerOr(0))
        table["maxRows"].fail(fmt::format("the table has {} rows, more than the game shows", rows.size()));
    if (table["columns"].size() == 0)
        table["columns"].fail("a table needs columns");
    TableWriter out;
    std::vector<RowNumbers> numbers;
    numbers.reserve(rows.size());
    for (const Row& row : rows)
        numbers.push_back(writeRow(job, table["columns"], row, out));
    checkCells(table, rows);
    checkRising(table, rows, numbers);
    job.write(table["file"].text(), out.bytes());
}

void compileDictionary(Job& job)
{
    const Yaml dictionary = job.yaml(job.name()).allowKeys({"file", "keys", "entries"});
    DictionaryWriter out;
    for (const auto& [name, value] : dictionary["entries"].entries()) {
        const bool isNamed = dictionary.has("keys") && !value.key().isNumber();
        const std::string key = isNamed ? std::to_string(job.number(dictionary["keys"].text(), value.key())) : name;
        std::vector<std::string> fields;
        for (const Yaml& field : value.oneOrMany())
            fields.push_back(field.text());
        try {
            value.isList() ? out.addFields(key, fields) : out.add(key, fields.at(0));
        } catch (const Error& error) {
            value.fail(error.what());
        }
    }
    job.write(dictionary["file"].text(), out.bytes());
}

/// Every number from 0 to 9999 once, so that a chance per ten thousand is exact.
std::string randomTable(unsigned seed)
{
    std::vector<int> values(kRandomTableLength);
    std::iota(values.begin(), values.end(), 0);
    // By hand, because std::shuffle differs between libraries.
    std::mt19937 generator(seed);
    for (size_t i = values.size() - 1; i > 0; --i)
        std::swap(values[i], values[generator() % (i + 1)]);
    ByteWriter out;
    for (const int value : values)
        out.writeInt(value);
    return out.bytes();
}

void compileConfig(Job& job)
{
    const Yaml config = job.yaml(kConfigSource).allowKeys({"animationCacheLength", "randomTableSeed"});
    // The game caches animations by id, and loads none at or above the length.
    int highestAnimation = 0;
    for (const auto& [name, id] : job.names("animation"))
        highestAnimation = std::max(highestAnimation, id);
    const int cacheLength = config["animationCacheLength"].integer(highestAnimation + 1);
    // The game skips the two numbers behind the length.
    job.write("config.bin", ByteWriter().writeInt(cacheLength).writeInt(0).writeInt(0).bytes());
    job.write("data/random.bin", randomTable(config["randomTableSeed"].integer(0)));
}

} // namespace

void planTables(Plan& plan)
{
    for (const std::string& path : plan.files("tables", ".yaml")) {
        if (!isSharedPart(path))
            plan.attempt([&] { declareRows(plan, plan.yaml(path)); });
    }
    plan.jobPerFile("tables", ".yaml", compileTable);
    plan.jobPerFile("dictionaries", ".yaml", compileDictionary);
    if (plan.exists(kConfigSource))
        plan.job(kConfigSource, compileConfig);
}

} // namespace content
