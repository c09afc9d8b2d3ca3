#pragma once

#include <rapidjson/fwd.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

/// A lenient look at a JSON value, valid while its document lives. Whatever is missing or has the wrong type reads
/// as the fallback, so paths chain without checks: `root["hero"]["level"].asInt(1)`.
class JsonView {
public:
    JsonView() = default;
    explicit JsonView(const rapidjson::Value* value) : m_value(value) {}

    /// False for a missing value and for null.
    bool exists() const;
    bool isObject() const;
    bool isArray() const;
    bool isInt() const;
    bool isBool() const;
    bool isText() const;

    JsonView operator[](std::string_view member) const;
    JsonView at(int index) const;
    /// The length of an array; 0 for anything else.
    int size() const;
    std::vector<JsonView> elements() const;
    /// In the order of the text.
    std::vector<std::pair<std::string_view, JsonView>> members() const;

    /// A fraction or a number out of range has the wrong type.
    int asInt(int fallback = 0) const;
    /// Takes any number.
    double asDouble(double fallback = 0) const;
    bool asBool(bool fallback = false) const;
    /// The string's bytes as they stand, whatever their encoding.
    std::string asText(std::string_view fallback = {}) const;

    /// Null when missing.
    const rapidjson::Value* raw() const { return m_value; }

private:
    const rapidjson::Value* m_value = nullptr;
};

/// A parsed JSON text. One that does not parse reads as if every member were missing.
class JsonDocument {
public:
    explicit JsonDocument(std::string_view text = {});
    JsonDocument(JsonDocument&&) noexcept;
    JsonDocument& operator=(JsonDocument&&) noexcept;
    ~JsonDocument();

    bool isValid() const { return m_document != nullptr; }
    JsonView root() const;
    JsonView operator[](std::string_view member) const { return root()[member]; }

private:
    std::unique_ptr<rapidjson::Document> m_document;
};

} // namespace platform
