#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// A value of an XML property list. Asking for what is not there gives an empty value or the fallback.
class Plist {
public:
    /// The root value, or none for a missing or malformed document.
    static std::optional<Plist> parse(std::string_view document);
    static std::optional<Plist> load(std::string_view assetName);

    /// The members of a dictionary or an array, in the file's order.
    const std::vector<Plist>& items() const { return m_items; }
    /// The name under which a dictionary holds this value.
    const std::string& key() const { return m_key; }
    const Plist* find(std::string_view key) const;
    const Plist& operator[](std::string_view key) const;

    const std::string& text() const { return m_text; }
    /// Also reads a string that holds a number; true is 1 and false is 0.
    float number(float fallback = 0) const;

private:
    class Builder;

    std::string m_key;
    std::string m_text;
    std::vector<Plist> m_items;
};

} // namespace platform
