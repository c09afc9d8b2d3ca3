#include "tables/TableWriter.h"

#include "frame/Value.h"

#include <fmt/core.h>

#include <cmath>

namespace content {

namespace {
constexpr int kScale = 100;
}

TableWriter& TableWriter::row(std::string_view label)
{
    ++m_rowCount;
    return text(label);
}

TableWriter& TableWriter::raw(int value)
{
    m_rows.writeInt(value);
    return *this;
}

TableWriter& TableWriter::number(int value)
{
    return decimal(value);
}

TableWriter& TableWriter::decimal(double value)
{
    const double stored = std::round(value * kScale);
    if (!(std::abs(stored) <= Yaml::kMaxInt))
        throw Error(fmt::format("{} is too large for a table, which holds up to {}", value, Yaml::kMaxInt / kScale));
    return raw(static_cast<int>(stored));
}

TableWriter& TableWriter::text(std::string_view utf8)
{
    m_rows.writeAString(utf8);
    return *this;
}

TableWriter& TableWriter::text(const Yaml& text)
{
    m_rows.writeAString(text);
    return *this;
}

TableWriter& TableWriter::list(std::span<const Entry> entries)
{
    std::string tokens;
    for (const Entry& entry : entries)
        tokens += fmt::format("{}{},{},{}", tokens.empty() ? "" : ",", entry.kind, entry.id, entry.count);
    return text(tokens);
}

std::string TableWriter::bytes() const
{
    return ByteWriter().writeShort(m_rowCount).writeBytes(m_rows.bytes()).bytes();
}

DictionaryWriter& DictionaryWriter::add(const std::string& key, std::string_view value)
{
    if (value.find_first_not_of("\t\n\r ") == value.npos)
        throw Error(fmt::format("the entry '{}' is blank", key));
    toGb2312(value); // The file is UTF-8, but the game may pass the text on in GB2312.
    if (!m_entries.emplace(key, value).second)
        throw Error(fmt::format("the entry '{}' appears twice", key));
    return *this;
}

DictionaryWriter& DictionaryWriter::addFields(const std::string& key, std::span<const std::string> fields)
{
    std::string value;
    for (const std::string& field : fields) {
        if (field.find(',') != field.npos)
            throw Error(fmt::format("the field '{}' of the entry '{}' holds a comma", field, key));
        value += field + ',';
    }
    // The game makes no field after a final comma, so an empty last field keeps its own.
    if (!fields.empty() && !fields.back().empty())
        value.pop_back();
    return add(key, value);
}

std::string DictionaryWriter::bytes() const
{
    // Lines end in LF alone: the game would take a carriage return between elements for a value.
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<strings>\n";
    for (const auto& [key, value] : m_entries)
        xml += fmt::format("  <string ID=\"{}\">{}</string>\n", escapeXml(key), escapeXml(value));
    return xml + "</strings>\n";
}

} // namespace content
