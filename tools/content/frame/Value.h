#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace content {

/// A tree to be written as JSON or as a property list. Maps keep the order of insertion.
///
///     Value bone = Value::Map{{"name", name}, {"at", Value::List{x, y}}};
///     root["bones"].push(bone);
class Value {
public:
    using List = std::vector<Value>;
    using Map = std::vector<std::pair<std::string, Value>>;

    Value() = default;
    Value(bool flag) : m_data(flag) {}
    Value(std::integral auto number) : m_data(static_cast<int64_t>(number)) {}
    Value(double number) : m_data(number) {}
    Value(std::string text) : m_data(std::move(text)) {}
    Value(std::string_view text) : m_data(std::string(text)) {}
    Value(const char* text) : m_data(std::string(text)) {}
    Value(List list) : m_data(std::move(list)) {}
    Value(Map map) : m_data(std::move(map)) {}

    /// The entry of a map, added if need be. The reference lasts until the next entry is added.
    Value& operator[](std::string_view key);
    /// Appends to a list.
    void push(Value item);

    /// Numbers keep seven significant digits.
    std::string toJson() const;
    std::string toPlist() const;

private:
    struct JsonWriter;
    struct PlistWriter;

    std::variant<std::monostate, bool, int64_t, double, std::string, List, Map> m_data;
};

/// Makes a text safe inside an XML element or attribute.
std::string escapeXml(std::string_view text);

} // namespace content
