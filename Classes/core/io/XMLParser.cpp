/*
 * Turns SAX events into a dictionary: the start of a `string` element sets the current key, and
 * the text that follows is stored under it. Both init methods empty the dictionary before parsing,
 * so a parser can be used again, and the static functions give null when parsing fails.
 */
#include "core/io/XMLParser.h"

namespace game {

XMLParser* XMLParser::parseWithFile(std::string_view name)
{
    auto* parser = makeParked<XMLParser>();
    return parser->initWithFile(name) ? parser : nullptr;
}

XMLParser* XMLParser::parseWithString(std::string_view document)
{
    auto* parser = makeParked<XMLParser>();
    return parser->initWithString(document) ? parser : nullptr;
}

bool XMLParser::initWithFile(std::string_view name)
{
    m_dictionary.clear();
    return platform::sax::parseFile(name, *this);
}

bool XMLParser::initWithString(std::string_view document)
{
    m_dictionary.clear();
    return platform::sax::parse(document, *this);
}

const std::string* XMLParser::getString(std::string_view key) const
{
    const auto found = m_dictionary.find(key);
    return found == m_dictionary.end() ? nullptr : &found->second;
}

void XMLParser::startElement(std::string_view name, std::span<const platform::sax::Attribute> attributes)
{
    logDebug("start={}", name);
    if (name != "string")
        return;
    for (const platform::sax::Attribute& attribute : attributes) {
        if (attribute.name == "ID")
            m_key = attribute.value;
    }
}

void XMLParser::endElement(std::string_view name)
{
    logDebug("end={}", name);
}

void XMLParser::textHandler(std::string_view text)
{
    // The line breaks and indents between elements arrive as text too. Without this test they
    // would replace the value just stored under the last key.
    if (text.find_first_not_of("\t\n ") == text.npos)
        return;
    m_dictionary[m_key] = text;
    logDebug("key={} value={}", m_key, text);
}

} // namespace game
