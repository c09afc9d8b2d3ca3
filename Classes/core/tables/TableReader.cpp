/*
 * Walks through a table file row by row and lets the caller pick the fields out of each. Every
 * read moves the shared stream on, so `readRow` must read all fields of a row in file order, or
 * the next row starts in the wrong place. Failure is kept in the stream and checked between rows.
 */
#include "core/tables/TableReader.h"

#include "core/ZTools.h"

namespace game {

// The size of the span decides how many fields are consumed.
void RowReader::numbers(std::span<int> values)
{
    for (int& value : values)
        value = number();
}

// The numbers in a list are plain text and, unlike number fields, are not divided by 100.
// "1,40,2,1,41,5" gives two of id 40 and five of id 41, both of kind 1. The kind is cast
// unchecked, so users have to expect unknown ones.
std::vector<Prize> RowReader::countedPrizes()
{
    constexpr std::size_t kGroupSize = 3;

    const GbkText list = text();
    if (list.empty())
        return {};
    const std::vector<std::string> tokens = ZTools::split(list.bytes(), ",");
    if (tokens.size() % kGroupSize != 0) {
        m_stream.reject(fmt::format("has an incomplete list in row {}", m_index));
        return {};
    }
    std::vector<Prize> prizes;
    for (std::size_t i = 0; i < tokens.size(); i += kGroupSize) {
        prizes.push_back({.kind = static_cast<PrizeKind>(ZTools::toInt(tokens[i])),
                          .id = ZTools::toInt(tokens[i + 1]),
                          .count = ZTools::toInt(tokens[i + 2])});
    }
    return prizes;
}

std::vector<Prize> RowReader::prizes()
{
    std::vector<Prize> prizes = countedPrizes();
    for (Prize& prize : prizes)
        prize.count = 1;
    return prizes;
}

std::vector<int> RowReader::ids()
{
    std::vector<int> ids;
    for (const Prize& prize : countedPrizes())
        ids.push_back(prize.id);
    return ids;
}

bool readTable(std::string_view name, const std::function<void(RowReader&)>& readRow)
{
    return readAsset(name, [&](DataInputStream& stream) {
        const int rowCount = stream.readShortCount(DataInputStream::kShortBytes);
        for (int index = 0; index < rowCount && !stream.failed(); ++index) {
            stream.readAString(); // The label is only for people who look into the file.
            RowReader row(stream, index);
            readRow(row);
        }
    });
}

} // namespace game
