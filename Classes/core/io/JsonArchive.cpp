/*
 * Runs one document function in either direction. With `m_output` set, a call writes its member
 * through rapidjson; without it, the call looks its key up in `m_current`. `object` and `array`
 * point `m_current` at a nested value, run the callback and then put the outer value back, so keys
 * inside the callback belong to the nested object. Reading goes through `typed`, which turns a
 * value of the wrong type into an empty view, so the variable's old value serves as the fallback.
 */
#include "core/io/JsonArchive.h"

#include "core/Engine.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cstdlib>

namespace game {

using platform::JsonView;

struct JsonArchive::Output {
    using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

    /// Writes the key, and gives the writer for the value.
    Writer& member(std::string_view key)
    {
        writer.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
        return writer;
    }

    // Declared ahead of `writer`, which is built on it and writes into it.
    rapidjson::StringBuffer buffer;
    Writer writer{buffer};
};

std::string JsonArchive::write(const Document& document)
{
    Output output;
    JsonArchive archive;
    archive.m_output = &output;
    output.writer.StartObject();
    document(archive);
    output.writer.EndObject();
    return {output.buffer.GetString(), output.buffer.GetSize()};
}

bool JsonArchive::read(std::string_view text, std::string_view source, const Document& document, int* problems)
{
    const platform::JsonDocument parsed(text);
    JsonArchive archive;
    archive.m_source = source;
    archive.m_current = parsed.root();
    if (!archive.m_current.isObject()) {
        archive.complain("not a JSON object");
        return false;
    }
    document(archive);
    // Copied before the check below, so the complaint about missing objects is not in the caller's
    // count. Text that is no JSON object returns earlier and leaves `*problems` untouched.
    if (problems)
        *problems = archive.m_problems;
    // A document that asks only for plain fields at its top never sets `m_topAsked`, and so passes
    // even when none of them is there.
    if (archive.m_topAsked && !archive.m_topFound) {
        archive.complain("holds none of its objects");
        return false;
    }
    return true;
}

void JsonArchive::complain(std::string_view problem) const
{
    ++m_problems;
    logWarning("{}: {}", m_source, problem);
}

void JsonArchive::noteTop(std::string_view key)
{
    // Nested objects and arrays do not count. At the top one hit is enough: with three objects
    // asked for and one present, `read` succeeds. A key whose value has the wrong type still
    // counts as found.
    if (m_depth > 0)
        return;
    m_topAsked = true;
    m_topFound = m_topFound || m_current[key].raw();
}

JsonView JsonArchive::typed(JsonView value, std::string_view key, bool (JsonView::*hasType)() const) const
{
    if ((value.*hasType)())
        return value;
    // A missing member is normal and stays silent; only a value that is there with another type is
    // logged.
    if (value.raw())
        complain(fmt::format("\"{}\" has the wrong type", key));
    return {};
}

void JsonArchive::field(std::string_view key, int& value)
{
    if (m_output)
        m_output->member(key).Int(value);
    else
        value = typed(m_current[key], key, &JsonView::isInt).asInt(value);
}

void JsonArchive::field(std::string_view key, bool& value)
{
    if (m_output)
        m_output->member(key).Bool(value);
    else
        value = typed(m_current[key], key, &JsonView::isBool).asBool(value);
}

void JsonArchive::field(std::string_view key, std::string& value)
{
    if (m_output)
        m_output->member(key).String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
    else
        value = typed(m_current[key], key, &JsonView::isText).asText(value);
}

void JsonArchive::time(std::string_view key, std::int64_t& seconds)
{
    // Far beyond any real date, yet safe to subtract and to turn into a calendar day.
    constexpr long long kLimitSeconds = 1LL << 40;
    // Starting from the current value means that a missing key parses back to the same number.
    // Text without a leading number gives 0, and one too large for `strtoll` ends at the limit,
    // 1099511627776.
    std::string text = std::to_string(seconds);
    field(key, text);
    if (isReading())
        seconds = std::clamp(std::strtoll(text.c_str(), nullptr, 10), -kLimitSeconds, kLimitSeconds);
}

void JsonArchive::field(std::string_view key, int& value, int low, int high)
{
    const int stored = number(key, value, value);
    // Equality covers writing, a missing member and an unchanged one, so the range is tested only
    // for a new value. With 3 in the variable and a range of 0 to 5, a stored 9 is logged and 3
    // stays.
    if (stored == value || isWithin(stored, low, high))
        value = stored;
    else
        complain(fmt::format("\"{}\" is {}, outside {} to {}", key, stored, low, high));
}

int JsonArchive::number(std::string_view key, int written, int missing)
{
    int value = m_output ? written : missing;
    field(key, value);
    return value;
}

void JsonArchive::object(std::string_view key, const std::function<void()>& members)
{
    if (m_output) {
        m_output->member(key).StartObject();
        members();
        m_output->writer.EndObject();
        return;
    }
    noteTop(key);
    // The key is looked up in the outer object before `m_current` is replaced. The greater depth
    // keeps `noteTop` from counting what `members` asks for.
    const JsonView outer = std::exchange(m_current, typed(m_current[key], key, &JsonView::isObject));
    ++m_depth;
    members();
    --m_depth;
    m_current = outer;
}

void JsonArchive::array(std::string_view key, int count, const std::function<void(int)>& members)
{
    if (m_output) {
        m_output->member(key).StartArray();
        for (int index = 0; index < count; ++index) {
            m_output->writer.StartObject();
            members(index);
            m_output->writer.EndObject();
        }
        m_output->writer.EndArray();
        return;
    }
    noteTop(key);
    const JsonView outer = m_current;
    // Taken from `outer`, since the loop replaces `m_current` for each element. With a `count` of
    // 5 and 3 elements, `members` runs for 0 to 2. An element that is no object is logged under
    // the array's key, and `members` still runs for it.
    const JsonView elements = typed(outer[key], key, &JsonView::isArray);
    ++m_depth;
    for (int index = 0; index < std::min(count, elements.size()); ++index) {
        m_current = typed(elements.at(index), key, &JsonView::isObject);
        members(index);
    }
    --m_depth;
    m_current = outer;
}

} // namespace game
