#pragma once

#include "core/Engine.h"
#include "platform/base/Sax.h"

#include <map>
#include <string>

namespace game {

/// A dictionary read from `<root><string ID="key">value</string>...</root>`. Keys and values are UTF-8.
class XMLParser : public Ref, private platform::sax::Handler {
public:
    /// Null when the document is missing or malformed.
    static XMLParser* parseWithFile(std::string_view name);
    static XMLParser* parseWithString(std::string_view document);

    bool initWithFile(std::string_view name);
    bool initWithString(std::string_view document);

    /// Untrimmed; null for an unknown key.
    const std::string* getString(std::string_view key) const;

private:
    void startElement(std::string_view name, std::span<const platform::sax::Attribute> attributes) override;
    void endElement(std::string_view name) override;
    void text(std::string_view text) override { textHandler(text); }
    void textHandler(std::string_view text);

    std::map<std::string, std::string, std::less<>> m_dictionary;
    /// The last "ID" seen. Any text that is not blank goes under it, wherever it stands.
    std::string m_key;
};

} // namespace game
