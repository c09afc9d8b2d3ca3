#pragma once

#include "core/ids/Enum.h"
#include "platform/base/Json.h"

#include <functional>

namespace game {

/// Writes a JSON object or reads one, through the same calls, so that a document's shape is written down once.
/// Members are written in the order of the calls. In reading, a member that is missing leaves its variable alone, and
/// so does one of the wrong type or out of range, which is logged.
class JsonArchive {
public:
    using Document = std::function<void(JsonArchive&)>;

    /// The compact text. Texts go in byte for byte, whatever their encoding.
    static std::string write(const Document& document);
    /// False, without a call of `document`, when the text is no JSON object; false too, after the call, when it holds
    /// none of the objects that `document` reads at its top. `source` names it in the log. `problems`, when given,
    /// counts what was logged about the members.
    static bool read(std::string_view text, std::string_view source, const Document& document, int* problems = nullptr);

    bool isReading() const { return m_output == nullptr; }

    void field(std::string_view key, int& value);
    void field(std::string_view key, bool& value);
    void field(std::string_view key, std::string& value);
    /// Seconds, as a decimal text.
    void time(std::string_view key, std::int64_t& seconds);
    /// A number that only counts from `low` to `high`, both included.
    void field(std::string_view key, int& value, int low, int high);

    template <class Enum>
    requires std::is_enum_v<Enum>
    void field(std::string_view key, Enum& value, Enum low, Enum high)
    {
        int number = toInt(value);
        field(key, number, toInt(low), toInt(high));
        value = Enum{number};
    }

    /// Writes `written` and gives it back, or reads the number; `missing` when there is none.
    int number(std::string_view key, int written, int missing = 0);

    /// `members` runs even when the object is missing, and then finds all of them missing.
    void object(std::string_view key, const std::function<void()>& members);
    /// An array of `count` objects. In reading, of no more than the array holds.
    void array(std::string_view key, int count, const std::function<void(int index)>& members);

    /// An array with one object for each element of a container, whose size stays as it is.
    template <class Container, class Members>
    void each(std::string_view key, Container& elements, Members members)
    {
        array(key, static_cast<int>(std::size(elements)), [&](int index) { members(elements[index]); });
    }

    /// Logs something wrong with what is being read.
    void complain(std::string_view problem) const;

private:
    struct Output;

    JsonArchive() = default;
    void noteTop(std::string_view key);
    /// Missing too when it is of another type.
    platform::JsonView typed(platform::JsonView value, std::string_view key,
                             bool (platform::JsonView::*hasType)() const) const;

    Output* m_output = nullptr;
    platform::JsonView m_current;
    std::string_view m_source;
    mutable int m_problems = 0;
    /// How deep in the document the reading is, and whether a member at its top was asked for and found.
    int m_depth = 0;
    bool m_topAsked = false;
    bool m_topFound = false;
};

} // namespace game
