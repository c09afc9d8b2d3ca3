/*
 * Wraps RapidJSON values in views that hold one pointer, null for a missing value. Accessors check
 * the type before they touch the value, because RapidJSON asserts on access of the wrong type. A
 * failed lookup returns an empty view, so a chain carries the null down to the final fallback.
 */
#include "platform/base/Json.h"

#include <rapidjson/document.h>

namespace platform {
namespace {

std::string_view textOf(const rapidjson::Value& value)
{
    // The length is passed along because a JSON string may contain a zero byte.
    return {value.GetString(), value.GetStringLength()};
}

} // namespace

bool JsonView::exists() const
{
    return m_value && !m_value->IsNull();
}

bool JsonView::isObject() const
{
    return m_value && m_value->IsObject();
}

bool JsonView::isArray() const
{
    return m_value && m_value->IsArray();
}

bool JsonView::isInt() const
{
    return m_value && m_value->IsInt();
}

bool JsonView::isBool() const
{
    return m_value && m_value->IsBool();
}

bool JsonView::isText() const
{
    return m_value && m_value->IsString();
}

JsonView JsonView::operator[](std::string_view member) const
{
    if (!isObject())
        return {};
    // A linear search: with duplicate names the first one wins.
    for (const auto& entry : m_value->GetObject()) {
        if (textOf(entry.name) == member)
            return JsonView(&entry.value);
    }
    return {};
}

JsonView JsonView::at(int index) const
{
    // `size()` is 0 for anything but an array, so the range check also covers missing and mistyped
    // values.
    return index >= 0 && index < size() ? JsonView(m_value->Begin() + index) : JsonView();
}

int JsonView::size() const
{
    return isArray() ? static_cast<int>(m_value->Size()) : 0;
}

std::vector<JsonView> JsonView::elements() const
{
    std::vector<JsonView> result;
    result.reserve(size());
    for (int index = 0; index < size(); ++index)
        result.push_back(at(index));
    return result;
}

std::vector<std::pair<std::string_view, JsonView>> JsonView::members() const
{
    std::vector<std::pair<std::string_view, JsonView>> result;
    if (isObject()) {
        for (const auto& entry : m_value->GetObject())
            result.emplace_back(textOf(entry.name), JsonView(&entry.value));
    }
    return result;
}

int JsonView::asInt(int fallback) const
{
    // 3 reads as 3, but 3.5, 3.0 and 3000000000 all give the fallback.
    return isInt() ? m_value->GetInt() : fallback;
}

double JsonView::asDouble(double fallback) const
{
    return m_value && m_value->IsNumber() ? m_value->GetDouble() : fallback;
}

bool JsonView::asBool(bool fallback) const
{
    return isBool() ? m_value->GetBool() : fallback;
}

std::string JsonView::asText(std::string_view fallback) const
{
    return std::string(isText() ? textOf(*m_value) : fallback);
}

// An empty or malformed text drops the document, so `root()` is then a missing value.
JsonDocument::JsonDocument(std::string_view text) : m_document(std::make_unique<rapidjson::Document>())
{
    // Iterative, so that deep nesting from a server cannot exhaust the stack.
    if (text.empty() || m_document->Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size()).HasParseError())
        m_document.reset();
}

// Defaulted here, where rapidjson::Document is a complete type; the header only has its forward
// declaration, and the unique_ptr needs the whole type to delete it.
JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;
JsonDocument::~JsonDocument() = default;

JsonView JsonDocument::root() const
{
    // The document lives on the heap, so views stay valid when its JsonDocument is moved.
    return JsonView(m_document.get());
}

} // namespace platform
