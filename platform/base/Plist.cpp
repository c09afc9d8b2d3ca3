/*
 * Builds a tree of values from the SAX events of a property list and answers lookups on it.
 * `Builder` keeps a stack of unfinished values: a start tag pushes one, and its end tag pops it
 * and appends it to the one below. The bottom entry is no value of the file but collects the root,
 * which `takeRoot` moves out after a successful parse.
 */
#include "platform/base/Plist.h"

#include "platform/base/Sax.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace platform {

class Plist::Builder : public sax::Handler {
public:
    std::optional<Plist> takeRoot()
    {
        std::vector<Plist>& roots = m_open.front().m_items;
        if (m_tooDeep || roots.empty())
            return std::nullopt;
        return std::move(roots.front());
    }

    void startElement(std::string_view name, std::span<const sax::Attribute>) override
    {
        m_text.clear();
        // A value nested 64 deep still opens. The next level sets the flag for good, and the stack
        // is left as it is from then on.
        m_tooDeep = m_tooDeep || m_open.size() > kMaxDepth;
        // The key is used up here, before an inner key can overwrite it, so the items of an array
        // get an empty one.
        if (isValue(name) && !m_tooDeep)
            m_open.emplace_back().m_key = std::exchange(m_nextKey, {});
    }

    void endElement(std::string_view name) override
    {
        if (name == "key")
            m_nextKey = m_text;
        if (!isValue(name) || m_tooDeep)
            return;
        Plist value = std::move(m_open.back());
        m_open.pop_back();
        // Dictionaries and arrays keep no text, as `m_text` may hold the white space between their
        // tags.
        if (name == "true" || name == "false")
            value.m_text = name == "true" ? "1" : "0";
        else if (name != "dict" && name != "array")
            value.m_text = m_text;
        m_open.back().m_items.push_back(std::move(value));
    }

    void text(std::string_view text) override { m_text = text; }

private:
    // Values are destroyed recursively, so the depth must not be the file's choice.
    static constexpr std::size_t kMaxDepth = 64;

    static bool isValue(std::string_view element) { return element != "plist" && element != "key"; }

    std::vector<Plist> m_open{Plist()}; ///< The values being read, below one that collects the root.
    std::string m_nextKey;
    std::string m_text;
    bool m_tooDeep = false;
};

std::optional<Plist> Plist::parse(std::string_view document)
{
    Builder builder;
    return sax::parse(document, builder) ? builder.takeRoot() : std::nullopt;
}

std::optional<Plist> Plist::load(std::string_view assetName)
{
    Builder builder;
    return sax::parseFile(assetName, builder) ? builder.takeRoot() : std::nullopt;
}

const Plist* Plist::find(std::string_view key) const
{
    const auto found = std::ranges::find(m_items, key, &Plist::m_key);
    return found == m_items.end() ? nullptr : &*found;
}

const Plist& Plist::operator[](std::string_view key) const
{
    // The shared empty value lets lookups be chained: a second `[]` still works when the first key
    // is missing.
    static const Plist empty;
    const Plist* value = find(key);
    return value ? *value : empty;
}

float Plist::number(float fallback) const
{
    // `from_chars` skips no white space itself. In a blank text `npos` becomes the size, so the
    // range is empty and the fallback is returned.
    const std::size_t start = std::min(m_text.find_first_not_of(" \t\r\n"), m_text.size());
    float value = 0;
    const auto result = std::from_chars(m_text.data() + start, m_text.data() + m_text.size(), value);
    return result.ec == std::errc() && std::isfinite(value) ? value : fallback;
}

} // namespace platform
