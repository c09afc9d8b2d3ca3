/*
 * Builds a tree of values and writes it out as text. operator[] and push() grow the tree, turning
 * a null value into a map or a list on first use. toJson() and toPlist() each visit the variant
 * with a writer that has one overload per alternative and visits itself again for nested lists and
 * maps.
 */
#include "frame/Value.h"

#include "frame/Error.h"

#include <cmath>
#include <fmt/core.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace content {

namespace {

std::string formatNumber(double number)
{
    if (!std::isfinite(number))
        throw Error("a number is not finite");
    return fmt::format("{:.7g}", number == 0 ? 0.0 : number);
}

} // namespace

struct Value::JsonWriter {
    // Must be declared before `out`, which is bound to it during initialization.
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> out{buffer};

    void operator()(std::monostate) { out.Null(); }
    void operator()(bool flag) { out.Bool(flag); }
    void operator()(int64_t number) { out.Int64(number); }
    void operator()(const std::string& text) { out.String(text.data(), static_cast<unsigned>(text.size())); }
    void operator()(double number)
    {
        const std::string text = formatNumber(number);
        // RawValue puts the text out as it stands, without quotes and without the writer's own
        // formatting of doubles.
        out.RawValue(text.data(), text.size(), rapidjson::kNumberType);
    }
    void operator()(const List& list)
    {
        out.StartArray();
        for (const Value& item : list)
            std::visit(*this, item.m_data);
        out.EndArray();
    }
    void operator()(const Map& map)
    {
        out.StartObject();
        for (const auto& [key, value] : map) {
            (*this)(key);
            std::visit(*this, value.m_data);
        }
        out.EndObject();
    }
};

struct Value::PlistWriter {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n";

    // A property list has no null, so an empty dictionary takes its place.
    void operator()(std::monostate) { out += "<dict/>\n"; }
    void operator()(bool flag) { out += flag ? "<true/>\n" : "<false/>\n"; }
    void operator()(int64_t number) { out += fmt::format("<integer>{}</integer>\n", number); }
    void operator()(double number) { out += fmt::format("<real>{}</real>\n", formatNumber(number)); }
    void operator()(const std::string& text) { out += fmt::format("<string>{}</string>\n", escapeXml(text)); }
    void operator()(const List& list)
    {
        out += "<array>\n";
        for (const Value& item : list)
            std::visit(*this, item.m_data);
        out += "</array>\n";
    }
    void operator()(const Map& map)
    {
        out += "<dict>\n";
        for (const auto& [key, value] : map) {
            out += fmt::format("<key>{}</key>", escapeXml(key));
            std::visit(*this, value.m_data);
        }
        out += "</dict>\n";
    }
};

// A new entry is null until something is assigned, so root["a"]["b"] = 1 makes "a" a map on the
// way. On a value that is neither null nor a map, std::get throws. The lookup is linear, which is
// the price of keeping the order.
Value& Value::operator[](std::string_view key)
{
    if (std::holds_alternative<std::monostate>(m_data))
        m_data = Map();
    Map& map = std::get<Map>(m_data);
    for (auto& [name, value] : map)
        if (name == key)
            return value;
    return map.emplace_back(key, Value()).second;
}

// As with operator[], null becomes the container, and a value of another kind makes std::get
// throw.
void Value::push(Value item)
{
    if (std::holds_alternative<std::monostate>(m_data))
        m_data = List();
    std::get<List>(m_data).push_back(std::move(item));
}

std::string Value::toJson() const
{
    JsonWriter writer;
    std::visit(writer, m_data);
    return std::string(writer.buffer.GetString()) + "\n";
}

std::string Value::toPlist() const
{
    PlistWriter writer;
    std::visit(writer, m_data);
    return writer.out + "</plist>\n";
}

std::string escapeXml(std::string_view text)
{
    // The two tables run in parallel: the index of a character in the first picks its escape in
    // the second. Working on single input characters keeps the ampersand of an escape from being
    // escaped again.
    constexpr std::string_view kSpecial = "&<>\"";
    constexpr const char* kEscapes[] = {"&amp;", "&lt;", "&gt;", "&quot;"};
    std::string result;
    for (const char c : text) {
        if (const size_t index = kSpecial.find(c); index != std::string_view::npos)
            result += kEscapes[index];
        else
            result += c;
    }
    return result;
}

} // namespace content
